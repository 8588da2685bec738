#include <algorithm>
#include <cmath>

#include "convert/notations.hpp"
#include "plot/plot.hpp"

namespace kelmora {
namespace {

inline constexpr float SCALE_UPPER = 99000.0f;  // scaled magnitudes stay within this
inline constexpr float SCALE_LOWER = 0.1f;      // and at least one reaches this
// Powers of ten whose single-precision value is finite and not zero.
inline constexpr int LOWEST_EXPONENT = -45;
inline constexpr int HIGHEST_EXPONENT = 38;

// The value of data column `column` (1..6) of a point; 0 for any other column.
float columnValue(const TablePoint& point, int column) {
    return column >= 1 && column <= 6 ? point.value[size_t(column)] : 0.0f;
}

// One pass: the frequency range (widening what earlier passes found) and the scaled values
// with their range.
void scalingPass(PlotScaling& scaling, const RunState& run, const PointTable& table) {
    scaling.ymin = 1e12f;
    scaling.ymax = -1e-12f;
    const float factor = float(std::pow(10.0, scaling.scaleExponent));
    const int count = run.pointCount;
    scaling.plottedCount = 0;
    for (int i = 1; i <= count; ++i) {
        const TablePoint& point = table.point[size_t(i)];
        if (!plotted(point, run.plotColumn)) continue;
        if (point.frequency > scaling.xmax) scaling.xmax = point.frequency;
        if (point.frequency < scaling.xmin) scaling.xmin = point.frequency;
        const float value = factor * columnValue(point, run.plotColumn);
        scaling.curveX[size_t(scaling.plottedCount)] = point.frequency;
        scaling.curveY[size_t(scaling.plottedCount)] = value;
        ++scaling.plottedCount;
        if (value > scaling.ymax) scaling.ymax = value;
        if (value < scaling.ymin) scaling.ymin = value;
    }
}

bool columnHasNonZero(const RunState& run, const PointTable& table) {
    const int count = run.pointCount;
    for (int i = 1; i <= count; ++i) {
        const TablePoint& point = table.point[size_t(i)];
        if (plotted(point, run.plotColumn) && columnValue(point, run.plotColumn) != 0.0f) {
            return true;
        }
    }
    return false;
}

}  // namespace

bool plotted(const TablePoint& point, int column) { return !isStandIn(columnValue(point, column)); }

void scalePlotColumn(PlotScaling& scaling, const RunState& run, const PointTable& table) {
    scaling.scaleExponent = 0;
    scaling.xmin = 1e12f;
    scaling.xmax = 0.0f;
    scalingPass(scaling, run, table);
    // A column without a non-zero value has nothing to scale: it keeps the exponent 0.
    if (!columnHasNonZero(run, table)) return;
    int direction = 0;  // -1 while lowering the exponent, +1 while raising it
    for (;;) {
        int wanted = 0;
        if (scaling.ymax > SCALE_UPPER || scaling.ymin < -SCALE_UPPER) {
            wanted = -1;
        } else if (scaling.ymax < SCALE_LOWER && scaling.ymin > -SCALE_LOWER) {
            wanted = 1;
        }
        if (wanted == 0) return;
        if (direction != 0 && wanted != direction) {
            // Only values at the edge of the single-precision range turn back (a product
            // that overflowed or underflowed): the pass before this one stands.
            scaling.scaleExponent = int16_t(scaling.scaleExponent - direction);
            scalingPass(scaling, run, table);
            return;
        }
        const int next = scaling.scaleExponent + wanted;
        if (next < LOWEST_EXPONENT || next > HIGHEST_EXPONENT) return;
        direction = wanted;
        scaling.scaleExponent = int16_t(next);
        scalingPass(scaling, run, table);
    }
}

}  // namespace kelmora
