// The Smith chart on the graphics screen: impedances land on the pixels the mapping gives,
// the grid passes through its known points, the curve is clipped to the chart's field, the
// markers and the text column show the first, last and best-matched points.
#include "plot/smith_chart.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <memory>
#include <string>
#include <vector>

#include "convert/notations.hpp"
#include "plot/smith_points.hpp"
#include "support/glyph_probe.hpp"

namespace kelmora {
namespace {

// (Z - 50)/(Z + 50) for Z = R + jX, worked out here.
Reflection gammaOf(std::complex<double> z) {
    const std::complex<double> g = (z - 50.0) / (z + 50.0);
    return {g.real(), g.imag()};
}

using testing::rowShows;

struct Point {
    float frequency, value1, value2;
};

// A run whose table holds `points` in notation `format` (R/X unless said), in MHz.
struct Chart {
    RunState run;
    std::unique_ptr<PointTable> table = std::make_unique<PointTable>();
    std::unique_ptr<Screen> screen = std::make_unique<Screen>();

    explicit Chart(const std::vector<Point>& points, int16_t format = 5) {
        run.inputFormat = format;
        run.outputFormat1 = 3;
        run.outputFormat2 = 1;
        run.unitLetter = 'M';
        run.settings.frequencyFactor = 0.001f;
        run.pointCount = int16_t(points.size());
        for (size_t i = 0; i < points.size(); ++i) {
            TablePoint& p = table->point[i + 1];
            p.frequency = points[i].frequency;
            p.value[1] = points[i].value1;
            p.value[2] = points[i].value2;
        }
    }
    void draw() { drawSmithChart(*screen, run, *table); }
    const GraphicsScreen& graphics() const { return screen->graphics; }

    // The text of text row `row` of the text column, trailing blanks left out.
    std::string textRow(int row) const {
        std::string text(size_t(SMITH_TEXT_COLUMNS), ' ');
        const GraphicsScreen& g = graphics();
        for (int i = 0; i < g.cellCount; ++i) {
            const TextCell& cell = g.cells[size_t(i)];
            if (cell.y != 8 * row || cell.x < SMITH_TEXT_LEFT) continue;
            text[size_t((cell.x - SMITH_TEXT_LEFT) / 8)] = cell.c;
        }
        return text.substr(0, text.find_last_not_of(' ') + 1);
    }
    // Where the glyph `c` was drawn inside the chart's field; {-1, -1} when nowhere.
    Pixel markerAt(char c) const {
        const GraphicsScreen& g = graphics();
        for (int i = 0; i < g.cellCount; ++i) {
            const TextCell& cell = g.cells[size_t(i)];
            if (cell.c == c && cell.x < SMITH_TEXT_LEFT) return {cell.x, cell.y};
        }
        return {-1, -1};
    }
};

// Whether a lit pixel lies within one pixel of (x, y).
bool litNear(const GraphicsScreen& g, int x, int y) {
    for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) {
            if (readPixel(g, x + dx, y + dy) != 0) return true;
        }
    }
    return false;
}

TEST(SmithMapping, KnownImpedancesLandOnTheirPixels) {
    struct Case {
        const char* what;
        float r, x;
        int px, py;
    };
    // Centre (212, 104); 190 pixels per unit across, 95 up.
    const Case cases[] = {
        {"50 ohms: the centre", 50.0f, 0.0f, 212, 104},
        {"short: left end of the rim", 0.0f, 0.0f, 22, 104},
        {"open: right end of the rim", INFINITE_MARK, 0.0f, 402, 104},
        {"50 + j50: G = 0.2 + 0.4j on r = 1", 50.0f, 50.0f, 250, 142},
        {"50 - j50: below the axis", 50.0f, -50.0f, 250, 66},
        {"25 ohms: G = -1/3, on r = 0.5", 25.0f, 0.0f, 149, 104},
        {"j50: top of the rim", 0.0f, 50.0f, 212, 199},
        {"-j50: bottom of the rim", 0.0f, -50.0f, 212, 9},
    };
    for (const Case& c : cases) {
        const Pixel p = smithPixel(gammaOf({c.r, c.x}));
        EXPECT_EQ(p.x, c.px) << c.what;
        EXPECT_EQ(p.y, c.py) << c.what;
    }
}

