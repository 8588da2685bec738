// The plot image: a 640 by 400 PNG with every screen line doubled, and its file names.
#include "platform/png_image.hpp"

#include <gtest/gtest.h>
#include <png.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <vector>

#include "platform/screen.hpp"

namespace kelmora {
namespace {

namespace fs = std::filesystem;

// A PNG read back as one byte per pixel (0 dark, 1 lit), with its header fields.
struct ReadImage {
    // These four fields are taken from the file's own bytes, because the decoding in readPng
    // converts pixels to 8-bit grey and would hide the stored depth.
    uint32_t width = 0;
    uint32_t height = 0;
    int bitDepth = 0;
    int colourType = 0;
    // The first row is the top of the image, the opposite of the screen's y, which counts from the
    // bottom.
    std::vector<std::vector<uint8_t>> rows;
};

// A failure is not reported: the result comes back with whatever was filled in so far and with no
// rows. Callers therefore assert the row count before they index into the rows.
ReadImage readPng(const fs::path& path) {
    ReadImage image;
    // The header chunk stands at a fixed place: width, height, bit depth, colour type.
    std::ifstream file(path, std::ios::binary);
    unsigned char header[26] = {};
    if (!file.read(reinterpret_cast<char*>(header), sizeof header)) return image;
    // The numbers are stored highest byte first: 640 is the bytes 0, 0, 2, 128, and 2 * 256 + 128
    // = 640.
    image.width = uint32_t(header[16] << 24 | header[17] << 16 | header[18] << 8 | header[19]);
    image.height = uint32_t(header[20] << 24 | header[21] << 16 | header[22] << 8 | header[23]);
    image.bitDepth = header[24];
    image.colourType = header[25];

    png_image decoded{};
    decoded.version = PNG_IMAGE_VERSION;
    if (png_image_begin_read_from_file(&decoded, path.c_str()) == 0) return image;
    // The format is set after the read has begun, which fills in the file's own, and before
    // PNG_IMAGE_SIZE, which depends on it. Grey takes one byte per pixel, so with the default row
    // stride pixel (x, y) is at y * width + x.
    decoded.format = PNG_FORMAT_GRAY;
    std::vector<uint8_t> pixels(PNG_IMAGE_SIZE(decoded));
    if (png_image_finish_read(&decoded, nullptr, pixels.data(), 0, nullptr) == 0) return image;
    for (uint32_t y = 0; y < decoded.height; ++y) {
        std::vector<uint8_t> row(decoded.width);
        // A 1-bit image decodes to 0 or 255; the comparison turns that into 0 or 1, so that adding
        // up a row counts its lit pixels.
        for (uint32_t x = 0; x < decoded.width; ++x) row[x] = pixels[y * decoded.width + x] > 127;
        image.rows.push_back(row);
    }
    return image;
}

// Gives each test an empty folder of its own, with the test's name in the folder's name to keep
// the tests apart.
struct PngFiles : ::testing::Test {
    fs::path folder;
    void SetUp() override {
        folder =
            fs::temp_directory_path() /
            ("kelmora_png_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
             "_" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // A run that was cut short never reached TearDown. Its leftovers would upset the tests
        // that count files or expect an empty folder.
        fs::remove_all(folder);
        fs::create_directories(folder);
    }
    void TearDown() override { fs::remove_all(folder); }
};

TEST_F(PngFiles, ImageIs640By400WithEveryScreenLineTwice) {
    auto screen = std::make_unique<GraphicsScreen>();
    // Screen line y becomes image rows 2 * (199 - y) and the one after it, so y = 150 gives 98 and
    // 99.
    setPixel(*screen, 0, 199, 1);    // top left: image rows 0 and 1
    setPixel(*screen, 639, 0, 1);    // bottom right: image rows 398 and 399
    setPixel(*screen, 100, 150, 1);  // image rows 98 and 99
    std::string reason;
    const fs::path path = folder / "plot.png";
    ASSERT_TRUE(writeScreenPng(*screen, path.c_str(), reason)) << reason;

    const ReadImage image = readPng(path);
    EXPECT_EQ(image.width, 640u);
    EXPECT_EQ(image.height, 400u);
    EXPECT_EQ(image.bitDepth, 1);
    EXPECT_EQ(image.colourType, PNG_COLOR_TYPE_GRAY);
    ASSERT_EQ(image.rows.size(), 400u);
    int lit = 0;
    for (const auto& row : image.rows) {
        for (uint8_t pixel : row) lit += pixel;
    }
    // Three pixels, each on two rows; the exact total also rules out stray lit pixels.
    EXPECT_EQ(lit, 6);
    for (int row : {0, 1}) EXPECT_EQ(image.rows[size_t(row)][0], 1) << row;
    for (int row : {398, 399}) EXPECT_EQ(image.rows[size_t(row)][639], 1) << row;
    for (int row : {98, 99}) EXPECT_EQ(image.rows[size_t(row)][100], 1) << row;
}

TEST_F(PngFiles, UnwritablePathGivesAReason) {
    auto screen = std::make_unique<GraphicsScreen>();
    std::string reason;
    // The parent folder does not exist, and writing the image is not expected to create it.
    const fs::path path = folder / "missing" / "plot.png";
    EXPECT_FALSE(writeScreenPng(*screen, path.c_str(), reason));
    EXPECT_FALSE(reason.empty());
    EXPECT_FALSE(fs::exists(path));
}

TEST(PlotImageName, LaterPlotsNumberTheNameBeforeItsExtension) {
    struct Case {
        const char* base;
        int number;
        const char* expected;
    };
    // Number 1 keeps the name as it is. From 2 on, the number goes before the last dot of the file
    // name proper: a dot in a folder name does not count, nor does one that starts the file name,
    // and without an extension the number goes at the end.
    const Case cases[] = {
        {"plot.png", 1, "plot.png"},
        {"plot.png", 2, "plot-2.png"},
        {"plot.png", 12, "plot-12.png"},
        {"plot", 3, "plot-3"},
        {"a.b.png", 2, "a.b-2.png"},
        {"out.d/plot", 2, "out.d/plot-2"},
        {"out.d/plot.png", 2, "out.d/plot-2.png"},
        {"dir/.png", 2, "dir/.png-2"},
    };
    // One string serves all cases, so plotImageName has to replace what the previous case left in
    // it, not append to it.
    std::string name;
    for (const Case& c : cases) {
        plotImageName(name, c.base, c.number);
        EXPECT_EQ(name, c.expected) << c.base << " " << c.number;
    }
}

// The image is written when an answer is read on the graphics screen, one file per plot.
TEST_F(PngFiles, EachPlotOfARunWritesItsOwnFile) {
    auto screen = std::make_unique<Screen>();
    screen->options.plotPng = (folder / "run.png").string();
    setVideoMode(*screen, TEXT_MODE);
    screenBeforeAnswer(*screen);  // on the text screen: no image
    EXPECT_TRUE(fs::is_empty(folder));

    // Entering graphics mode starts a new plot and moves the number on, which is why the three
    // entries below give run.png, run-2.png and run-3.png.
    setVideoMode(*screen, GRAPHICS_MODE);
    setPixel(screen->graphics, 10, 10, 1);
    screenBeforeAnswer(*screen);
    setVideoMode(*screen, TEXT_MODE);
    setVideoMode(*screen, GRAPHICS_MODE);
    screenConsoleOutput(*screen, "second");
    screenBeforeAnswer(*screen);
    setVideoMode(*screen, TEXT_MODE);
    setVideoMode(*screen, GRAPHICS_MODE);
    // Nothing was drawn on the third plot, yet it gets its file as well.
    screenBeforeAnswer(*screen);

    EXPECT_TRUE(fs::exists(folder / "run.png"));
    EXPECT_TRUE(fs::exists(folder / "run-2.png"));
    EXPECT_TRUE(fs::exists(folder / "run-3.png"));
    // The exact count shows that the call on the text screen wrote nothing and that no other file
    // is left behind.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 3);
    // Console text is part of the image: the second plot has lit pixels on its top row.
    const ReadImage first = readPng(folder / "run.png");
    const ReadImage second = readPng(folder / "run-2.png");
    ASSERT_EQ(first.rows.size(), 400u);
    ASSERT_EQ(second.rows.size(), 400u);
    EXPECT_EQ(first.rows[2 * (199 - 10)][10], 1);
    int topLit = 0;
    // Sixteen image rows are the top 8 screen lines, the height of one text row.
    for (int row = 0; row < 16; ++row) {
        for (uint8_t pixel : second.rows[size_t(row)]) topLit += pixel;
    }
    EXPECT_GT(topLit, 0);
}

TEST_F(PngFiles, FailureIsHandedBackWithItsReasonAndTheScreenGoesOn) {
    auto screen = std::make_unique<Screen>();
    screen->options.plotPng = (folder / "missing" / "plot.png").string();
    setVideoMode(*screen, GRAPHICS_MODE);
    EXPECT_FALSE(screenBeforeAnswer(*screen));
    // The name that was tried stays available together with the problem, so a caller can report
    // both.
    EXPECT_EQ(screen->imageName, (folder / "missing" / "plot.png").string());
    EXPECT_FALSE(screen->imageProblem.empty());
    // The next plot tries again under its own name.
    screen->options.plotPng = (folder / "plot.png").string();
    // Setting graphics mode again starts a new plot even without a text screen in between. The
    // failed plot has used up number 1, so this one is written as plot-2.png.
    setVideoMode(*screen, GRAPHICS_MODE);
    EXPECT_TRUE(screenBeforeAnswer(*screen));
    EXPECT_TRUE(fs::exists(folder / "plot-2.png"));
}

}  // namespace
}  // namespace kelmora
