// The run state: the default second output notation and the choice of the frequency unit.
#include "records/run_state.hpp"

#include <gtest/gtest.h>

namespace kelmora {
namespace {

// One row of the table: the two output codes before the call and the second output code wanted
// after it. The input and first output codes must come through unchanged.
struct DefaultCase {
    int16_t input;
    int16_t output1;
    int16_t output2;
    int16_t expected;
};

// Only a second output of 0 counts as not given, so -3 stays as it is. The search starts at 1 and
// has two codes to avoid, so it ends at 3 at the latest: input 2 with first output 1 gives 3.
TEST(DefaultSecondOutput, TakesTheLowestCodeThatIsNeitherInputNorFirstOutput) {
    constexpr DefaultCase CASES[] = {
        {1, 2, 0, 3}, {3, 1, 0, 2},   {10, 9, 0, 1},
        {2, 2, 0, 1}, {2, 1, 0, 3},   {1, 0, 0, 2},  // a first output of 0 is never defaulted
        {0, 0, 0, 1}, {5, 5, 5, 5},                  // given: nothing changes
        {1, 2, 9, 9}, {4, 6, -3, -3},
    };
    for (const DefaultCase& c : CASES) {
        SCOPED_TRACE(::testing::Message() << c.input << ", " << c.output1 << ", " << c.output2);
        RunState run;
        run.inputFormat = c.input;
        run.outputFormat1 = c.output1;
        run.outputFormat2 = c.output2;
        defaultSecondOutput(run);
        EXPECT_EQ(run.outputFormat2, c.expected);
        EXPECT_EQ(run.inputFormat, c.input);
        EXPECT_EQ(run.outputFormat1, c.output1);
    }
}

// The factors are relative to gigahertz, so 500 with M scales to 0.5. The second choice replaces
// the first in the same state.
TEST(ChooseUnit, MegahertzAndGigahertzSetTheFactor) {
    RunState run;
    EXPECT_TRUE(chooseUnit(run, 'G'));
    EXPECT_EQ(run.unitLetter, 'G');
    EXPECT_EQ(run.settings.frequencyFactor, 1.0f);
    EXPECT_TRUE(chooseUnit(run, 'M'));
    EXPECT_EQ(run.unitLetter, 'M');
    EXPECT_EQ(run.settings.frequencyFactor, 0.001f);
}

TEST(ChooseUnit, EveryOtherLetterIsRefusedAndChangesNothing) {
    for (char letter : {'m', 'g', 'X', ' ', '\0', 'K'}) {
        SCOPED_TRACE(int(letter));
        RunState run;
        // Gigahertz is set first because a fresh state already holds '\0' and a factor of 0, which
        // would hide a refused letter that cleared them.
        ASSERT_TRUE(chooseUnit(run, 'G'));
        EXPECT_FALSE(chooseUnit(run, letter));
        EXPECT_EQ(run.unitLetter, 'G');
        EXPECT_EQ(run.settings.frequencyFactor, 1.0f);
    }
}

TEST(RunState, StartsEmpty) {
    const RunState run;
    EXPECT_EQ(run.pointCount, 0);
    EXPECT_FALSE(run.hasTitle);
    EXPECT_EQ(run.hasOtherReference, 0);
    EXPECT_EQ(run.settings.frequencyFactor, 0.0f);
    EXPECT_EQ(run.settings.otherReference, 0.0f);
    EXPECT_EQ(run.unitLetter, '\0');
    for (char c : run.title) EXPECT_EQ(c, '\0');
    const PointTable table;
    // Index MAX_POINTS must be valid, so the array needs one element more than that.
    EXPECT_EQ(table.point[MAX_POINTS].frequency, 0.0f);
    EXPECT_EQ(table.point[1].value[6], 0.0f);
}

}  // namespace
}  // namespace kelmora