TEST(SmithMapping, TablePointsAreTakenFromTheirInputPairs) {
    // The same places typed in other notations: S11 0 dB at 180 degrees (a short), VSWR 1
    // (matched), |Z| 70.7107 ohms at 45 degrees (50 + j50).
    struct Case {
        int16_t format;
        Point point;
        int px, py;
    };
    const Case cases[] = {
        {1, {100.0f, 0.0f, 180.0f}, 22, 104},
        {9, {100.0f, 1.0f, 0.0f}, 212, 104},
        {3, {100.0f, 70.7107f, 45.0f}, 250, 142},
    };
    for (const Case& c : cases) {
        Chart chart({c.point}, c.format);
        const Pixel p = smithPixel(pointReflection(chart.run, *chart.table, 1));
        EXPECT_EQ(p.x, c.px) << "notation " << c.format;
        EXPECT_EQ(p.y, c.py) << "notation " << c.format;
    }
}

TEST(SmithGrid, CirclesAndArcsPassThroughTheirPixels) {
    auto g = std::make_unique<GraphicsScreen>();
    drawSmithGrid(*g);
    // The unit circle at its four quarter points; the real axis across.
    for (auto [x, y] : {Pixel{212, 199}, Pixel{212, 9}, Pixel{22, 104}, Pixel{402, 104}}) {
        EXPECT_EQ(readPixel(*g, x, y), 1) << x << "," << y;
    }
    for (int x = 22; x <= 402; x += 19) EXPECT_TRUE(litNear(*g, x, 104)) << "axis at " << x;
    // The top of each resistance circle: centre r/(r+1), radius 1/(r+1).
    struct Top {
        float r;
        int x, y;
    };
    for (const Top& t : {Top{0.2f, 244, 183}, Top{0.5f, 275, 167}, Top{1.0f, 307, 152},
                         Top{2.0f, 339, 136}, Top{5.0f, 370, 120}}) {
        EXPECT_EQ(readPixel(*g, t.x, t.y), 1) << "r = " << t.r;
    }
    // Crossings of a resistance circle and a reactance arc: 50 + j50 (r = x = 1),
    // 25 + j25 (r = x = 0.5), 50 - j50 (r = 1, x = -1).
    for (auto [x, y] : {Pixel{250, 142}, Pixel{174, 142}, Pixel{250, 66}}) {
        EXPECT_TRUE(litNear(*g, x, y)) << x << "," << y;
    }
    // The reactance arcs end on the rim: x = +-2 at 0.6 +- 0.8j, x = 0.2 at -0.923 + 0.385j.
    for (auto [x, y] : {Pixel{326, 180}, Pixel{326, 28}, Pixel{37, 141}}) {
        EXPECT_TRUE(litNear(*g, x, y)) << x << "," << y;
    }
    // A reactance arc stays inside the unit circle: none of x = 0.2's circle (centre 1 + 5j,
    // radius 5) is drawn above the rim's top, where it would run if not clipped.
    EXPECT_EQ(testing::litCount(*g, 0, 0, 639, 7), 0);
    // The labels: the resistance values right of their crossing of the real axis.
    EXPECT_TRUE(rowShows(*g, 151, 106, "0.5"));  // 25 ohms at x 149
    EXPECT_TRUE(rowShows(*g, 214, 106, "1"));    // the centre
    EXPECT_TRUE(rowShows(*g, 341, 106, "5"));    // G = 2/3 at x 339
}

TEST(SmithChart, NothingIsDrawnOutsideTheChartButTextAndMarkers) {
    Chart chart({{100.0f, 20.0f, 5.0f},
                 {150.0f, 10.0f, 80.0f},
                 {200.0f, 50.0f, 0.0f},
                 {250.0f, 400.0f, -300.0f},
                 {300.0f, 35.0f, -5.0f}});
    chart.draw();
    const GraphicsScreen& g = chart.graphics();
    const double tolerance = 1.0 + 1.5 / SMITH_RADIUS_Y;
    int outside = 0;
    for (int y = 0; y < GRAPHICS_HEIGHT; ++y) {
        for (int x = 0; x < GRAPHICS_WIDTH; ++x) {
            if (readPixel(g, x, y) == 0) continue;
            if (y < 8) {
                ADD_FAILURE() << "the question's row is not free at " << x << "," << y;
                continue;
            }
            if (isGlyphPixel(g, x, y)) continue;
            const double u = double(x - SMITH_CENTRE_X) / SMITH_RADIUS_X;
            const double v = double(y - SMITH_CENTRE_Y) / SMITH_RADIUS_Y;
            if (std::sqrt(u * u + v * v) > tolerance) ++outside;
        }
    }
    EXPECT_EQ(outside, 0);
    EXPECT_EQ(chart.screen->mode, GRAPHICS_MODE);
    EXPECT_EQ(chart.screen->cursorColumn, 0);
    EXPECT_EQ(chart.screen->cursorRow, 0);
}

