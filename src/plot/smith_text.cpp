#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string_view>

#include "platform/font8x8.hpp"
#include "plot/plot_drawing.hpp"
#include "plot/smith_chart.hpp"
#include "plot/smith_points.hpp"
#include "text/prompts.hpp"

namespace kelmora {
namespace {

inline constexpr int LIT = 3;
inline constexpr int TITLE_LINES = 3;
inline constexpr int NUMBER_TEXT = 24;                     // room for one formatted number
inline constexpr int LINE_TEXT = SMITH_TEXT_COLUMNS + 40;  // room for one formatted line

// Text rows of the column, from the top row of the screen down.
struct TextColumn {
    GraphicsScreen& screen;
    int row = TEXT_ROWS - 1;

    void line(std::string_view text) {
        if (row < 1) return;  // the bottom row belongs to the question
        drawTextAt(screen, SMITH_TEXT_COLUMNS, text, LIT, SMITH_TEXT_LEFT, row * GLYPH_SIZE, 0);
        --row;
    }
    void skip() { --row; }
};

// A frequency as an engineer writes it: up to six significant digits, no trailing zeros.
void formatFrequency(char (&out)[NUMBER_TEXT], float value) {
    std::snprintf(out, sizeof out, "%.6g", double(value));
}

// Ohms with two decimals while they fit in seven characters, then whole, then exponent.
void formatOhms(char (&out)[NUMBER_TEXT], double value) {
    const double v = value;
    if (std::fabs(v) < 999.995) {
        std::snprintf(out, sizeof out, "%.2f", v);
    } else if (std::fabs(v) < 99999.5) {
        std::snprintf(out, sizeof out, "%.0f", v);
    } else {
        std::snprintf(out, sizeof out, "%.3g", v);
    }
}

void formatRatio(char (&out)[NUMBER_TEXT], double value, int decimals) {
    if (std::fabs(value) < 999.5) {
        std::snprintf(out, sizeof out, "%.*f", decimals, double(value));
    } else {
        std::snprintf(out, sizeof out, "%.3g", double(value));
    }
}

// The three lines of one marked point: marker, name and frequency; R + jX; |S11| and VSWR.
void pointLines(TextColumn& column, const RunState& run, const PointTable& table, int i,
                const char* heading, char marker) {
    char frequency[NUMBER_TEXT];
    char line[LINE_TEXT];
    formatFrequency(frequency, table.point[size_t(i)].frequency);
    std::snprintf(line, sizeof line, heading, marker, frequency, run.unitLetter);
    column.line(line);

    // The precise values: a point of negative resistance shows it, and its |S11| above 1.
    const Complex z = pointImpedancePrecise(run, table, i);
    char r[NUMBER_TEXT];
    char x[NUMBER_TEXT];
    formatOhms(r, z.real());
    formatOhms(x, std::fabs(z.imag()));
    std::snprintf(line, sizeof line, SMITH_IMPEDANCE, r, z.imag() < 0.0 ? '-' : '+', x);
    column.line(line);

    const Reflection g = pointReflection(run, table, i);
    const double magnitude = std::hypot(g.re, g.im);
    char m[NUMBER_TEXT];
    char s[NUMBER_TEXT];
    formatRatio(m, magnitude, 3);
    // A point that reflects all or more has no finite VSWR.
    const double vswr = vswrOfMagnitude(magnitude);
    if (magnitude >= 1.0) {
        std::snprintf(s, sizeof s, "%.*s", int(SMITH_INFINITE_VSWR.size()),
                      SMITH_INFINITE_VSWR.data());
    } else {
        formatRatio(s, vswr, 2);
    }
    std::snprintf(line, sizeof line, SMITH_MATCH, m, s);
    column.line(line);
}

}  // namespace

void drawSmithText(GraphicsScreen& screen, const RunState& run, const PointTable& table, int best) {
    TextColumn column{screen};
    if (run.hasTitle) {
        const std::string_view title(run.title.data(), run.title.size());
        for (int k = 0; k < TITLE_LINES; ++k) {
            const size_t from = size_t(k * SMITH_TEXT_COLUMNS);
            if (from >= title.size()) break;
            std::string_view part = title.substr(from, SMITH_TEXT_COLUMNS);
            const size_t last = part.find_last_not_of(' ');
            if (last == std::string_view::npos) continue;
            column.line(part.substr(0, last + 1));
        }
        column.skip();
    }
    column.line(SMITH_HEADING);

    const int count = run.pointCount;
    if (count == 0) {
        column.line(SMITH_NO_POINTS);
        return;
    }
    char first[NUMBER_TEXT];
    char last[NUMBER_TEXT];
    char line[LINE_TEXT];
    // The range from the lowest to the highest frequency, whatever the table's order.
    float lowest = table.point[1].frequency;
    float highest = lowest;
    for (int i = 2; i <= count; ++i) {
        lowest = std::min(lowest, table.point[size_t(i)].frequency);
        highest = std::max(highest, table.point[size_t(i)].frequency);
    }
    formatFrequency(first, lowest);
    formatFrequency(last, highest);
    if (count == 1) {
        std::snprintf(line, sizeof line, SMITH_ONE_POINT, first, run.unitLetter);
        column.line(line);
    } else {
        std::snprintf(line, sizeof line, SMITH_RANGE, first, last, run.unitLetter);
        column.line(line);
        std::snprintf(line, sizeof line, SMITH_POINT_COUNT, count);
        column.line(line);
    }
    column.skip();
    pointLines(column, run, table, 1, SMITH_FIRST, FIRST_MARKER);
    column.skip();
    pointLines(column, run, table, count, SMITH_LAST, LAST_MARKER);
    column.skip();
    pointLines(column, run, table, best, SMITH_BEST, BEST_MARKER);
}

}  // namespace kelmora
