// Every end of the dialogue closes the data file, which keeps what was written to it: the
// answer that quits, the end of input at a question that stops the run, the fatal report.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <string>

#include "dialogue_fixture.hpp"

namespace kelmora {
namespace {

struct EndCase {
    const char* name;
    const char* answers;
    int exitCode;
};

TEST(RunEnd, EveryEndClosesTheDataFile) {
    const EndCase cases[] = {
        {"quit", "1\n5,5\nM\n1\n999\n5\n", 0},
        {"end of input at a guarded question", "1\n", 0},
        {"end of input at the unit question", "1\n5,5\n", 1},
        {"a letter after the plot", "1\n5,5\nM\n1\n1,2,3\n2,4,6\n999\n1\n3\nx\n", 1},
    };
    for (const EndCase& c : cases) {
        SCOPED_TRACE(c.name);
        testing::DialogueDesk desk(c.answers);
        std::FILE* held = std::tmpfile();
        desk.file->input = ::dup(fileno(held));
        desk.file->target = FileTarget::Disk;
        EXPECT_EQ(runDialogue(desk.session), c.exitCode);
        EXPECT_EQ(desk.file->input, -1);
        std::fclose(held);
        EXPECT_EQ(desk.file->target, FileTarget::None);
    }
}

}  // namespace
}  // namespace kelmora