TEST(SmithChart, MarkersStandOnTheFirstLastAndBestMatchedPoints) {
    Chart chart({{100.0f, 20.0f, 5.0f}, {200.0f, 50.0f, 0.0f}, {300.0f, 35.0f, -5.0f}});
    chart.draw();
    const Pixel first = smithPixel(gammaOf({20.0f, 5.0f}));
    const Pixel last = smithPixel(gammaOf({35.0f, -5.0f}));
    struct Case {
        char marker;
        Pixel point;
    };
    for (const Case& c :
         {Case{FIRST_MARKER, first}, Case{LAST_MARKER, last}, Case{BEST_MARKER, Pixel{212, 104}}}) {
        const Pixel at = chart.markerAt(c.marker);
        EXPECT_EQ(at.x, c.point.x - 4) << c.marker;
        EXPECT_EQ(at.y, c.point.y - 4) << c.marker;
        EXPECT_TRUE(testing::cellShows(chart.graphics(), at.x, at.y, c.marker)) << c.marker;
    }
    // The curve joins the points in table order: between the first and the second point.
    const int midX = (first.x + 212) / 2;
    const int midY = (first.y + 104) / 2;
    EXPECT_TRUE(litNear(chart.graphics(), midX, midY));
}

TEST(SmithChart, BestMatchIsTheLowestMagnitudeAndTheFirstOfEquals) {
    // |G| = 1/3, 1/11, 1/9, 1/11.
    Chart chart(
        {{1.0f, 100.0f, 0.0f}, {2.0f, 60.0f, 0.0f}, {3.0f, 40.0f, 0.0f}, {4.0f, 60.0f, 0.0f}});
    EXPECT_EQ(bestMatchedPoint(chart.run, *chart.table), 2);
    chart.run.pointCount = 0;
    EXPECT_EQ(bestMatchedPoint(chart.run, *chart.table), 0);
}

TEST(SmithChart, PointsOutsideTheUnitCircleAreClippedAtTheFieldsEdge) {
    // -100 ohms: G = 3, far right of the chart; -50 ohms: no finite G, far left.
    Chart chart({{100.0f, 50.0f, 0.0f},
                 {200.0f, -100.0f, 0.0f},
                 {300.0f, 50.0f, 0.0f},
                 {400.0f, -50.0f, 0.0f}});
    chart.draw();
    const GraphicsScreen& g = chart.graphics();
    // Along the real axis to both edges of the field, nothing beyond it but text.
    EXPECT_EQ(readPixel(g, 405, 104), 1);
    EXPECT_EQ(readPixel(g, 10, 104), 1);
    for (int y = 0; y < GRAPHICS_HEIGHT; ++y) {
        for (int x = SMITH_FIELD_RIGHT + 1; x < GRAPHICS_WIDTH; ++x) {
            if (readPixel(g, x, y) != 0) {
                EXPECT_TRUE(isGlyphPixel(g, x, y)) << x << "," << y;
            }
        }
    }
    // The last point's marker is held at the left edge of the field.
    const Pixel last = chart.markerAt(LAST_MARKER);
    EXPECT_EQ(last.x, 0);
    EXPECT_EQ(last.y, 100);
}

TEST(SmithChart, EmptyTableDrawsTheEmptyChart) {
    Chart chart({});
    chart.draw();
    EXPECT_EQ(readPixel(chart.graphics(), 212, 199), 1);  // the rim
    for (char marker : {FIRST_MARKER, LAST_MARKER, BEST_MARKER}) {
        EXPECT_EQ(chart.markerAt(marker).x, -1) << marker;
    }
    EXPECT_EQ(chart.textRow(24), "Smith chart, Zo = 50 Ohm");
    EXPECT_EQ(chart.textRow(23), "No points");
}

