// Transcript tests: the real program is run on an answer script and its standard output,
// standard error, exit code and the files it leaves are compared byte for byte.
//
// tests/transcripts/NAME.in      the answer script (standard input)
// tests/transcripts/NAME.out     expected standard output
// tests/transcripts/NAME.err     expected standard error (absent: empty)
// tests/transcripts/NAME.code    expected exit code (absent: 0)
// tests/transcripts/NAME.args    command-line arguments, one per line (absent: none)
// tests/transcripts/NAME.files/  files placed in the working folder before the run
// tests/transcripts/NAME.expect/ files that must be in the working folder afterwards
//
// With KELMORA_REGENERATE=1 the expected .out, .err and .code files are rewritten from
// the run, for review with git diff.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

const fs::path TRANSCRIPTS = fs::path(KELMORA_TEST_DATA) / "transcripts";

std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

void writeFile(const fs::path& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

std::vector<std::string> transcriptNames() {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(TRANSCRIPTS)) {
        if (entry.path().extension() == ".in") names.push_back(entry.path().stem().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

struct RunResult {
    std::string out;
    std::string err;
    int code;
};

// Runs the program in `folder` with standard input from `input`.
RunResult runProgram(const fs::path& folder, const fs::path& input,
                     const std::vector<std::string>& args) {
    const fs::path outPath = folder / ".stdout";
    const fs::path errPath = folder / ".stderr";
    const pid_t pid = fork();
    if (pid == 0) {
        if (chdir(folder.c_str()) != 0) _exit(125);
        if (!freopen(input.c_str(), "rb", stdin) || !freopen(outPath.c_str(), "wb", stdout) ||
            !freopen(errPath.c_str(), "wb", stderr)) {
            _exit(125);
        }
        std::vector<char*> argv;
        argv.push_back(const_cast<char*>(KELMORA_BINARY));
        for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        execv(KELMORA_BINARY, argv.data());
        _exit(126);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    RunResult result{readFile(outPath), readFile(errPath),
                     WIFEXITED(status) ? WEXITSTATUS(status) : -1};
    fs::remove(outPath);
    fs::remove(errPath);
    return result;
}

// Shows control characters so that a failing comparison is readable.
std::string visible(const std::string& text) {
    std::string shown;
    for (char c : text) {
        if (c == '\r')
            shown += "\\r";
        else if (c == '\n')
            shown += "\\n\n";
        else if (c == '\f')
            shown += "\\f";
        else if (c == '\b')
            shown += "\\b";
        else
            shown += c;
    }
    return shown;
}

class Transcript : public testing::TestWithParam<std::string> {};

TEST_P(Transcript, MatchesExpectedBytes) {
    const std::string name = GetParam();
    const fs::path base = TRANSCRIPTS / name;
    char folderTemplate[] = "/tmp/kelmora-transcript-XXXXXX";
    ASSERT_NE(mkdtemp(folderTemplate), nullptr);
    const fs::path folder = folderTemplate;
    if (fs::exists(base.string() + ".files")) {
        fs::copy(base.string() + ".files", folder, fs::copy_options::recursive);
    }
    std::vector<std::string> args;
    if (fs::exists(base.string() + ".args")) {
        std::istringstream lines(readFile(base.string() + ".args"));
        for (std::string line; std::getline(lines, line);) args.push_back(line);
    }
    const RunResult result = runProgram(folder, base.string() + ".in", args);

    const fs::path outPath = base.string() + ".out";
    const fs::path errPath = base.string() + ".err";
    const fs::path codePath = base.string() + ".code";
    const char* regenerate = std::getenv("KELMORA_REGENERATE");
    if (regenerate != nullptr && std::string(regenerate) == "1") {
        writeFile(outPath, result.out);
        if (!result.err.empty() || fs::exists(errPath)) writeFile(errPath, result.err);
        if (result.code != 0 || fs::exists(codePath))
            writeFile(codePath, std::to_string(result.code) + "\n");
    }
    const std::string expectedErr = fs::exists(errPath) ? readFile(errPath) : "";
    const int expectedCode = fs::exists(codePath) ? std::stoi(readFile(codePath)) : 0;
    EXPECT_EQ(visible(result.out), visible(readFile(outPath))) << "standard output of " << name;
    EXPECT_EQ(visible(result.err), visible(expectedErr)) << "standard error of " << name;
    EXPECT_EQ(result.code, expectedCode) << "exit code of " << name;

    const fs::path expectFolder = base.string() + ".expect";
    if (fs::exists(expectFolder)) {
        for (const auto& entry : fs::directory_iterator(expectFolder)) {
            const fs::path produced = folder / entry.path().filename();
            ASSERT_TRUE(fs::exists(produced))
                << entry.path().filename() << " was not left by " << name;
            EXPECT_EQ(visible(readFile(produced)), visible(readFile(entry.path())))
                << entry.path().filename() << " left by " << name;
        }
    }
    fs::remove_all(folder);
}

INSTANTIATE_TEST_SUITE_P(Dialogue, Transcript, testing::ValuesIn(transcriptNames()),
                         [](const testing::TestParamInfo<std::string>& info) {
                             std::string name = info.param;
                             std::replace(name.begin(), name.end(), '-', '_');
                             return name;
                         });

}  // namespace
