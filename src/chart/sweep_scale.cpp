#include "chart/sweep_scale.hpp"

#include <algorithm>
#include <array>
#include <cmath>

namespace kelmora {
namespace {

inline constexpr double BULK_SHARE = 0.02;  // of the values left out at each end of the bulk
inline constexpr size_t BULK_LEAST = 50;    // fewer values than this are all the bulk
inline constexpr double BULK_REACH = 1.0;   // the bulk's spans beyond it that the axis shows
inline constexpr double PADDING = 0.05;     // of a span, above and below
inline constexpr double LIMIT_ROOM = 1.05;  // a VSWR top above the highest limit, at least
inline constexpr double DATA_ROOM = 1.02;   // and above the highest value it shows
// The tops of a VSWR axis.
inline constexpr std::array<double, 11> VSWR_TOPS = {1.1, 1.2, 1.5, 2.0, 2.5, 3.0,
                                                     4.0, 5.0, 6.0, 8.0, 10.0};

// The smallest and largest of `values` (NaN when there are none).
std::pair<double, double> extremes(std::span<const double> values) {
    double low = INFINITY;
    double high = -INFINITY;
    for (double v : values) {
        if (!std::isfinite(v)) continue;
        low = std::min(low, v);
        high = std::max(high, v);
    }
    return low <= high ? std::pair{low, high} : std::pair{double(NAN), double(NAN)};
}

// The value of rank `rank` among `values` (reordered).
double ranked(std::span<double> values, size_t rank) {
    std::nth_element(values.begin(), values.begin() + long(rank), values.end());
    return values[rank];
}

// The range of the values the axis shows: all of them, or their bulk when they reach beyond it.
std::pair<double, double> shownValues(const AxisData& data) {
    auto [low, high] = extremes(data.values);
    if (!data.bulk || data.values.size() < BULK_LEAST || !std::isfinite(low)) return {low, high};
    const size_t last = data.values.size() - 1;
    const double bulkLow = ranked(data.values, size_t(std::floor(BULK_SHARE * double(last))));
    const double bulkHigh =
        ranked(data.values, size_t(std::ceil((1.0 - BULK_SHARE) * double(last))));
    double span = bulkHigh - bulkLow;
    if (!(span > 0.0)) span = std::max(std::fabs(bulkHigh), 1.0) * 0.1;
    return {std::max(low, bulkLow - BULK_REACH * span),
            std::min(high, bulkHigh + BULK_REACH * span)};
}

// The top of a VSWR axis for values up to `high` and limits up to `limit`.
double vswrTop(double high, double limit) {
    const double needed =
        std::max(std::isfinite(high) ? std::min(high * DATA_ROOM, VSWR_AXIS_TOP) : 2.0,
                 std::isfinite(limit) ? limit * LIMIT_ROOM : 1.0);
    for (double top : VSWR_TOPS) {
        if (top >= needed) return top;
    }
    return roundedOutRange({1.0, needed}).high;
}

}  // namespace

bool isVswrFigure(Figure figure) { return figure == Figure::Vswr || figure == Figure::Vswr50; }

bool scalesToBulk(Figure figure) {
    switch (figure) {
        case Figure::ZMagnitude:
        case Figure::YMagnitude:
        case Figure::Resistance:
        case Figure::Reactance:
        case Figure::Conductance:
        case Figure::Susceptance:
        case Figure::ParallelR:
        case Figure::ParallelC:
        case Figure::SeriesR:
        case Figure::SeriesL:
        case Figure::Q:
        case Figure::SeriesC:
        case Figure::ParallelL:
            return true;
        default:
            return false;
    }
}

AxisRange scaleAxis(const AxisData& data) {
    const auto [low, high] = shownValues(data);
    const auto [limitLow, limitHigh] = extremes(data.limits);
    AxisRange range;
    if (data.vswr) {
        range = {1.0, vswrTop(high, limitHigh)};
    } else {
        const auto [markLow, markHigh] = extremes(data.marks);
        double from = low;
        double to = high;
        // Markers widen an axis scaled to all the values; on one scaled to the bulk they are
        // drawn at its edge like the values beyond it.
        if (!data.bulk) {
            from = std::fmin(from, markLow);
            to = std::fmax(to, markHigh);
        }
        from = std::fmin(from, limitLow);
        to = std::fmax(to, limitHigh);
        range = drawnRange(from, to);
        // Room above and below, so that no value or limit lies on the plot's frame; a range
        // on one side of zero stays there.
        const double pad = PADDING * (range.high - range.low);
        range = {range.low >= 0.0 ? std::max(0.0, range.low - pad) : range.low - pad,
                 range.high <= 0.0 ? std::min(0.0, range.high + pad) : range.high + pad};
        range = roundedOutRange(range);
    }
    if (data.low) range.low = *data.low;
    if (data.high) range.high = *data.high;
    if (!(range.low < range.high)) {
        // A bound asked for beyond the other end: a unit of the bound's size the other way.
        const double unit = std::max(1.0, std::fabs(data.high ? range.high : range.low));
        if (data.high) {
            range.low = range.high - unit;
        } else {
            range.high = range.low + unit;
        }
    }
    return range;
}

}  // namespace kelmora
