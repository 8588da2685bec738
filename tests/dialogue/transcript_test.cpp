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
// tests/transcripts/plan.txt     one line per script: what it covers
//
// A failing transcript is shown a second time as a run of the dialogue inside this test,
// with each answer written where it was read, so that the fault is seen in one place.
//
// With KELMORA_REGENERATE=1 the expected .out, .err and .code files are rewritten from
// the run, for review with git diff.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <streambuf>
#include <string>
#include <vector>

#include "program/program.hpp"
#include "support/program_runner.hpp"

namespace fs = std::filesystem;

namespace {

using kelmora::testing_support::ProgramResult;
using kelmora::testing_support::readFile;
using kelmora::testing_support::runBinary;
using kelmora::testing_support::writeFile;

const fs::path TRANSCRIPTS = fs::path(KELMORA_TEST_DATA) / "transcripts";

std::vector<std::string> transcriptNames() {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(TRANSCRIPTS)) {
        if (entry.path().extension() == ".in") names.push_back(entry.path().stem().string());
    }
    std::sort(names.begin(), names.end());
    return names;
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

std::vector<std::string> argumentsOf(const fs::path& base) {
    std::vector<std::string> args;
    if (fs::exists(base.string() + ".args")) {
        std::istringstream lines(readFile(base.string() + ".args"));
        for (std::string line; std::getline(lines, line);) args.push_back(line);
    }
    return args;
}

// A fresh working folder holding the script's .files.
fs::path workingFolder(const fs::path& base) {
    char folderTemplate[] = "/tmp/kelmora-transcript-XXXXXX";
    if (mkdtemp(folderTemplate) == nullptr) return {};
    const fs::path folder = folderTemplate;
    if (fs::exists(base.string() + ".files")) {
        fs::copy(base.string() + ".files", folder, fs::copy_options::recursive);
    }
    return folder;
}

// Hands the answer script out one line at a time, and notes for each line how much output
// stood before the program took it.
class AnswerFeed : public std::streambuf {
public:
    AnswerFeed(std::string script, std::ostringstream& out)
        : script_(std::move(script)), out_(out) {}

    struct Taken {
        size_t outputBefore;  // bytes of standard output written before the line was read
        std::string line;     // the answer line, its line end included
    };
    const std::vector<Taken>& taken() const { return taken_; }

protected:
    int_type underflow() override {
        if (gptr() < egptr()) return traits_type::to_int_type(*gptr());
        if (next_ >= script_.size()) return traits_type::eof();
        size_t end = script_.find('\n', next_);
        end = end == std::string::npos ? script_.size() : end + 1;
        taken_.push_back({size_t(out_.tellp()), script_.substr(next_, end - next_)});
        next_ = end;
        std::string& line = taken_.back().line;
        setg(line.data(), line.data(), line.data() + line.size());
        return traits_type::to_int_type(*gptr());
    }

private:
    std::string script_;
    std::ostringstream& out_;
    size_t next_ = 0;
    std::vector<Taken> taken_;
};

// The dialogue run inside this test on the same script, its standard output shown with every
// answer inserted where it was read, marked by >>> and <<<.
std::string interleavedRun(const fs::path& base) {
    const fs::path folder = workingFolder(base);
    const fs::path previous = fs::current_path();
    fs::current_path(folder);
    std::ostringstream out;
    std::ostringstream err;
    AnswerFeed feed(readFile(base.string() + ".in"), out);
    std::istream in(&feed);
    const std::vector<std::string> args = argumentsOf(base);
    std::vector<const char*> argv{"kelmora"};
    for (const std::string& a : args) argv.push_back(a.c_str());
    const int code = kelmora::runProgram(int(argv.size()), argv.data(), in, out, err, false,
                                         kelmora::TerminalCharacters::Braille);
    fs::current_path(previous);
    fs::remove_all(folder);

    const std::string output = out.str();
    std::string shown;
    size_t at = 0;
    for (const AnswerFeed::Taken& t : feed.taken()) {
        shown += output.substr(at, t.outputBefore - at);
        shown += ">>>" + t.line + "<<<";
        at = t.outputBefore;
    }
    shown += output.substr(at);
    return visible(shown) + "\n[standard error]\n" + visible(err.str()) + "\n[exit code " +
           std::to_string(code) + "]";
}

class Transcript : public testing::TestWithParam<std::string> {};

TEST_P(Transcript, MatchesExpectedBytes) {
    const std::string name = GetParam();
    const fs::path base = TRANSCRIPTS / name;
    const fs::path folder = workingFolder(base);
    ASSERT_FALSE(folder.empty());
    const ProgramResult result = runBinary(folder, argumentsOf(base), base.string() + ".in");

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
    if (HasFailure()) {
        ADD_FAILURE() << "the run of " << name
                      << " with its answers (>>> <<<) where they were read:\n"
                      << interleavedRun(base);
    }
}

INSTANTIATE_TEST_SUITE_P(Dialogue, Transcript, testing::ValuesIn(transcriptNames()),
                         [](const testing::TestParamInfo<std::string>& info) {
                             std::string name = info.param;
                             std::replace(name.begin(), name.end(), '-', '_');
                             return name;
                         });

// The plan beside the scripts names every script once, and nothing else.
TEST(TranscriptPlan, EveryScriptSaysWhatItCovers) {
    std::map<std::string, std::string> plan;
    std::istringstream lines(readFile(TRANSCRIPTS / "plan.txt"));
    for (std::string line; std::getline(lines, line);) {
        if (line.empty() || line[0] == '#') continue;
        const size_t colon = line.find(": ");
        ASSERT_NE(colon, std::string::npos) << "a plan line without NAME: purpose: " << line;
        const std::string name = line.substr(0, colon);
        EXPECT_TRUE(plan.emplace(name, line.substr(colon + 2)).second) << name << " twice";
        EXPECT_TRUE(fs::exists(TRANSCRIPTS / (name + ".in")))
            << "the plan names no script: " << name;
    }
    for (const std::string& name : transcriptNames()) {
        EXPECT_TRUE(plan.count(name) == 1) << name << ".in is not in plan.txt";
    }
}

}  // namespace
