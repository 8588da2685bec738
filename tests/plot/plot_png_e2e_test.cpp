// The real program with --plot-png: a session that plots twice writes two images, and
// each shows the axes, ticks, curve and heading where the plot puts them.
#include <gtest/gtest.h>
#include <png.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "png_probe.hpp"

namespace kelmora {
namespace {

namespace fs = std::filesystem;
using testing::freshFolder;
using testing::Image;
using testing::readFile;
using testing::readImage;
using testing::runKelmora;

// Runs the program in `folder` on `script` with --plot-png=FOLDER/plot.png. Returns the exit
// code.
int runPlotSession(const fs::path& folder, const std::string& script) {
    { std::ofstream(folder / "script.in", std::ios::binary) << script; }
    return runKelmora(folder, "--plot-png=plot.png", folder / "script.in");
}

struct PlotSession : ::testing::Test {
    fs::path folder;
    int exitCode = -1;

    void SetUp() override {
        folder = freshFolder("plot_e2e");
        // Input notation 5 (R, X as typed): R 20, 50, 35 and X 5, 0, -5 at 100, 200 and
        // 300 MHz. Column 1 is plotted, the table shown again, then column 2, then quit.
        exitCode = runKelmora(folder, "--plot-png=plot.png",
                              fs::path(KELMORA_TEST_DATA) / "plot/data/plot_session.in");
    }
    void TearDown() override { fs::remove_all(folder); }
};

TEST_F(PlotSession, TwoPlotsWriteTwoImagesOfTheScreen) {
    EXPECT_EQ(exitCode, 0) << readFile(folder / "err");
    const std::string out = readFile(folder / "out");
    EXPECT_NE(out.find("Stop - Program terminated."), std::string::npos);
    EXPECT_EQ(out.find('\x1b'), std::string::npos);  // not a terminal: no escape sequences
    EXPECT_EQ(readFile(folder / "err"), "");
    EXPECT_TRUE(fs::exists(folder / "plot.png"));
    EXPECT_TRUE(fs::exists(folder / "plot-2.png"));
    EXPECT_FALSE(fs::exists(folder / "plot-3.png"));
}

TEST_F(PlotSession, FirstImageShowsAxesTicksCurveAndHeading) {
    const Image image = readImage(folder / "plot.png");
    ASSERT_EQ(image.width, 640u);
    ASSERT_EQ(image.height, 400u);
    // Frequencies 100..300 map by 557/200 with offset -210: px(100) = 68, px(200) = 347,
    // px(300) = 625. Values 20..50 map by 170/30 with offset -87: py(20) = 26, py(35) = 111,
    // py(50) = 196.
    for (int x = 68; x <= 625; ++x) EXPECT_TRUE(image.lit(x, 26)) << "frequency axis at x " << x;
    for (int y = 26; y <= 196; ++y) EXPECT_TRUE(image.lit(68, y)) << "value axis at y " << y;
    // Frequency ticks 4 pixels up, every 20 MHz from 120: px(120) = 124, px(200) = 347;
    // none at the origin (100) left of the axis crossing.
    for (int x : {124, 347}) {
        for (int y = 27; y <= 30; ++y) EXPECT_TRUE(image.lit(x, y)) << x << "," << y;
        EXPECT_FALSE(image.lit(x, 31)) << x;
    }
    EXPECT_FALSE(image.lit(67, 27));
    // The curve through the points in table order.
    EXPECT_TRUE(image.lit(347, 196));
    EXPECT_TRUE(image.lit(625, 111));
    // The heading "R/Ohm" of column 1 downward at the left edge.
    const char heading[] = "R/Ohm";
    for (int k = 0; k < 5; ++k) EXPECT_TRUE(image.cellShows(0, 190 - 8 * k, heading[k])) << k;
    // The unit label and the question after the plot on the bottom text row.
    EXPECT_TRUE(image.rowShows(20, 13, "F/MHz-->"));
    EXPECT_TRUE(image.rowShows(0, 0, "Recall data"));
}

TEST_F(PlotSession, SecondImageShowsTheSecondColumn) {
    const Image image = readImage(folder / "plot-2.png");
    ASSERT_EQ(image.width, 640u);
    ASSERT_EQ(image.height, 400u);
    // X 5, 0, -5: from -5 to 5, py(y) = trunc(110 + 17 y): the curve falls from (68, 195)
    // through (347, 110) to (625, 25), where the frequency axis lies.
    EXPECT_TRUE(image.lit(68, 195));
    EXPECT_TRUE(image.lit(347, 110));
    for (int x = 68; x <= 625; ++x) EXPECT_TRUE(image.lit(x, 25)) << x;
    const char heading[] = "X/Ohm";
    for (int k = 0; k < 5; ++k) EXPECT_TRUE(image.cellShows(0, 190 - 8 * k, heading[k])) << k;
}

// A typo after the plot is refused and the question asked again in its place: the picture
// written for the second asking is the picture of the first, byte for byte.
TEST(PlotMenuTypo, TheQuestionIsAskedAgainOnTheSamePicture) {
    const std::string table = "1\n5,3,1\nM\n1\n100,20,5\n200,50,0\n300,35,-5\n999\n1\n1\n";
    const fs::path plain = freshFolder("plain");
    const fs::path typo = freshFolder("typo");
    EXPECT_EQ(runPlotSession(plain, table + "5\n"), 0);
    EXPECT_EQ(runPlotSession(typo, table + "r\n5\n"), 0);
    const std::string first = readFile(plain / "plot.png");
    EXPECT_FALSE(first.empty());
    EXPECT_EQ(readFile(typo / "plot.png"), first);
    EXPECT_FALSE(fs::exists(typo / "plot-2.png"));  // still the same plot
    fs::remove_all(plain);
    fs::remove_all(typo);
}

// A dB column with one perfect match: its stand-in -1e9 dB is left out, and the other points
// spread over the height of the plot box instead of lying on one line.
TEST(PlotStandIns, APerfectMatchDoesNotFlattenTheDecibelColumn) {
    const fs::path folder = freshFolder("match");
    // R/X in, S11 dB out (column 3): 25, 45, 50 (the perfect match) and 100 ohms at 100 to
    // 400 MHz.
    const std::string script =
        "1\n5,1,3\nM\n1\n100,25,0\n200,45,0\n300,50,0\n400,100,0\n999\n1\n3\n5\n";
    ASSERT_EQ(runPlotSession(folder, script), 0);
    EXPECT_EQ(readFile(folder / "out").find("Data scaled by"), std::string::npos);
    const Image image = readImage(folder / "plot.png");
    ASSERT_EQ(image.height, 400u);
    // The curve joins -9.54 dB, -25.6 dB and -9.54 dB, passing over the match: from -25.6 up
    // to just below zero the 100-ohm point stands at py = 25 + 170 x 16.0 / 25.6, about
    // 131, on the right edge of the box. Scaled with the match, every other point would lie
    // on the top row.
    int litOnTheRightEdge = 0;
    for (int y = 121; y <= 141; ++y) litOnTheRightEdge += image.lit(625, y) ? 1 : 0;
    EXPECT_GT(litOnTheRightEdge, 0);
    for (int x = 600; x <= 625; ++x) EXPECT_FALSE(image.lit(x, 195)) << x;
    fs::remove_all(folder);
}

}  // namespace
}  // namespace kelmora
