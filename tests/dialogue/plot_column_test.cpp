// The Plot state: the column question before the plot is drawn.
#include <gtest/gtest.h>

#include <string>

#include "dialogue_fixture.hpp"
#include "text/prompts.hpp"

namespace kelmora {
namespace {

using testing::DialogueDesk;

// The column number line as shown: 16 blanks, 1, 11 blanks, 2, 11 blanks, 3, 10 blanks,
// 4, 10 blanks, 5, 10 blanks, 6 (its control blank is not shown).
std::string columnNumberLine() {
    const auto blanks = [](int n) { return std::string(size_t(n), ' '); };
    return blanks(16) + "1" + blanks(11) + "2" + blanks(11) + "3" + blanks(10) + "4" + blanks(10) +
           "5" + blanks(10) + "6";
}

const std::string QUESTION = "Which data column to plot (1-6) ? ";

// Notations 1, 3 and 5, unit M, three points whose column 3 runs from 0.002 to 0.05.
void threePoints(DialogueDesk& desk) {
    desk.run.inputFormat = 1;
    desk.run.outputFormat1 = 3;
    desk.run.outputFormat2 = 5;
    desk.run.unitLetter = 'M';
    desk.run.pointCount = 3;
    const float values[4][2] = {{0, 0}, {100.0f, 0.002f}, {200.0f, 0.05f}, {300.0f, 0.02f}};
    for (int i = 1; i <= 3; ++i) {
        desk.table->point[size_t(i)].frequency = values[i][0];
        desk.table->point[size_t(i)].value[3] = values[i][1];
    }
}

TEST(ColumnQuestion, RefusedAndOutOfRangeAnswersAskAgain) {
    DialogueDesk desk("x\n9\n\n3\n");
    threePoints(desk);
    EXPECT_EQ(desk.step(DialogueState::Plot), DialogueState::PlotMenu);
    const std::string line = columnNumberLine();
    // After the refused x an empty line; after the accepted 9 and the empty answer (0)
    // none: the typed line end already began a new line.
    EXPECT_EQ(desk.out.str(), line + "\r\n" + QUESTION + "\r\n" + line + "\r\n" + QUESTION + line +
                                  "\r\n" + QUESTION + line + "\r\n" + QUESTION +
                                  "Data scaled by 10** 1");
    EXPECT_EQ(desk.run.plotColumn, 3);
    EXPECT_EQ(desk.screen->mode, GRAPHICS_MODE);
    EXPECT_TRUE(desk.console.state.keepLine);  // the question after the plot follows
}

TEST(ColumnQuestion, EndOfInputStopsTheRun) {
    for (const std::string& answers : {std::string(""), std::string("x\n")}) {
        DialogueDesk desk(answers);
        threePoints(desk);
        try {
            desk.step(DialogueState::Plot);
            FAIL() << "the plot went on after the end of input";
        } catch (const ProgramExit& exit) {
            EXPECT_EQ(exit.exitCode, 0);
        }
        const std::string line = columnNumberLine();
        const std::string asked = line + "\r\n" + QUESTION + "\r\n";
        EXPECT_EQ(desk.out.str(),
                  (answers.empty() ? asked : asked + asked) + std::string(STOP_MESSAGE) + "\r\n");
        EXPECT_EQ(desk.screen->mode, TEXT_MODE);
    }
}

}  // namespace
}  // namespace kelmora
