/*
 * Maps marker kinds to symbols and words, symbols to terminal characters, and sorts a chart's
 * markers into the order they are numbered in. The mappings are plain switches without state. The
 * order is a list of indices into the input's markers, which stay unmoved, so a marker's number is
 * its position in that list plus one.
 */
#include "chart/markers.hpp"

#include <algorithm>
#include <cmath>

namespace kelmora {

MarkShape markerShape(MarkerKind kind) {
    switch (kind) {
        case MarkerKind::First:
            return MarkShape::Ring;
        case MarkerKind::Last:
            return MarkShape::Square;
        case MarkerKind::MinVswr:
            return MarkShape::TriangleDown;
        case MarkerKind::Resonance:
            return MarkShape::Diamond;
        case MarkerKind::At:
            return MarkShape::Plus;
        case MarkerKind::Match:
            return MarkShape::Cross;
        case MarkerKind::Step:
            // No resonance is marked beside the steps of a line: the diamond is free there.
            return MarkShape::Diamond;
    }
    // Reached only by a value outside the enumerators, as each case above returns.
    return MarkShape::Ring;
}

std::string_view markerKindWord(MarkerKind kind) {
    switch (kind) {
        case MarkerKind::First:
            return "first";
        case MarkerKind::Last:
            return "last";
        case MarkerKind::MinVswr:
            return "min VSWR";
        case MarkerKind::Resonance:
            return "resonance";
        case MarkerKind::At:
            return "at";
        case MarkerKind::Match:
            return "match";
        case MarkerKind::Step:
            return "step";
    }
    return "";
}

std::string markerEntryWord(const ChartMarker& marker) {
    // A resonance without a detail goes on to the general word, "resonance".
    if (marker.kind == MarkerKind::Resonance && !marker.detail.empty()) return marker.detail;
    if (marker.kind == MarkerKind::MinVswr) return "min";
    return std::string(markerKindWord(marker.kind));
}

char markSymbol(MarkShape shape) {
    switch (shape) {
        case MarkShape::Ring:
            return 'o';
        case MarkShape::Square:
            return '@';
        case MarkShape::Diamond:
            return '*';
        case MarkShape::TriangleDown:
            return 'v';
        case MarkShape::TriangleUp:
            return '!';
        case MarkShape::Plus:
            return '+';
        case MarkShape::Cross:
            return 'x';
    }
    return 'o';
}

std::vector<size_t> markerOrder(const ChartInput& input) {
    std::vector<size_t> order;
    for (size_t i = 0; i < input.markers.size(); ++i) {
        // A marker naming a trace the input does not have is dropped here, so the result can be
        // shorter than input.markers.
        if (input.markers[i].trace < input.traces.size()) order.push_back(i);
    }
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
        const ChartMarker& ma = input.markers[a];
        const ChartMarker& mb = input.markers[b];
        if (ma.trace != mb.trace) return ma.trace < mb.trace;
        // The first point before anything at its frequency, the last after.
        const auto rank = [](const ChartMarker& m) {
            return m.kind == MarkerKind::First ? 0 : m.kind == MarkerKind::Last ? 2 : 1;
        };
        // A frequency without a value after every other.
        const auto key = [](double hertz) { return std::isnan(hertz) ? INFINITY : hertz; };
        // NaN compares false with every number, which would break the strict ordering
        // std::stable_sort requires. As infinity it sorts last, and two such markers tie and go on
        // to the rank.
        const double fa = key(ma.point.frequencyHz);
        const double fb = key(mb.point.frequencyHz);
        if (fa != fb) return fa < fb;
        // For a first, a resonance and a last marker at one frequency of one trace the ranks are
        // 0, 1 and 2; equal ranks keep their order in input.markers.
        return rank(ma) < rank(mb);
    });
    return order;
}

}  // namespace kelmora