TEST(SmithText, TitleRangeAndTheThreeMarkedPoints) {
    // Not in frequency order: the range still runs from the lowest to the highest.
    Chart chart({{200.0f, 20.0f, 5.0f}, {100.0f, 50.0f, 0.0f}, {300.0f, 35.0f, -5.0f}});
    const std::string title = "Dipole at the mast";
    std::fill(chart.run.title.begin(), chart.run.title.end(), ' ');
    std::copy(title.begin(), title.end(), chart.run.title.begin());
    chart.run.hasTitle = true;
    chart.draw();
    const std::vector<std::string> expected = {
        "Dipole at the mast",
        "",
        "Smith chart, Zo = 50 Ohm",
        "100 to 300 MHz",
        "3 points",
        "",
        "F First  200 MHz",
        "  20.00 + j5.00 Ohm",
        "  |S11| 0.433  VSWR 2.53",
        "",
        "L Last   300 MHz",
        "  35.00 - j5.00 Ohm",
        "  |S11| 0.186  VSWR 1.46",
        "",
        "B Best match 100 MHz",
        "  50.00 + j0.00 Ohm",
        "  |S11| 0.000  VSWR 1.00",
    };
    for (size_t k = 0; k < expected.size(); ++k) {
        EXPECT_EQ(chart.textRow(24 - int(k)), expected[k]) << "text row " << 24 - int(k);
    }
    EXPECT_TRUE(rowShows(chart.graphics(), SMITH_TEXT_LEFT, 8 * 24, "Dipole"));
}

TEST(SmithText, LongTitleWrapsAndExtremeValuesStayReadable) {
    // A short (|G| 1, no finite VSWR) and a large resistance in GHz; an 80-character title
    // over three rows.
    Chart chart({{1.5f, 0.0f, 0.0f}, {2.25f, 123456.0f, -2000.0f}});
    chart.run.unitLetter = 'G';
    for (size_t k = 0; k < chart.run.title.size(); ++k) {
        chart.run.title[k] = char('a' + k % 26);
    }
    chart.run.hasTitle = true;
    chart.draw();
    EXPECT_EQ(chart.textRow(24), "abcdefghijklmnopqrstuvwxyza");
    EXPECT_EQ(chart.textRow(22), "cdefghijklmnopqrstuvwxyzab");
    EXPECT_EQ(chart.textRow(21), "");
    EXPECT_EQ(chart.textRow(19), "1.5 to 2.25 GHz");
    EXPECT_EQ(chart.textRow(16), "F First  1.5 GHz");
    EXPECT_EQ(chart.textRow(15), "  0.00 + j0.00 Ohm");
    EXPECT_EQ(chart.textRow(14), "  |S11| 1.000  VSWR inf");
    EXPECT_EQ(chart.textRow(11), "  1.23e+05 - j2000 Ohm");
}

// A point of negative resistance reflects more than it receives: its |S11| is above 1 (or
// infinite at -50 ohms) and its standing wave has no finite ratio.
TEST(SmithText, NegativeResistanceHasNoFiniteVswr) {
    Chart chart({{100.0f, -100.0f, 0.0f}, {200.0f, 50.0f, 0.0f}, {300.0f, -50.0f, 0.0f}});
    chart.draw();
    EXPECT_EQ(chart.textRow(19), "  -100.00 + j0.00 Ohm");
    EXPECT_EQ(chart.textRow(18), "  |S11| 3.000  VSWR inf");
    EXPECT_EQ(chart.textRow(15), "  -50.00 + j0.00 Ohm");
    EXPECT_EQ(chart.textRow(14), "  |S11| inf  VSWR inf");
}

// A resistance just below zero keeps its sign where its decimals show nothing else, and so
// does a frequency of minus zero.
TEST(SmithText, AValueJustBelowZeroKeepsItsSign) {
    Chart chart({{-0.0f, -0.001f, -0.001f}, {100.0f, 50.0f, 0.0f}});
    chart.draw();
    EXPECT_EQ(chart.textRow(23), "-0 to 100 MHz");
    EXPECT_EQ(chart.textRow(20), "F First  -0 MHz");
    EXPECT_EQ(chart.textRow(19), "  -0.00 - j0.00 Ohm");
}

}  // namespace
}  // namespace kelmora
