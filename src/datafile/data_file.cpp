// Connecting and disconnecting the run's one data file.
#include "datafile/data_file.hpp"

#include <unistd.h>

#include <cerrno>

#include "datafile/data_file_name.hpp"

namespace kelmora {
namespace {

// Room for the longest name any source gives, reserved once so later opens reuse it.
inline constexpr size_t NAME_CAPACITY = 80;

// The error number of a failed open, by the system's error code.
ReadStatus openErrorNumber(int systemError) {
    switch (systemError) {
        case EEXIST:
            return ReadStatus::FileExists;
        case ENOENT:
        case ENOTDIR:
        case ENAMETOOLONG:
            return ReadStatus::FileNotFound;  // the file, or a folder on its way, does not exist
        case EMFILE:
        case ENFILE:
            return ReadStatus::TooManyFiles;
        case ENOSPC:
        case EDQUOT:
            return ReadStatus::DiskFull;
        default:
            return ReadStatus::AccessDenied;  // permissions, read-only file systems, folders, loops
    }
}

// Opens the existing disk file file.name for reading. Returns Accepted or the error.
ReadStatus openForReading(DataFile& file) {
    int error = 0;
    file.input = openInputFile(file.name, error);
    if (file.input >= 0) return ReadStatus::Accepted;
    return error == EISDIR ? ReadStatus::AccessDenied : openErrorNumber(error);
}

// Begins the disk file file.name, which must not exist yet (a symbolic link of that name,
// dangling or not, counts as existing); it is put in place when the store is written.
// Returns Accepted or the error.
ReadStatus createForStoring(DataFile& file) {
    const int error = file.stored.create(file.name);
    return error == 0 ? ReadStatus::Accepted : openErrorNumber(error);
}

}  // namespace

ReadStatus openDataFile(DataFile& file, std::string_view name, FileAccess access) {
    closeDataFile(file);
    file.name.reserve(NAME_CAPACITY);
    file.name.assign(name);
    file.access = access;
    switch (deviceOfName(file.name)) {
        case NamedDevice::Console:
            file.target = FileTarget::Console;
            return ReadStatus::Accepted;
        case NamedDevice::ErrorOutput:
            if (access == FileAccess::Read) return ReadStatus::AccessDenied;  // it cannot be read
            file.target = FileTarget::ErrorOutput;
            return ReadStatus::Accepted;
        case NamedDevice::Null:
            file.target = FileTarget::Null;
            return ReadStatus::Accepted;
        case NamedDevice::Unavailable:
            return ReadStatus::AccessDenied;
        case NamedDevice::None:
            break;
    }
    // A NUL inside a typed name would cut the name the system sees: no such file is reached.
    if (file.name.find('\0') != std::string::npos) {
        return access == FileAccess::Read ? ReadStatus::FileNotFound : ReadStatus::AccessDenied;
    }
    const ReadStatus status =
        access == FileAccess::Read ? openForReading(file) : createForStoring(file);
    if (status == ReadStatus::Accepted) file.target = FileTarget::Disk;
    return status;
}

void loadDataFile(DataFile& file) {
    file.content.clear();
    if (file.input >= 0) readAllOf(file.input, file.content);
}

void closeDataFile(DataFile& file) {
    if (file.input >= 0) ::close(file.input);
    file.input = -1;
    file.stored.discard();
    file.content.clear();
    file.target = FileTarget::None;
}

void discardDataFile(DataFile& file) { closeDataFile(file); }

}  // namespace kelmora
