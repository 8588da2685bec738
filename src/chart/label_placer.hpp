// Places the short labels of marks (a marker's number, a match solution's number) where they
// cover no other label, no grid or axis label and no mark, within the chart's bounds: beside
// the mark on the right first, then on the left, above, below and at the four corners, then
// the same one step further out, and so on. A label set beyond the first ring gets a leader
// line back to its mark. A label with no free place within reach is not placed: the readout
// still lists it.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "chart/drawing.hpp"
#include "chart/text_boxes.hpp"

namespace kelmora {

// A label as placed: its text and, when it was set aside, the leader from its mark.
struct PlacedLabel {
    TextItem text;
    std::optional<PolylineItem> leader;
};

class LabelPlacer {
public:
    // Labels within `bounds` on `canvas`.
    LabelPlacer(const Canvas& canvas, const Box& bounds) : canvas_(canvas), bounds_(bounds) {}

    // A box labels keep clear of: a label's (kept a little further from), or a mark's.
    void avoid(const Box& box, bool label) { taken_.push_back({box, label}); }
    // The text and the marks among `items` from `from` on, as boxes to keep clear of.
    void avoidItems(const std::vector<DrawItem>& items, size_t from = 0);

    // The place of `text` in `ink` for the mark at `at` of half size `reach`, or nothing when
    // no place within reach is free. The place found is taken.
    std::optional<PlacedLabel> place(Point at, double reach, const std::string& text, Ink ink);

private:
    // Whether `box` lies within the bounds and clear of every box taken.
    bool free(const Box& box) const;
    // The candidate of ring `ring` in direction `direction` (0 to 7).
    TextItem candidate(Point at, double reach, const std::string& text, int ring,
                       int direction) const;

    struct Taken {
        Box box;
        bool label;
    };
    Canvas canvas_;
    Box bounds_;
    std::vector<Taken> taken_;
};

}  // namespace kelmora
