// Running the program in tests: the built binary in a fresh folder (its standard input from a
// file or a string, its output and errors captured), or the program in-process on strings;
// and the file helpers the tests around them share.
#pragma once

#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace kelmora::testing_support {

namespace fs = std::filesystem;

inline std::string readFile(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

inline void writeFile(const fs::path& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

// A fresh, empty folder under /tmp, removed with everything in it at the end.
class TemporaryFolder {
public:
    TemporaryFolder() {
        char pattern[] = "/tmp/kelmora-test-XXXXXX";
        if (::mkdtemp(pattern) != nullptr) path_ = pattern;
    }
    ~TemporaryFolder() {
        if (!path_.empty()) fs::remove_all(path_);
    }
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    const fs::path& path() const { return path_; }
    fs::path operator/(const std::string& name) const { return path_ / name; }

private:
    fs::path path_;
};

// What a run of the program left: its standard output, its standard error, its exit code.
struct ProgramResult {
    std::string out;
    std::string err;
    int code = -1;  // -1 when it did not exit
};

// Runs the built program in `folder` with `arguments`, its standard input read from the file
// `input` (an empty path: no input at all), its standard output written to `output` (an empty
// path: captured).
inline ProgramResult runBinary(const fs::path& folder, const std::vector<std::string>& arguments,
                               const fs::path& input, const fs::path& output = fs::path()) {
    const fs::path outPath = output.empty() ? folder / ".stdout" : output;
    const fs::path errPath = folder / ".stderr";
    const pid_t pid = ::fork();
    if (pid == 0) {
        const char* inputPath = input.empty() ? "/dev/null" : input.c_str();
        if (::chdir(folder.c_str()) != 0) ::_exit(125);
        if (!std::freopen(inputPath, "rb", stdin) || !std::freopen(outPath.c_str(), "wb", stdout) ||
            !std::freopen(errPath.c_str(), "wb", stderr)) {
            ::_exit(125);
        }
        std::vector<char*> argv{const_cast<char*>(KELMORA_BINARY)};
        for (const std::string& a : arguments) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        ::execv(KELMORA_BINARY, argv.data());
        ::_exit(126);
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    ProgramResult result{output.empty() ? readFile(outPath) : std::string(), readFile(errPath),
                         WIFEXITED(status) ? WEXITSTATUS(status) : -1};
    if (output.empty()) fs::remove(outPath);
    fs::remove(errPath);
    return result;
}

// The same with the standard input given as text.
inline ProgramResult runBinaryWithInput(const fs::path& folder,
                                        const std::vector<std::string>& arguments,
                                        const std::string& input) {
    const fs::path inputPath = folder / ".stdin";
    writeFile(inputPath, input);
    ProgramResult result = runBinary(folder, arguments, inputPath);
    fs::remove(inputPath);
    return result;
}

}  // namespace kelmora::testing_support
