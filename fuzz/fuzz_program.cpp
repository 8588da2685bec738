// Drives the whole program on arbitrary standard input, in a scratch folder of its own that
// is emptied after every input: no answer sequence may crash it, and every run ends with the
// stop (exit code 0) or the fatal report (exit code 1). The program may only reach files
// below the scratch folder: an open of an absolute name or of a name with ".." in it is
// refused as the system refuses a file without permission.
#include <fcntl.h>
#include <stdarg.h>
#include <stdlib.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <sstream>
#include <string>
#include <string_view>

#include "fuzz_support.hpp"
#include "program/program.hpp"

namespace {

namespace fs = std::filesystem;
using kelmora::fuzzing::require;

fs::path scratch;  // the scratch folder; the program works several folders below it
fs::path work;     // the working folder of every run

bool insideScratch(const char* name) {
    if (name == nullptr || name[0] == '/') return false;
    return std::string_view(name).find("..") == std::string_view::npos;
}

void removeScratch() { fs::remove_all(scratch); }

}  // namespace

// The program opens its data files through open(): here, only names below the working folder.
extern "C" int open(const char* name, int flags, ...) {
    mode_t mode = 0;
    if ((flags & O_CREAT) != 0) {
        va_list arguments;
        va_start(arguments, flags);
        mode = mode_t(va_arg(arguments, int));
        va_end(arguments);
    }
    if (!insideScratch(name)) {
        errno = EACCES;
        return -1;
    }
    return int(syscall(SYS_openat, AT_FDCWD, name, flags, mode));
}

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    const char* tmp = std::getenv("TMPDIR");
    std::string pattern =
        std::string(tmp != nullptr && *tmp != '\0' ? tmp : "/tmp") + "/kelmora-program-XXXXXX";
    if (::mkdtemp(pattern.data()) == nullptr) std::abort();
    scratch = pattern;
    work = scratch / "a" / "b" / "c";
    fs::create_directories(work);
    if (::chdir(work.c_str()) != 0) std::abort();
    std::atexit(removeScratch);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
    std::ostringstream out;
    std::ostringstream err;
    const char* argv[] = {"kelmora", "--display=none"};
    const int code =
        kelmora::runProgram(2, argv, in, out, err, false, kelmora::TerminalCharacters::Ascii);
    require(code == 0 || code == 1);
    if (code == 1) require(err.str().find("run-time error E6") != std::string::npos);
    for (const fs::directory_entry& entry : fs::directory_iterator(work)) {
        fs::remove_all(entry.path());
    }
    return 0;
}
