// Figures as the chart names them.
#include "chart/value_text.hpp"

#include <gtest/gtest.h>

#include <string>

namespace kelmora {
namespace {

// The default references add nothing to a title. With 75 the note comes before the unit, as in "RL
// (Zo 75) (dB)", and ends the title of a figure that has no unit, such as VSWR.
TEST(FigureTitle, NamesUnitAndAnyReferenceOtherThanFifty) {
    const FigureReferences usual;
    const FigureReferences seventyFive{75.0, 75.0};
    EXPECT_EQ(figureTitle(Figure::Resistance, usual), "R (ohm)");
    EXPECT_EQ(figureTitle(Figure::Vswr, usual), "VSWR");
    EXPECT_EQ(figureTitle(Figure::Vswr, seventyFive), "VSWR (Zo 75)");
    EXPECT_EQ(figureTitle(Figure::ReturnLoss, seventyFive), "RL (Zo 75) (dB)");
    EXPECT_EQ(figureTitle(Figure::GammaZoMagnitude, seventyFive), "|Gamma| (Zo 75)");
    EXPECT_EQ(figureTitle(Figure::ParallelC, usual), "Cp (pF)");
}

}  // namespace
}  // namespace kelmora
