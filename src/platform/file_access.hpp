// Files as the readers and writers of every front end use them: an input opened and read in
// blocks, and a new file that never replaces an existing one. A new file is written under a
// temporary name beside its own and put in place only when it is complete, by an operation
// that refuses an existing name, so that a run that fails leaves no file and no run ever
// writes over one.
#pragma once

#include <string>
#include <string_view>

namespace kelmora {

// Opens an existing file for reading. Returns the descriptor, or -1 with the system's error
// code in `error` (EISDIR for a folder, which is no input).
int openInputFile(const std::string& path, int& error);

// Reads what is left of a descriptor into `content` (appended). Returns 0 or the system's
// error code.
int readAllOf(int fd, std::string& content);

// A new file: created under a temporary name in the folder of its path, written through a
// buffer, and put in place by commit().
class NewFile {
public:
    NewFile() = default;
    NewFile(const NewFile&) = delete;
    NewFile& operator=(const NewFile&) = delete;
    ~NewFile() { discard(); }

    // Begins the file `path`: refuses a name that exists already (EEXIST; a dangling symbolic
    // link counts), then creates the temporary file beside it. Returns 0 or the error code.
    int create(std::string path);
    // Appends bytes; the first error is kept for commit().
    void write(std::string_view bytes);
    // Writes out the buffer, syncs the file and gives it its name, which must still be free
    // (EEXIST otherwise). Returns 0 or the first error code; after an error nothing is left.
    int commit();
    // Removes the temporary file, if any; a committed file stays.
    void discard();
    // Whether a temporary file is being written.
    bool open() const { return fd_ >= 0; }
    // The first error of a write so far, 0 when none.
    int error() const { return error_; }

private:
    void flush();

    static constexpr size_t BUFFER_SIZE = 1 << 16;
    int fd_ = -1;
    int error_ = 0;
    std::string path_;
    std::string temporary_;
    std::string buffer_;  // bytes not yet written (capacity BUFFER_SIZE)
};

}  // namespace kelmora
