#include "chart/text_boxes.hpp"

#include <array>
#include <cmath>

#include "platform/terminal_glyphs.hpp"

namespace kelmora {
namespace {

// The advances of DejaVu Sans's printable ASCII characters (32 to 126), in its units of 2048
// to the em, as its horizontal metrics give them.
inline constexpr std::array<int, 95> ASCII_ADVANCES = {
    651,  821,  942,  1716, 1303, 1946, 1597, 563,  799,  799,  1024, 1716, 651,  739,  651,  690,
    1303, 1303, 1303, 1303, 1303, 1303, 1303, 1303, 1303, 1303, 690,  690,  1716, 1716, 1716, 1087,
    2048, 1401, 1405, 1430, 1577, 1294, 1178, 1587, 1540, 604,  604,  1343, 1141, 1767, 1532, 1612,
    1235, 1612, 1423, 1300, 1251, 1499, 1401, 2025, 1403, 1251, 1403, 799,  690,  799,  1716, 1024,
    1024, 1255, 1300, 1126, 1300, 1260, 721,  1300, 1298, 569,  569,  1186, 569,  1995, 1298, 1253,
    1300, 1300, 842,  1067, 803,  1298, 1212, 1675, 1212, 1212, 1075, 1303, 690,  1303, 1716};
inline constexpr double UNITS_PER_EM = 2048.0;
// Any other character: as wide as the widest of the letters above, so that a box is never
// too small.
inline constexpr int OTHER_ADVANCE = 2048;
// The letters' height about the middle of the line: DejaVu Sans's ascent (0.93 em) and
// descent (0.24 em) around the baseline that the renderer puts 0.35 em below the middle.
inline constexpr double HALF_LETTER_HEIGHT = 0.6;
inline constexpr double CELL_SLACK = 1e-6;   // canvas rounding at a cell's edge
inline constexpr double MARK_OUTLINE = 1.0;  // pixels of a mark's outline beyond its size

}  // namespace

Box regionBox(const Region& region) {
    return {region.left, region.top, region.left + region.width, region.top + region.height};
}

size_t characterCount(std::string_view text) {
    size_t count = 0;
    for (char c : text) count += (static_cast<unsigned char>(c) & 0xC0) != 0x80 ? 1 : 0;
    return count;
}

double textWidth(const Canvas& canvas, std::string_view text) {
    if (canvas.textCells) return double(characterCount(text)) * canvas.charWidth;
    long units = 0;
    for (char c : text) {
        const unsigned char byte = static_cast<unsigned char>(c);
        if (byte >= 32 && byte < 127) {
            units += ASCII_ADVANCES[byte - 32];
        } else if ((byte & 0xC0) != 0x80) {
            units += OTHER_ADVANCE;
        }
    }
    return double(units) / UNITS_PER_EM * canvas.fontSize;
}

TextCells textCells(const TextItem& item) {
    const double length = double(characterCount(item.text));
    const double cell = item.at.x / CELL_DOTS_ACROSS;
    double start = cell;
    if (item.align == TextAlign::Centre) start = std::floor(cell - 0.5 * length + 0.5);
    if (item.align == TextAlign::Right) start = cell - length;
    return {long(std::floor(start + CELL_SLACK)),
            long(std::floor(item.at.y / CELL_DOTS_DOWN + CELL_SLACK))};
}

Box textBox(const Canvas& canvas, const TextItem& item) {
    if (canvas.textCells) {
        const TextCells cells = textCells(item);
        const double left = double(cells.column) * CELL_DOTS_ACROSS;
        const double top = double(cells.line) * CELL_DOTS_DOWN;
        return {left, top, left + double(characterCount(item.text)) * CELL_DOTS_ACROSS,
                top + CELL_DOTS_DOWN};
    }
    const double width = textWidth(canvas, item.text);
    double left = item.at.x;
    if (item.align == TextAlign::Centre) left -= 0.5 * width;
    if (item.align == TextAlign::Right) left -= width;
    const double half = HALF_LETTER_HEIGHT * canvas.fontSize;
    return {left, item.at.y - half, left + width, item.at.y + half};
}

Box markBox(const Canvas& canvas, const MarkItem& item) {
    if (canvas.textCells) {
        const double left = std::floor(item.at.x / CELL_DOTS_ACROSS) * CELL_DOTS_ACROSS;
        const double top = std::floor(item.at.y / CELL_DOTS_DOWN) * CELL_DOTS_DOWN;
        return {left, top, left + CELL_DOTS_ACROSS, top + CELL_DOTS_DOWN};
    }
    const double reach = 1.25 * item.size + MARK_OUTLINE;
    return {item.at.x - reach, item.at.y - reach, item.at.x + reach, item.at.y + reach};
}

}  // namespace kelmora
