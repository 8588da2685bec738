// The real program with --smith and --plot-png: the pictures show the Smith chart, its
// markers, its text column and the question after the plot, where the chart puts them.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "png_probe.hpp"

namespace kelmora {
namespace {

namespace fs = std::filesystem;
using testing::freshFolder;
using testing::Image;
using testing::readFile;
using testing::readImage;
using testing::runKelmora;

// Runs the program with --smith --plot-png on an answer script in tests/plot/data.
struct SmithSession {
    fs::path folder;
    int exitCode = -1;

    explicit SmithSession(const std::string& script) {
        folder = freshFolder("smith_e2e_" + script);
        exitCode = runKelmora(folder, "--smith --plot-png=chart.png",
                              fs::path(KELMORA_TEST_DATA) / "plot/data" / (script + ".in"));
    }
    ~SmithSession() { fs::remove_all(folder); }
};

TEST(SmithPictures, EachChartIsAPictureWithGridMarkersAndText) {
    // R/X 20+j5, 50, 35-j5 at 100, 200, 300 MHz; plotted, the table recalled, plotted again.
    const SmithSession session("smith_session");
    EXPECT_EQ(session.exitCode, 0) << readFile(session.folder / "err");
    EXPECT_EQ(readFile(session.folder / "err"), "");
    const std::string out = readFile(session.folder / "out");
    EXPECT_EQ(out.find("Which data column"), std::string::npos);  // no column question
    EXPECT_NE(out.find("Stop - Program terminated."), std::string::npos);
    ASSERT_TRUE(fs::exists(session.folder / "chart-2.png"));
    EXPECT_FALSE(fs::exists(session.folder / "chart-3.png"));

    const Image image = readImage(session.folder / "chart.png");
    ASSERT_EQ(image.width, 640u);
    ASSERT_EQ(image.height, 400u);
    // The rim at its ends and top, round as shown: 190 pixels across, 95 (shown 190) up.
    EXPECT_TRUE(image.lit(22, 104) || image.lit(22, 105));
    EXPECT_TRUE(image.lit(212, 199));
    EXPECT_TRUE(image.lit(212, 9));
    // Markers centred on their points: the best match (50 ohms) on the centre, the first
    // (20 + j5: G = -0.4213 + 0.1015j) at (132, 114).
    EXPECT_TRUE(image.cellShows(208, 100, 'B'));
    EXPECT_TRUE(image.cellShows(128, 110, 'F'));
    // The text column and the question after the plot on the bottom row.
    EXPECT_TRUE(image.rowShows(424, 192, "Smith chart, Zo = 50 Ohm"));
    EXPECT_TRUE(image.rowShows(424, 184, "100 to 300 MHz"));
    EXPECT_TRUE(image.rowShows(424, 160, "F First  100 MHz"));
    EXPECT_TRUE(image.rowShows(424, 152, "  20.00 + j5.00 Ohm"));
    EXPECT_TRUE(image.rowShows(0, 0, "Recall data (RET), store (2)"));

    // The second picture is the same chart.
    const Image second = readImage(session.folder / "chart-2.png");
    EXPECT_EQ(second.pixels, image.pixels);
}

TEST(SmithPictures, EmptyTableGivesTheEmptyChart) {
    const SmithSession session("smith_empty_session");
    EXPECT_EQ(session.exitCode, 0) << readFile(session.folder / "err");
    const Image image = readImage(session.folder / "chart.png");
    ASSERT_EQ(image.width, 640u);
    EXPECT_TRUE(image.lit(212, 199));
    EXPECT_TRUE(image.rowShows(424, 184, "No points"));
    // Nothing marked: the centre shows the grid's label "1" right of it, no marker cell.
    EXPECT_FALSE(image.cellShows(208, 100, 'B'));
}

}  // namespace
}  // namespace kelmora
