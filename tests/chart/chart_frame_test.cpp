// The chart keeps its place: the Smith disc and the axes box are fixed by the canvas and the
// options, whatever the data and however long the readout, in the display list and in the
// PNG, SVG and PDF rendered from it; a chart of 16 resonances keeps its disc at full size in
// a picture and its lines in a terminal; the loop antenna's VSWR shows its dip and the VSWR 2
// line on an axis from 1 to 10.
#include <gtest/gtest.h>
#include <unistd.h>
#include <zlib.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <numbers>
#include <sstream>
#include <string>
#include <vector>

#include "chart/chart.hpp"
#include "chart/terminal_render.hpp"
#include "chart/text_boxes.hpp"
#include "chart_pictures.hpp"
#include "support/measured_sweeps.hpp"

namespace kelmora {
namespace {

namespace fs = std::filesystem;
using testing::colourNear;
using testing::Picture;
using testing::readPng;
using testing::renderedBytes;

// The sweeps the charts are drawn from; they must outlive the inputs.
struct Sweeps {
    std::vector<SweepPoint> wire = testing_support::longWire();
    std::vector<SweepPoint> loop = testing_support::loopAntenna();
    std::vector<SweepPoint> dipole = testing_support::dipole(7.1e6, 11);
};
const Sweeps& sweeps() {
    static const Sweeps all;
    return all;
}

// The first point of `points` at or above `hertz`.
const SweepPoint& pointAt(const std::vector<SweepPoint>& points, double hertz) {
    for (const SweepPoint& point : points) {
        if (point.frequencyHz >= hertz) return point;
    }
    return points.back();
}

// A chart of `kind` of the wire, with a long readout: every one of its resonances marked, a
// check and the VSWR limits.
ChartInput busyInput(ChartKind kind) {
    const auto& wire = sweeps().wire;
    ChartInput input;
    input.traces = {{"longwire.s1p", {ValueForm::Impedance, 50.0}, wire}};
    input.markers = {{MarkerKind::First, 0, wire.front(), ""},
                     {MarkerKind::Last, 0, wire.back(), ""}};
    for (int k = 1; k <= 16; ++k) {
        input.markers.push_back({MarkerKind::Resonance, 0, pointAt(wire, k * 1.78e6),
                                 k % 2 == 1 ? "series" : "parallel"});
    }
    input.vswrLimits = {2.0, 1.5};
    input.checks = {{Figure::Vswr,
                     Comparison::AtMost,
                     3.0,
                     5e6,
                     6e6,
                     "vswr<=3@5M:6M",
                     {{0, false, true, 5e6, 25.0, false, wire[160], "worst 25 at 5 MHz"}}}};
    input.options.kind = kind;
    input.options.figures = {Figure::Vswr, Figure::ReturnLoss};
    return input;
}

// A chart of `kind` of the dipole with nothing but the trace.
ChartInput quietInput(ChartKind kind) {
    ChartInput input;
    input.traces = {{"dipole.s1p", {ValueForm::Impedance, 50.0}, sweeps().dipole}};
    input.options.kind = kind;
    input.options.figures = {Figure::Vswr, Figure::ReturnLoss};
    return input;
}

// Whether the two frames are the same, exactly.
void expectSameFrame(const Drawing& a, const Drawing& b, const std::string& what) {
    if (a.kind == ChartKind::Smith) {
        EXPECT_EQ(a.smith.centre.x, b.smith.centre.x) << what;
        EXPECT_EQ(a.smith.centre.y, b.smith.centre.y) << what;
        EXPECT_EQ(a.smith.discRadius(), b.smith.discRadius()) << what;
    } else {
        EXPECT_EQ(a.sweep.left, b.sweep.left) << what;
        EXPECT_EQ(a.sweep.top, b.sweep.top) << what;
        EXPECT_EQ(a.sweep.width, b.sweep.width) << what;
        EXPECT_EQ(a.sweep.height, b.sweep.height) << what;
    }
}

class FixedFrame : public ::testing::TestWithParam<ChartKind> {};

TEST_P(FixedFrame, ChartsOfDifferentFilesLineUpInPicturesAndTerminals) {
    const ChartKind kind = GetParam();
    for (const auto& [width, height] :
         {std::pair{1200, 900}, std::pair{800, 600}, std::pair{400, 300}, std::pair{900, 1200}}) {
        ChartInput busy = busyInput(kind);
        ChartInput quiet = quietInput(kind);
        busy.options.widthPx = quiet.options.widthPx = width;
        busy.options.heightPx = quiet.options.heightPx = height;
        const Drawing a = buildPictureChart(busy);
        const Drawing b = buildPictureChart(quiet);
        const std::string what = std::to_string(width) + "x" + std::to_string(height);
        expectSameFrame(a, b, what);
        EXPECT_GT(a.readout.size(), b.readout.size()) << what;
    }
    for (const auto& [columns, lines] :
         {std::pair{80, 23}, std::pair{200, 59}, std::pair{40, 40}}) {
        expectSameFrame(buildTerminalChart(busyInput(kind), columns, lines),
                        buildTerminalChart(quietInput(kind), columns, lines),
                        std::to_string(columns) + " columns");
    }
}

// The frame's pixels of a picture, as fractions of the points sampled along it that are in
// the frame's colour: along its drawn line, and a few pixels inside it.
struct FrameSamples {
    double on = 0.0;
    double inside = 0.0;
};
FrameSamples frameSamples(const Picture& picture, const Drawing& drawing) {
    const Rgb frame = inkRgb({InkRole::Frame, 0});
    const int inset = 3;
    int on = 0;
    int inside = 0;
    const int samples = 360;
    for (int k = 0; k < samples; ++k) {
        double x;
        double y;
        double dx;
        double dy;
        if (drawing.kind == ChartKind::Smith) {
            const double angle = 2.0 * std::numbers::pi * k / samples;
            x = drawing.smith.centre.x + drawing.smith.discRadius() * std::cos(angle);
            y = drawing.smith.centre.y + drawing.smith.discRadius() * std::sin(angle);
            dx = -inset * std::cos(angle);
            dy = -inset * std::sin(angle);
        } else {
            // Along the left and right edges.
            const SweepFrame& f = drawing.sweep;
            const bool left = k % 2 == 0;
            x = left ? f.left : f.left + f.width;
            y = f.top + f.height * (k / 2 + 0.5) / (samples / 2);
            dx = left ? inset : -inset;
            dy = 0.0;
        }
        on += colourNear(picture, x, y, 0, frame, 24) ||
              colourNear(picture, x - 0.5, y - 0.5, 0, frame, 24);
        inside += colourNear(picture, x + dx, y + dy, 0, frame, 24);
    }
    return {double(on) / samples, double(inside) / samples};
}

// The whole of a file.
std::string fileBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// The PNG that rsvg-convert makes of SVG `bytes`, or nothing when it is not installed.
std::optional<Picture> svgAsPicture(const std::string& bytes, const std::string& name) {
    if (std::system("command -v rsvg-convert > /dev/null 2>&1") != 0) return std::nullopt;
    const fs::path folder =
        fs::temp_directory_path() / ("kelmora_frame_" + name + "_" + std::to_string(::getpid()));
    fs::create_directories(folder);
    std::ofstream(folder / "chart.svg", std::ios::binary) << bytes;
    const std::string command = "rsvg-convert -o '" + (folder / "chart.png").string() + "' '" +
                                (folder / "chart.svg").string() + "'";
    const bool made = std::system(command.c_str()) == 0;
    const std::string png = fileBytes(folder / "chart.png");
    fs::remove_all(folder);
    if (!made) return std::nullopt;
    return readPng(png);
}

// The page content of a PDF: its streams inflated and joined.
std::string pdfContent(const std::string& pdf) {
    std::string content;
    for (size_t at = pdf.find("stream\n"); at != std::string::npos; at = pdf.find("stream\n", at)) {
        at += 7;
        const size_t end = pdf.find("endstream", at);
        if (end == std::string::npos) break;
        std::string out(1 << 22, '\0');
        uLongf length = uLongf(out.size());
        if (uncompress(reinterpret_cast<Bytef*>(out.data()), &length,
                       reinterpret_cast<const Bytef*>(pdf.data() + at), uLong(end - at)) == Z_OK) {
            content += out.substr(0, length);
        }
        at = end;
    }
    return content;
}

// The largest path a PDF strokes in the frame's colour (the Smith chart's rim, the sweep's
// box): the text of its operators and the points it passes through (each move, line and
// curve's end).
struct PdfPath {
    std::string text;
    std::vector<Point> points;
};
PdfPath framePath(const std::string& content) {
    const Rgb frame = inkRgb({InkRole::Frame, 0});
    char colour[64];
    std::snprintf(colour, sizeof colour, "%g %g %g", frame.red / 255.0, frame.green / 255.0,
                  frame.blue / 255.0);
    // The operators in order: the stroke's colour (RG), the path's parts (m, l, c, re) and
    // its stroke (S); anything else ends a path unstroked.
    std::istringstream tokens(content);
    std::vector<double> numbers;
    std::string stroke;
    PdfPath path;
    PdfPath largest;
    double largestSpan = -1.0;
    for (std::string token; tokens >> token;) {
        char* end = nullptr;
        const double number = std::strtod(token.c_str(), &end);
        if (end != token.c_str() && *end == '\0') {
            numbers.push_back(number);
            path.text += token + " ";
            continue;
        }
        const size_t n = numbers.size();
        if (token == "RG" && n >= 3) {
            char set[64];
            std::snprintf(set, sizeof set, "%g %g %g", numbers[n - 3], numbers[n - 2],
                          numbers[n - 1]);
            stroke = set;
            path = {};
        } else if ((token == "m" || token == "l" || token == "c") && n >= 2) {
            path.points.push_back({numbers[n - 2], numbers[n - 1]});
            path.text += token + " ";
        } else if (token == "re" && n >= 4) {
            const double x = numbers[n - 4], y = numbers[n - 3], w = numbers[n - 2],
                         h = numbers[n - 1];
            path.points.insert(path.points.end(), {{x, y}, {x + w, y}, {x + w, y + h}, {x, y + h}});
            path.text += token + " ";
        } else if (token == "S" && stroke == colour && !path.points.empty()) {
            double low = INFINITY;
            double high = -INFINITY;
            for (const Point& point : path.points) {
                low = std::min(low, point.x);
                high = std::max(high, point.x);
            }
            if (high - low > largestSpan) {
                largestSpan = high - low;
                largest = path;
            }
            path = {};
        } else if (token != "h") {
            path = {};
        }
        numbers.clear();
    }
    return largest;
}

TEST_P(FixedFrame, PngSvgAndPdfPutTheFrameOnTheSamePixels) {
    const Drawing busy = buildPictureChart(busyInput(GetParam()));
    const Drawing quiet = buildPictureChart(quietInput(GetParam()));
    for (const Drawing* drawing : {&busy, &quiet}) {
        const std::string which = drawing == &busy ? "busy" : "quiet";
        const FrameSamples png =
            frameSamples(readPng(renderedBytes(*drawing, ChartFileFormat::Png)), *drawing);
        EXPECT_GT(png.on, 0.8) << which;
        EXPECT_LT(png.inside, 0.1) << which;
        if (const auto svg = svgAsPicture(renderedBytes(*drawing, ChartFileFormat::Svg), which)) {
            const FrameSamples fromSvg = frameSamples(*svg, *drawing);
            EXPECT_GT(fromSvg.on, 0.8) << which;
            EXPECT_LT(fromSvg.inside, 0.1) << which;
        }
    }
    // The PDF strokes the very same path for both.
    const PdfPath a = framePath(pdfContent(renderedBytes(busy, ChartFileFormat::Pdf)));
    const PdfPath b = framePath(pdfContent(renderedBytes(quiet, ChartFileFormat::Pdf)));
    ASSERT_FALSE(a.text.empty());
    EXPECT_EQ(a.text, b.text);
    ASSERT_GE(a.points.size(), 4u);
    for (const Point& point : a.points) {
        if (GetParam() == ChartKind::Smith) {
            // On the rim.
            EXPECT_NEAR(std::hypot(point.x - busy.smith.centre.x, point.y - busy.smith.centre.y),
                        busy.smith.discRadius(), 0.01);
        } else {
            // On a corner of the box.
            const SweepFrame& f = busy.sweep;
            EXPECT_TRUE(std::fabs(point.x - f.left) < 0.01 ||
                        std::fabs(point.x - (f.left + f.width)) < 0.01)
                << point.x;
            EXPECT_TRUE(std::fabs(point.y - f.top) < 0.01 ||
                        std::fabs(point.y - (f.top + f.height)) < 0.01)
                << point.y;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Kinds, FixedFrame, ::testing::Values(ChartKind::Smith, ChartKind::Sweep),
                         [](const auto& info) {
                             return std::string(info.param == ChartKind::Smith ? "Smith" : "Sweep");
                         });

TEST(SixteenResonances, KeepTheDiscAtFullSizeInAPicture) {
    const Drawing busy = buildPictureChart(busyInput(ChartKind::Smith));
    ChartInput bare = busyInput(ChartKind::Smith);
    bare.markers.clear();
    bare.checks.clear();
    bare.vswrLimits.clear();
    const Drawing alone = buildPictureChart(bare);
    EXPECT_EQ(busy.smith.discRadius(), alone.smith.discRadius());
    // Nearly the whole height: the title and the rim's labels take the rest.
    EXPECT_GT(2.0 * busy.smith.discRadius(), 0.88 * DEFAULT_CHART_HEIGHT);
}

// The lines of a terminal chart that hold any of the chart's braille.
size_t chartLines(const std::string& out) {
    size_t count = 0;
    bool braille = false;
    for (size_t i = 0; i < out.size(); ++i) {
        if (out[i] == '\n') {
            count += braille;
            braille = false;
        } else if (static_cast<unsigned char>(out[i]) == 0xE2 && i + 1 < out.size() &&
                   (static_cast<unsigned char>(out[i + 1]) & 0xFC) == 0xA0) {
            braille = true;  // U+2800 to U+28FF
        }
    }
    return count;
}

TEST(SixteenResonances, KeepSixteenLinesOfChartInAnEightyByTwentyFourTerminal) {
    ChartInput input = busyInput(ChartKind::Smith);
    input.options.terminalColour = TerminalColour::None;
    const std::string out = renderTerminalChart(input, 80, 23, true);
    EXPECT_GE(chartLines(out), 16u) << out;
    EXPECT_NE(out.find(" more"), std::string::npos) << out;
}

TEST(LoopAntenna, VswrShowsTheDipAndTheLimitOnAnAxisFromOneToTen) {
    const auto& loop = sweeps().loop;
    ChartInput input;
    input.traces = {{"loop.s1p", {ValueForm::Impedance, 50.0}, loop}};
    input.vswrLimits = {2.0};
    input.options.kind = ChartKind::Sweep;
    input.options.figures = {Figure::Vswr};
    const Drawing drawing = buildPictureChart(input);
    const SweepFrame& frame = drawing.sweep;
    EXPECT_EQ(frame.leftAxis.low, 1.0);
    EXPECT_LE(frame.leftAxis.high, 10.0);
    // The limit line lies inside the plot, well clear of its floor.
    const double limitY = frame.top + frame.height * (frame.leftAxis.high - 2.0) /
                                          (frame.leftAxis.high - frame.leftAxis.low);
    EXPECT_LT(limitY, frame.top + 0.95 * frame.height);
    // The dip at 7.1 MHz reaches below the limit, where the trace's colour is.
    double dip = INFINITY;
    for (const SweepPoint& point : loop) {
        dip = std::min(dip, figureValue(Figure::Vswr, {ValueForm::Impedance, 50.0}, point, {}));
    }
    EXPECT_LT(dip, 1.6);
    const double x =
        frame.left + frame.width * (7.1e6 - frame.x.low) / (frame.x.high - frame.x.low);
    const double y = frame.top + frame.height * (frame.leftAxis.high - dip) /
                                     (frame.leftAxis.high - frame.leftAxis.low);
    EXPECT_GT(y, limitY + 0.04 * frame.height);
    const Picture picture = readPng(renderedBytes(drawing, ChartFileFormat::Png));
    EXPECT_TRUE(colourNear(picture, x, y, 2, inkRgb({InkRole::Trace, 0}), 40));
    // The pole is drawn at the top, and said to be.
    std::string text;
    for (const TextLine& line : drawing.readout) text += line.text() + " ";
    EXPECT_NE(text.find("drawn at the top"), std::string::npos) << text;
}

}  // namespace
}  // namespace kelmora
