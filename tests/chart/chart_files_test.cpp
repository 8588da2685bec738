// Chart files: the same input always gives the same bytes, the SVG shows what the PNG shows,
// the picture has the size asked for, and the typeface does not depend on the system's
// font configuration.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <tuple>
#include <vector>

#include "chart/cairo_render.hpp"
#include "chart/chart.hpp"
#include "chart/match_path.hpp"
#include "chart/text_boxes.hpp"
#include "chart_pictures.hpp"

namespace kelmora {
namespace {

namespace fs = std::filesystem;
using testing::colourDistance;
using testing::impedanceSweep;
using testing::Picture;
using testing::readPng;
using testing::renderedBytes;

// Set in the environment of the program run again by FontProbe below: where to write.
inline constexpr const char* PROBE_OUTPUT = "KELMORA_CHART_PROBE_PNG";

// The whole of a file.
std::string fileBytes(const fs::path& path) {
    // A file that cannot be opened reads as an empty string, so a missing chart shows up as a
    // mismatch in the caller, not here.
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// A folder of this test's own, empty.
fs::path freshFolder(const std::string& name) {
    // The process id keeps test programs running at the same time out of each other's folders.
    const fs::path folder =
        fs::temp_directory_path() / ("kelmora_chart_" + name + "_" + std::to_string(::getpid()));
    // Process ids come round again, so a folder left by an earlier run may still be there;
    // removing one that does not exist is no error.
    fs::remove_all(folder);
    fs::create_directories(folder);
    return folder;
}

// The points both charts draw from; they must outlive the inputs.
const std::vector<SweepPoint>& samplePoints() {
    // Built once, on the first call, and kept until the program ends, so references into it stay
    // good. Half-way, at t = 0.5, the formula gives 35 + 15 = 50 ohms and -60 + 60 = 0 of
    // reactance: a perfect match to 50 ohms.
    static const std::vector<SweepPoint> points = impedanceSweep(
        401, 7.0e6, 7.3e6, [](double t) { return Complex(35.0 + 30.0 * t, -60.0 + 120.0 * t); });
    return points;
}

// A chart with something of everything: two traces, a marker, limits, a check, a match path.
ChartInput sampleInput(ChartKind kind) {
    ChartInput input;
    const auto& points = samplePoints();
    // Both traces use the same points; only the reference, 50 or 75 ohms, sets them apart.
    input.traces = {{"dipole.s1p", {ValueForm::Impedance, 50.0}, points},
                    {"tuned.s1p", {ValueForm::Impedance, 75.0}, points}};
    input.markers = {{MarkerKind::MinVswr, 0, points[200], ""},
                     {MarkerKind::First, 1, points.front(), ""}};
    input.vswrLimits = {2.0, 3.0};
    CheckBand check{Figure::Vswr, Comparison::AtMost, 2.0, 7.05e6, 7.2e6, "vswr<=2@7.05M:7.2M", {}};
    // The verdict is written in by hand, not worked out from the points, so changing the sweep
    // does not change it.
    check.verdicts = {{0, false, true, 7.2e6, 2.2, false, points[266], "worst 2.2 at 7.2 MHz"}};
    input.checks = {check};
    // The two parts bring 25 ohms to 50: 25 in series gives 25 + j25, whose admittance is 0.02 -
    // j0.02, and the shunt 0.02 cancels the second term, leaving 1/0.02 = 50 ohms. The values in
    // the text below come to about these at 7.1 MHz.
    const std::vector<PathElement> network = {{MatchPlacement::Series, 25.0},
                                              {MatchPlacement::Shunt, 0.02}};
    MatchPath path;
    path.parts = "series L 560 nH, shunt C 450 pF";
    path.reflections = matchPathReflections({25.0, 0.0}, network, 50.0);
    path.corner = path.reflections.size() / 2;
    path.matchedForm = {ValueForm::Impedance, 50.0};
    path.matched = points;
    input.matchPaths = {path};
    input.options.kind = kind;
    input.options.admittanceGrid = true;
    input.options.figures = {Figure::Vswr, Figure::Reactance};
    return input;
}

// Each TEST_P of this fixture runs once for each chart kind listed in the instantiation below.
class ChartFiles : public ::testing::TestWithParam<ChartKind> {};

TEST_P(ChartFiles, SameInputGivesTheSameBytes) {
    for (ChartFileFormat format :
         {ChartFileFormat::Png, ChartFileFormat::Svg, ChartFileFormat::Pdf}) {
        // Input and drawing are built anew for each rendering, so a difference arising in the
        // layout is caught as well as one in the file writing.
        const std::string once = renderedBytes(buildPictureChart(sampleInput(GetParam())), format);
        const std::string again = renderedBytes(buildPictureChart(sampleInput(GetParam())), format);
        // Two empty results would also be equal; the least size rules that out.
        EXPECT_GT(once.size(), 1000u);
        // Compared inside EXPECT_TRUE so that a failure does not print the files' bytes.
        EXPECT_TRUE(once == again) << "format " << int(format);
        if (format == ChartFileFormat::Pdf) {
            EXPECT_EQ(once.rfind("%PDF-", 0), 0u);
            // Two renderings within the same second would carry equal dates, so the comparison
            // above could miss them; hence the search for the keys themselves.
            EXPECT_EQ(once.find("/CreationDate"), std::string::npos);
            EXPECT_EQ(once.find("/ModDate"), std::string::npos);
        }
        if (format == ChartFileFormat::Svg) {
            // The sample input sets no size, so this is the default one.
            EXPECT_NE(once.find("width=\"1200px\" height=\"900px\""), std::string::npos);
        }
    }
}

TEST_P(ChartFiles, SvgReadBackShowsWhatThePngShows) {
    if (std::system("command -v rsvg-convert > /dev/null 2>&1") != 0) {
        GTEST_SKIP() << "rsvg-convert is not installed";
    }
    // One drawing serves both formats, so a difference can only come from the rendering or from
    // reading the SVG back.
    const Drawing drawing = buildPictureChart(sampleInput(GetParam()));
    const fs::path folder = freshFolder("svg");
    {
        // The stream is a temporary: it is flushed and closed at the end of the statement, before
        // the converter opens the file.
        std::ofstream(folder / "chart.svg", std::ios::binary)
            << renderedBytes(drawing, ChartFileFormat::Svg);
    }
    const std::string command = "rsvg-convert -o '" + (folder / "back.png").string() + "' '" +
                                (folder / "chart.svg").string() + "'";
    ASSERT_EQ(std::system(command.c_str()), 0);
    const Picture fromSvg = readPng(fileBytes(folder / "back.png"));
    const Picture fromPng = readPng(renderedBytes(drawing, ChartFileFormat::Png));
    fs::remove_all(folder);
    // The loop below uses the same x and y in both pictures, so it must not start when their sizes
    // differ.
    ASSERT_EQ(fromSvg.width, fromPng.width);
    ASSERT_EQ(fromSvg.height, fromPng.height);
    // Glyphs may land a fraction of a pixel apart (the PNG puts each on a whole pixel): a
    // pixel differs when nothing within a pixel of it in the other picture is close.
    double total = 0.0;
    size_t different = 0;
    size_t inked = 0;
    for (int y = 0; y < fromPng.height; ++y) {
        for (int x = 0; x < fromPng.width; ++x) {
            total += colourDistance(fromSvg.at(x, y), fromPng.at(x, y));
            // Counts the PNG's pixels that are clearly not white, the measure for the second limit
            // below.
            inked += colourDistance(fromPng.at(x, y), {255, 255, 255}) > 96;
            different += !testing::colourNear(fromSvg, x, y, 1, fromPng.at(x, y), 96);
        }
    }
    const double pixels = double(fromPng.width) * fromPng.height;
    // The mean alone would let a lost thin line pass on a mostly white page, so the differing
    // pixels are also held against the inked ones: with 50000 inked, fewer than 500 may differ.
    EXPECT_LT(total / pixels, 2.0);
    EXPECT_LT(double(different), 0.01 * double(inked)) << different << " of " << inked;
}

INSTANTIATE_TEST_SUITE_P(Kinds, ChartFiles, ::testing::Values(ChartKind::Smith, ChartKind::Sweep),
                         [](const auto& info) {
                             // GoogleTest needs the names to be unique: a third kind would need
                             // its own here, since whatever is not Smith is called Sweep.
                             return std::string(info.param == ChartKind::Smith ? "Smith" : "Sweep");
                         });

TEST(ChartPng, HasTheSizeTheOptionsGive) {
    ChartInput input = sampleInput(ChartKind::Smith);
    input.options.widthPx = 640;
    input.options.heightPx = 480;
    const Picture picture = readPng(renderedBytes(buildPictureChart(input), ChartFileFormat::Png));
    EXPECT_EQ(picture.width, 640);
    EXPECT_EQ(picture.height, 480);
}

// The text follows the picture's size, but never below a size that still reads; all of it
// within the picture.
TEST(ChartPng, TextFollowsTheSizeWithAReadableLeast) {
    // From 1200x900 to 2400x1800 the font doubles, 14 to 28. In proportion 400x300 would get 14/3,
    // about 4.7, so there the least size of 10 applies.
    for (const auto& [width, height, font] :
         {std::tuple{400, 300, 10.0}, std::tuple{1200, 900, 14.0}, std::tuple{2400, 1800, 28.0}}) {
        for (ChartKind kind : {ChartKind::Smith, ChartKind::Sweep}) {
            ChartInput input = sampleInput(kind);
            input.options.widthPx = width;
            input.options.heightPx = height;
            const Drawing drawing = buildPictureChart(input);
            EXPECT_DOUBLE_EQ(drawing.canvas.fontSize, font) << width;
            const Box canvas{0.0, 0.0, double(width), double(height)};
            for (const DrawItem& item : drawing.items) {
                if (const auto* text = std::get_if<TextItem>(&item)) {
                    EXPECT_TRUE(canvas.contains(textBox(drawing.canvas, *text)))
                        << width << "x" << height << ": " << text->text;
                }
            }
        }
    }
}

TEST(ChartPng, WritesTheReadoutAsText) {
    const Drawing drawing = buildPictureChart(sampleInput(ChartKind::Smith));
    const Picture picture = readPng(renderedBytes(drawing, ChartFileFormat::Png));
    // The first readout line: dark letters along its first characters.
    const TextItem* first = nullptr;
    // The loop runs on after a match: of several items with this text, the last in drawing order
    // is taken.
    for (const DrawItem& item : drawing.items) {
        const auto* text = std::get_if<TextItem>(&item);
        if (text && text->text == drawing.readout.front().spans.front().text) first = text;
    }
    ASSERT_NE(first, nullptr);
    int dark = 0;
    // A window of 40 by 13 pixels from the text's anchor, 520 in all. More than 20 must be nearly
    // black, their three channels adding up to less than 200 of 765.
    for (int dx = 0; dx < 40; ++dx) {
        for (int dy = -6; dy <= 6; ++dy) {
            const Rgb c = picture.at(int(first->at.x) + dx, int(first->at.y) + dy);
            dark += c.red + c.green + c.blue < 200;
        }
    }
    EXPECT_GT(dark, 20);
}

TEST(ChartFile, WritesTheSameBytesAsTheSinkGets) {
    const Drawing drawing = buildPictureChart(sampleInput(ChartKind::Sweep));
    const fs::path folder = freshFolder("file");
    const fs::path path = folder / "chart.pdf";
    // An empty result means success; a failure comes back as a message.
    EXPECT_FALSE(renderChartFile(drawing, ChartFileFormat::Pdf, path.string()).has_value());
    EXPECT_TRUE(fileBytes(path) == renderedBytes(drawing, ChartFileFormat::Pdf));
    const auto error =
        renderChartFile(drawing, ChartFileFormat::Png, (folder / "no/such/folder.png").string());
    ASSERT_TRUE(error.has_value());
    EXPECT_NE(error->find("cannot create"), std::string::npos);
    fs::remove_all(folder);
}

TEST(ChartFile, SinkThatRefusesStopsTheRendering) {
    const Drawing drawing = buildPictureChart(sampleInput(ChartKind::Smith));
    for (ChartFileFormat format :
         {ChartFileFormat::Png, ChartFileFormat::Svg, ChartFileFormat::Pdf}) {
        // The sink refuses whatever it is given, and each format must report that as an error
        // instead of ending as if the chart were written.
        EXPECT_TRUE(
            renderChart(drawing, format, [](std::string_view) { return false; }).has_value())
            << int(format);
    }
}

TEST(SteadySvgIds, RenumbersSurfacesInOrderOfAppearance) {
    // Numbers go by first appearance: 12 becomes 1 and 7 becomes 2, and the later reference to 12
    // must become 1 too or the clip path would point elsewhere. The bare word in the text stays.
    EXPECT_EQ(steadySvgIds("<g id=\"surface12\"><use xlink:href=\"#surface7\"/>"
                           "<g clip-path=\"url(#surface12)\">surface</g>"),
              "<g id=\"surface1\"><use xlink:href=\"#surface2\"/>"
              "<g clip-path=\"url(#surface1)\">surface</g>");
}

TEST(ChartFormat, FromTheFileName) {
    EXPECT_EQ(chartFormatOfName("a.png"), ChartFileFormat::Png);
    EXPECT_EQ(chartFormatOfName("dir/Chart.SVG"), ChartFileFormat::Svg);
    EXPECT_EQ(chartFormatOfName("x.pdf"), ChartFileFormat::Pdf);
    // A name that is nothing but a dot and letters has no extension.
    EXPECT_EQ(chartFormatOfName(".pdf"), std::nullopt);
    EXPECT_EQ(chartFormatOfName("chart.jpg"), std::nullopt);
}

// Run again in a child with no font configuration to be found: the same PNG.
TEST(ChartFont, DoesNotDependOnTheFontConfiguration) {
    const fs::path folder = freshFolder("font");
    const fs::path out = folder / "probe.png";
    // The assignments before the program's name hold for the child only. The link is read here, in
    // this process, so it gives this test program's own path and not the shell's.
    const std::string command = "FONTCONFIG_FILE=/nonexistent FONTCONFIG_PATH=/nonexistent " +
                                std::string(PROBE_OUTPUT) + "='" + out.string() + "' " +
                                fs::read_symlink("/proc/self/exe").string() +
                                " --gtest_filter=FontProbe.* > /dev/null";
    // A filter that matches no test can still exit with 0, so if FontProbe were renamed, the
    // failure would appear at the comparison, with no file to read.
    ASSERT_EQ(std::system(command.c_str()), 0);
    const std::string here =
        renderedBytes(buildPictureChart(sampleInput(ChartKind::Sweep)), ChartFileFormat::Png);
    EXPECT_TRUE(fileBytes(out) == here);
    fs::remove_all(folder);
}

// The child's part of the test above; skipped in an ordinary run.
TEST(FontProbe, WritesTheSampleChart) {
    const char* out = std::getenv(PROBE_OUTPUT);
    if (out == nullptr) GTEST_SKIP() << "run by ChartFont.DoesNotDependOnTheFontConfiguration";
    const auto error = renderChartFile(buildPictureChart(sampleInput(ChartKind::Sweep)),
                                       ChartFileFormat::Png, out);
    // A failure here makes the child exit with a non-zero status, which the parent asserts on.
    EXPECT_FALSE(error.has_value());
}

}  // namespace
}  // namespace kelmora
