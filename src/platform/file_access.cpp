#include "platform/file_access.hpp"

#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

namespace kelmora {
namespace {

// Writes all of the bytes. Returns 0 or the error code.
int writeAll(int fd, const char* bytes, size_t count) {
    while (count > 0) {
        const ssize_t written = ::write(fd, bytes, count);
        if (written < 0 && errno == EINTR) continue;
        if (written < 0) return errno;
        if (written == 0) return EIO;
        bytes += written;
        count -= size_t(written);
    }
    return 0;
}

// The folder of a path with its separator ("dir/" for "dir/name", "" for "name").
std::string folderOf(const std::string& path) {
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

// Gives the complete temporary file its final name, never over an existing file: a rename
// that refuses an existing target, or, where the file system has none, a hard link (which
// refuses one too) and the temporary name removed.
int putInPlace(const std::string& temporary, const std::string& path) {
    if (::renameat2(AT_FDCWD, temporary.c_str(), AT_FDCWD, path.c_str(), RENAME_NOREPLACE) == 0) {
        return 0;
    }
    if (errno != EINVAL && errno != ENOSYS) return errno;
    if (::link(temporary.c_str(), path.c_str()) != 0) return errno;
    ::unlink(temporary.c_str());
    return 0;
}

}  // namespace

int openInputFile(const std::string& path, int& error) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        error = errno;
        return -1;
    }
    struct stat status {};
    if (::fstat(fd, &status) != 0 || S_ISDIR(status.st_mode)) {
        ::close(fd);
        error = EISDIR;
        return -1;
    }
    return fd;
}

int readAllOf(int fd, std::string& content) {
    struct stat status {};
    if (::fstat(fd, &status) == 0 && S_ISREG(status.st_mode)) {
        content.reserve(content.size() + size_t(status.st_size));
    }
    char block[1 << 16];
    for (;;) {
        const ssize_t count = ::read(fd, block, sizeof block);
        if (count < 0 && errno == EINTR) continue;
        if (count < 0) return errno;
        if (count == 0) return 0;
        content.append(block, size_t(count));
    }
}

int NewFile::create(std::string path) {
    discard();
    error_ = 0;
    struct stat status {};
    if (::lstat(path.c_str(), &status) == 0) return EEXIST;
    if (errno != ENOENT) return errno;
    path_ = std::move(path);
    const size_t slash = path_.rfind('/');
    const std::string base = slash == std::string::npos ? path_ : path_.substr(slash + 1);
    temporary_ = folderOf(path_) + "." + base + ".XXXXXX";
    fd_ = ::mkostemp(temporary_.data(), O_CLOEXEC);
    if (fd_ < 0) {
        const int error = errno;
        temporary_.clear();
        return error;
    }
    // The file gets the permissions a newly created file gets, not mkstemp's 0600.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    ::fchmod(fd_, 0666 & ~mask);
    buffer_.reserve(BUFFER_SIZE);
    return 0;
}

void NewFile::flush() {
    if (error_ == 0 && !buffer_.empty()) error_ = writeAll(fd_, buffer_.data(), buffer_.size());
    buffer_.clear();
}

void NewFile::write(std::string_view bytes) {
    if (fd_ < 0 || error_ != 0) return;
    if (buffer_.size() + bytes.size() > BUFFER_SIZE) flush();
    if (bytes.size() >= BUFFER_SIZE) {
        if (error_ == 0) error_ = writeAll(fd_, bytes.data(), bytes.size());
        return;
    }
    buffer_.append(bytes);
}

int NewFile::commit() {
    if (fd_ < 0) return error_ != 0 ? error_ : EBADF;
    flush();
    // A file system that cannot sync (EINVAL) has nothing more to do.
    if (error_ == 0 && ::fsync(fd_) != 0 && errno != EINVAL) error_ = errno;
    if (::close(fd_) != 0 && error_ == 0) error_ = errno;
    fd_ = -1;
    if (error_ == 0) error_ = putInPlace(temporary_, path_);
    if (error_ != 0) ::unlink(temporary_.c_str());
    temporary_.clear();
    return error_;
}

void NewFile::discard() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
    if (!temporary_.empty()) ::unlink(temporary_.c_str());
    temporary_.clear();
    buffer_.clear();
}

}  // namespace kelmora
