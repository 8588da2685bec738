// Connecting and disconnecting the run's one data file.
#include "textio/data_file.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "textio/data_file_name.hpp"

namespace kelmora {
namespace {

// The error number of a failed open, by the system's error code.
int openErrorNumber(int systemError) {
    switch (systemError) {
        case EEXIST:
            return ERROR_FILE_EXISTS;
        case ENOENT:
        case ENOTDIR:
        case ENAMETOOLONG:
            return ERROR_FILE_NOT_FOUND;  // the file, or a folder on its way, does not exist
        case EMFILE:
        case ENFILE:
            return ERROR_TOO_MANY_FILES;
        case ENOSPC:
        case EDQUOT:
            return ERROR_DISK_FULL;
        default:
            return ERROR_ACCESS_DENIED;  // permissions, read-only file systems, folders, loops
    }
}

// Opens the existing disk file file.name for reading. Returns 0 or the error number.
int openForReading(DataFile& file) {
    const int fd = ::open(file.name.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return openErrorNumber(errno);
    struct stat status {};
    if (::fstat(fd, &status) != 0 || S_ISDIR(status.st_mode)) {
        ::close(fd);
        return ERROR_ACCESS_DENIED;  // a folder is no data file
    }
    file.file = ::fdopen(fd, "rb");
    if (file.file == nullptr) {
        const int error = errno;
        ::close(fd);
        return openErrorNumber(error);
    }
    return 0;
}

// Creates the disk file file.name, which must not exist yet (a symbolic link of that name,
// dangling or not, counts as existing). Returns 0 or the error number.
int createForStoring(DataFile& file) {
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
    return 0;
}

}  // namespace

int openDataFile(DataFile& file, Console& console, RunState& run, FileAccess access) {
    closeDataFile(file);
    chooseFileName(file, console, run);
    file.access = access;
    switch (deviceOfName(file.name)) {
        case NamedDevice::Console:
            file.target = FileTarget::Console;
            return 0;
        case NamedDevice::ErrorOutput:
            if (access == FileAccess::Read) return ERROR_ACCESS_DENIED;  // it cannot be read
            file.target = FileTarget::ErrorOutput;
            return 0;
        case NamedDevice::Null:
            file.target = FileTarget::Null;
            return 0;
        case NamedDevice::Unavailable:
            return ERROR_ACCESS_DENIED;
        case NamedDevice::None:
            break;
    }
    // A NUL inside a typed name would cut the name the system sees: no such file is reached.
    if (file.name.find('\0') != std::string::npos) {
        return access == FileAccess::Read ? ERROR_FILE_NOT_FOUND : ERROR_ACCESS_DENIED;
    }
    const int status = access == FileAccess::Read ? openForReading(file) : createForStoring(file);
    if (status == 0) file.target = FileTarget::Disk;
    return status;
}

void closeDataFile(DataFile& file) {
    if (file.file != nullptr) std::fclose(file.file);
    file.file = nullptr;
    file.target = FileTarget::None;
    file.created = false;
}

void discardDataFile(DataFile& file) {
    const bool remove = file.target == FileTarget::Disk && file.created;
    closeDataFile(file);
    if (remove) ::unlink(file.name.c_str());
}

}  // namespace kelmora
