/*
 * Builds the strokes that charts and legends share from the canvas's widths and dash lengths.
 * Traces and match solutions differ in ink, and within a trace the dashes tell figures or
 * solutions apart.
 */
#include "chart/styles.hpp"

#include <algorithm>
#include <array>
#include <cmath>

namespace kelmora {
namespace {

// The dashes and gaps of the solutions, in the canvas's dashes and gaps.
struct Pattern {
    double dash;
    double gap;
};
inline constexpr std::array<Pattern, 4> SOLUTION_PATTERNS = {
    {{1.0, 1.0}, {0.25, 0.8}, {2.0, 1.0}, {0.5, 0.6}}};

}  // namespace

Stroke traceStroke(const Canvas& canvas, size_t trace, size_t figure) {
    Stroke stroke{Ink{InkRole::Trace, uint8_t(trace)}, canvas.traceWidth};
    if (figure == 1) {
        stroke.dash = canvas.dash;
        stroke.gap = canvas.dashGap;
    }
    return stroke;
}

Stroke matchStroke(const Canvas& canvas, size_t trace, int solution, size_t figure) {
    // Solutions below 1 count as 1, and the patterns repeat after the fourth, so solution 5 is
    // dashed like solution 1.
    const Pattern& pattern =
        SOLUTION_PATTERNS[size_t(std::max(solution, 1) - 1) % SOLUTION_PATTERNS.size()];
    const double width = canvas.traceWidth * (figure == 0 ? 1.0 : 0.6);
    // On a terminal every dash and gap is whole dots.
    const auto length = [&canvas](double value) {
        // The floor of 1 keeps a short dash or gap from rounding to zero.
        return canvas.textCells ? std::max(1.0, std::round(value)) : value;
    };
    return {Ink{InkRole::Match, uint8_t(trace), uint8_t(std::max(solution, 1))},
            canvas.textCells ? 1.0 : width, length(pattern.dash * canvas.dash),
            length(pattern.gap * canvas.dashGap)};
}

Stroke figureKeyStroke(const Canvas& canvas, size_t figure) {
    // Trace 0 only supplies the width and dashes, as its ink is replaced.
    Stroke stroke = traceStroke(canvas, 0, figure);
    stroke.ink = Ink{InkRole::Text, 0};
    return stroke;
}

}  // namespace kelmora
