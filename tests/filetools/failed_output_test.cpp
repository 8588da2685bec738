// No failure reported as success: whatever a tool writes to standard output, a write that
// fails (a full disk: /dev/full) is said with the system's reason and ends the run with 1.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "support/program_runner.hpp"

namespace kelmora {
namespace {

using testing_support::ProgramResult;
using testing_support::runBinary;
using testing_support::TemporaryFolder;
namespace fs = std::filesystem;

TEST(FailedOutput, EveryToolSaysThatStandardOutputCouldNotBeWritten) {
    if (!fs::exists("/dev/full")) GTEST_SKIP() << "no /dev/full here";
    TemporaryFolder folder;
    const std::string ant = KELMORA_TEST_DATA "/../examples/ant.s1p";
    const std::string cable = KELMORA_TEST_DATA "/../examples/cable.s1p";
    const std::vector<std::vector<std::string>> runs = {
        {"--to=5,rl", ant},
        {"--report", ant},
        {"--report", "--json", ant, ant},
        {"--check=vswr<=2@7.0M:7.2M", ant},
        {"--match=7.1M", ant},
        {"--match=7.1M", "--json", ant},
        {"--plot=smith", ant},
        {"--plot=vswr,rl", ant},
        {"--z=35-40j", "--freq=7.1M", "--to=7"},
        {"--tdr", cable},
        {"--tdr", "--report", cable},
        {"--plot=tdr", cable},
        {"--fit-line=open", cable},
    };
    for (const std::vector<std::string>& args : runs) {
        const ProgramResult r = runBinary(folder.path(), args, fs::path(), "/dev/full");
        EXPECT_EQ(r.code, 1) << args[0];
        // The time domain says what it assumed first.
        const size_t said = r.err.find("kelmora: standard output: ");
        ASSERT_NE(said, std::string::npos) << args[0] << ": " << r.err;
        EXPECT_EQ(r.err.substr(said), "kelmora: standard output: No space left on device\n")
            << args[0];
    }
}

}  // namespace
}  // namespace kelmora
