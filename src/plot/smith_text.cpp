#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <string_view>

#include "platform/font8x8.hpp"
#include "plot/plot_drawing.hpp"
#include "plot/smith_chart.hpp"
#include "plot/smith_points.hpp"
#include "text/number_text.hpp"
#include "text/prompts.hpp"

namespace kelmora {
namespace {

inline constexpr int LIT = 3;
inline constexpr int TITLE_LINES = 3;
inline constexpr int LINE_TEXT = SMITH_TEXT_COLUMNS + 40;  // room for one formatted line
inline constexpr int FREQUENCY_DIGITS = 6;
inline constexpr int LARGE_VALUE_DIGITS = 3;  // of the values too wide for their decimals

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

// The column's numbers keep printf's signs: a resistance just below zero reads "-0.00".

// A frequency as an engineer writes it: up to six significant digits, no trailing zeros.
std::string frequencyText(float value) {
    return significantText(double(value), FREQUENCY_DIGITS, SignificantForm::General,
                           NumberSigns::Printf);
}

// A value too wide for the column with its decimals: three significant digits.
std::string largeValueText(double value) {
    return significantText(value, LARGE_VALUE_DIGITS, SignificantForm::General,
                           NumberSigns::Printf);
}

// Ohms with two decimals while they fit in seven characters, then whole, then exponent.
std::string ohmsText(double value) {
    if (std::fabs(value) < 999.995) return fixedText(value, 2, NumberSigns::Printf);
    if (std::fabs(value) < 99999.5) return fixedText(value, 0, NumberSigns::Printf);
    return largeValueText(value);
}

// A ratio with `decimals` decimals below 999.5, else three significant digits.
std::string ratioText(double value, int decimals) {
    if (std::fabs(value) < 999.5) return fixedText(value, decimals, NumberSigns::Printf);
    return largeValueText(value);
}

// The three lines of one marked point: marker, name and frequency; R + jX; |S11| and VSWR.
void pointLines(TextColumn& column, const RunState& run, const PointTable& table, int i,
                const char* heading, char marker) {
    char line[LINE_TEXT];
    const std::string frequency = frequencyText(table.point[size_t(i)].frequency);
    std::snprintf(line, sizeof line, heading, marker, frequency.c_str(), run.unitLetter);
    column.line(line);

    // The precise values: a point of negative resistance shows it, and its |S11| above 1.
    const Complex z = pointImpedancePrecise(run, table, i);
    const std::string r = ohmsText(z.real());
    const std::string x = ohmsText(std::fabs(z.imag()));
    std::snprintf(line, sizeof line, SMITH_IMPEDANCE, r.c_str(), z.imag() < 0.0 ? '-' : '+',
                  x.c_str());
    column.line(line);

    const Reflection g = pointReflection(run, table, i);
    const double magnitude = std::hypot(g.re, g.im);
    const std::string m = ratioText(magnitude, 3);
    // A point that reflects all or more has no finite VSWR.
    const std::string s = magnitude >= 1.0 ? std::string(SMITH_INFINITE_VSWR)
                                           : ratioText(vswrOfMagnitude(magnitude), 2);
    std::snprintf(line, sizeof line, SMITH_MATCH, m.c_str(), s.c_str());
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
    char line[LINE_TEXT];
    // The range from the lowest to the highest frequency, whatever the table's order.
    float lowest = table.point[1].frequency;
    float highest = lowest;
    for (int i = 2; i <= count; ++i) {
        lowest = std::min(lowest, table.point[size_t(i)].frequency);
        highest = std::max(highest, table.point[size_t(i)].frequency);
    }
    const std::string first = frequencyText(lowest);
    const std::string last = frequencyText(highest);
    if (count == 1) {
        std::snprintf(line, sizeof line, SMITH_ONE_POINT, first.c_str(), run.unitLetter);
        column.line(line);
    } else {
        std::snprintf(line, sizeof line, SMITH_RANGE, first.c_str(), last.c_str(), run.unitLetter);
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
