#include "chart/label_placer.hpp"

#include <algorithm>
#include <cmath>

#include "platform/terminal_glyphs.hpp"

namespace kelmora {
namespace {

inline constexpr int PICTURE_RINGS = 7;     // the rings tried on a picture
inline constexpr int TERMINAL_RINGS = 5;    // on a terminal, a cell further each
inline constexpr int DIRECTIONS = 8;        // right, left, above, below, then the corners
inline constexpr double GAP_CHARS = 0.3;    // between a mark and its label, on a picture
inline constexpr double LABEL_ROOM = 0.2;   // font sizes kept clear beside a label
inline constexpr double MARK_REACH = 1.25;  // a symbol's reach, in its half sizes

// Where each direction puts the label: -1, 0 or +1 across and down, and how it aligns.
struct Direction {
    int across;
    int down;
    TextAlign align;
};
inline constexpr Direction DIRECTION_TABLE[DIRECTIONS] = {
    {1, 0, TextAlign::Left},   {-1, 0, TextAlign::Right}, {0, -1, TextAlign::Centre},
    {0, 1, TextAlign::Centre}, {1, -1, TextAlign::Left},  {-1, -1, TextAlign::Right},
    {1, 1, TextAlign::Left},   {-1, 1, TextAlign::Right}};

// The point of `box` nearest to `p`.
Point nearestOf(const Box& box, Point p) {
    return {std::clamp(p.x, box.left, box.right), std::clamp(p.y, box.top, box.bottom)};
}

}  // namespace

void LabelPlacer::avoidItems(const std::vector<DrawItem>& items, size_t from) {
    for (size_t i = from; i < items.size(); ++i) {
        if (const auto* text = std::get_if<TextItem>(&items[i])) {
            avoid(textBox(canvas_, *text), true);
        } else if (const auto* mark = std::get_if<MarkItem>(&items[i])) {
            avoid(markBox(canvas_, *mark), false);
        }
    }
}

bool LabelPlacer::free(const Box& box) const {
    if (!bounds_.contains(box)) return false;
    // A little room around the label, so that neighbouring labels do not run together (a
    // cell between them on a terminal).
    const double room = canvas_.textCells ? 1.0 : LABEL_ROOM * canvas_.fontSize;
    const Box padded{box.left - room, box.top, box.right + room, box.bottom};
    return std::none_of(taken_.begin(), taken_.end(), [&](const Taken& other) {
        return (other.label ? padded : box).overlaps(other.box);
    });
}

TextItem LabelPlacer::candidate(Point at, double reach, const std::string& text, int ring,
                                int direction) const {
    const Direction& d = DIRECTION_TABLE[direction];
    if (canvas_.textCells) {
        // In whole cells from the mark's cell: beside it, or on the lines above and below.
        const long column = long(std::floor(at.x / CELL_DOTS_ACROSS));
        const long line = long(std::floor(at.y / CELL_DOTS_DOWN));
        const long length = long(characterCount(text));
        long start = column - length / 2;
        if (d.across > 0) start = column + 1 + ring;
        if (d.across < 0) start = column - ring - length;
        const long row = line + d.down * (1 + ring);
        return {{double(start) * CELL_DOTS_ACROSS, (double(row) + 0.5) * CELL_DOTS_DOWN},
                text,
                TextAlign::Left,
                {}};
    }
    // Clear of the mark's symbol (which reaches a little beyond its half size) and outline.
    const double clear = MARK_REACH * reach + 1.0;
    const double across = clear + GAP_CHARS * canvas_.charWidth + ring * canvas_.lineHeight;
    const double down = clear + 0.6 * canvas_.fontSize + ring * 0.8 * canvas_.lineHeight;
    return {{at.x + d.across * across, at.y + d.down * down}, text, d.align, {}};
}

std::optional<PlacedLabel> LabelPlacer::place(Point at, double reach, const std::string& text,
                                              Ink ink) {
    const int rings = canvas_.textCells ? TERMINAL_RINGS : PICTURE_RINGS;
    for (int ring = 0; ring < rings; ++ring) {
        for (int direction = 0; direction < DIRECTIONS; ++direction) {
            TextItem item = candidate(at, reach, text, ring, direction);
            const Box box = textBox(canvas_, item);
            if (!free(box)) continue;
            taken_.push_back({box, true});
            item.ink = ink;
            PlacedLabel placed{std::move(item), std::nullopt};
            if (ring > 0) {
                const Point to = nearestOf(box, at);
                const double length = std::hypot(to.x - at.x, to.y - at.y);
                if (length > reach) {
                    const Point from{at.x + (to.x - at.x) * reach / length,
                                     at.y + (to.y - at.y) * reach / length};
                    placed.leader =
                        PolylineItem{{from, to}, {Ink{InkRole::Leader, 0}, canvas_.gridWidth}};
                }
            }
            return placed;
        }
    }
    return std::nullopt;
}

}  // namespace kelmora
