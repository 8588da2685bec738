// Connecting and disconnecting the run's one data file.
#include "datafile/data_file.hpp"

#include <fcntl.h>
#include <sys/stat.h>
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
    const int fd = ::open(file.name.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return openErrorNumber(errno);
    struct stat status {};
    if (::fstat(fd, &status) != 0 || S_ISDIR(status.st_mode)) {
        ::close(fd);
        return ReadStatus::AccessDenied;  // a folder is no data file
    }
    file.file = ::fdopen(fd, "rb");
    if (file.file == nullptr) {
        const int error = errno;
        ::close(fd);
        return openErrorNumber(error);
    }
    return ReadStatus::Accepted;
}

// Creates the disk file file.name, which must not exist yet (a symbolic link of that name,
// dangling or not, counts as existing). Returns Accepted or the error.
ReadStatus createForStoring(DataFile& file) {
    const int fd = ::open(file.name.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0) return openErrorNumber(errno);
    file.created = true;
    file.file = ::fdopen(fd, "w+b");
    if (file.file == nullptr) {
        const int error = errno;
        ::close(fd);
        ::unlink(file.name.c_str());
        file.created = false;
        return openErrorNumber(error);
    }
    return ReadStatus::Accepted;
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
    if (file.file == nullptr) return;
    char block[1 << 16];
    for (;;) {
        const size_t count = std::fread(block, 1, sizeof block, file.file);
        file.content.append(block, count);
        if (count < sizeof block) return;
    }
}

void closeDataFile(DataFile& file) {
    if (file.file != nullptr) std::fclose(file.file);
    file.file = nullptr;
    file.content.clear();
    file.target = FileTarget::None;
    file.created = false;
}

void discardDataFile(DataFile& file) {
    const bool remove = file.target == FileTarget::Disk && file.created;
    closeDataFile(file);
    if (remove) ::unlink(file.name.c_str());
}

}  // namespace kelmora
