// The display list of a chart: the primitives (lines, arcs, filled boxes, point marks and
// text) in the device units of one canvas, each with the ink of its role, and the readout
// and frame that go with them. Built once from the data by the chart builders, rendered by
// the Cairo renderer (pixels) and the terminal renderer (braille dots and characters).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "chart/chart_input.hpp"
#include "chart/ticks.hpp"

namespace kelmora {

// What a canvas is, in its own device units (pixels, or the dots of a terminal).
struct Canvas {
    double width = 0.0;
    double height = 0.0;
    double fontSize = 0.0;    // the nominal text size
    double charWidth = 0.0;   // the advance of one character (an estimate for a picture)
    double lineHeight = 0.0;  // from one line of text to the next
    double traceWidth = 0.0;
    double gridWidth = 0.0;
    double frameWidth = 0.0;
    double markSize = 0.0;  // the half size of a point mark
    double gridDash = 0.0;  // the drawn length of a dotted grid line; 0 for a solid one
    double gridGap = 0.0;
    double dash = 0.0;  // a dashed line's dashes and gaps
    double dashGap = 0.0;
    bool textCells = false;  // text sits on a grid of character cells (the terminal)
};

// The canvas of a chart file of widthPx by heightPx pixels: text 14 px high, traces 2 px
// wide and the grid 1 px at 1200 by 900, in proportion otherwise.
Canvas pictureCanvas(int widthPx, int heightPx);

// The canvas of a terminal of `columns` by `lines` character cells, each 2 by 4 dots.
Canvas terminalCanvas(int columns, int lines);

// What a primitive is drawn as; each renderer has its colours for these.
enum class InkRole : uint8_t {
    Grid,            // the impedance grid, and the grid of a sweep chart
    AdmittanceGrid,  // the mirrored grid
    Frame,           // the rim of the Smith chart, the axes of a sweep chart
    Band,            // the shading of a check band
    Limit,           // VSWR circles and limit lines
    Label,           // grid and axis labels
    Text,            // the readout and titles
    Match,           // match paths
    Trace,           // a trace, `index` its number
    Marker,          // a point mark on a trace, `index` the trace's number
};

struct Ink {
    InkRole role = InkRole::Text;
    uint8_t index = 0;
    bool operator==(const Ink&) const = default;
};

struct Point {
    double x = 0.0;
    double y = 0.0;  // downwards
};

// How a line is stroked: `dash` on, `gap` off along it when dash > 0.
struct Stroke {
    Ink ink;
    double width = 1.0;
    double dash = 0.0;
    double gap = 0.0;
};

// Straight lines joining the points in order.
struct PolylineItem {
    std::vector<Point> points;
    Stroke stroke;
};

// The part of a circle from startAngle to endAngle (radians, startAngle <= endAngle), the
// angle measured from the +x direction towards +y (clockwise on the screen).
struct ArcItem {
    Point centre;
    double radius = 0.0;
    double startAngle = 0.0;
    double endAngle = 0.0;
    Stroke stroke;
};

// A filled box.
struct BoxItem {
    double left = 0.0;
    double top = 0.0;
    double width = 0.0;
    double height = 0.0;
    Ink ink;
};

enum class MarkShape : uint8_t { Ring, Square, Diamond };

// A mark on a point, `size` its half size.
struct MarkItem {
    Point at;
    MarkShape shape = MarkShape::Ring;
    double size = 0.0;
    Ink ink;
};

enum class TextAlign : uint8_t { Left, Centre, Right };

// A line of text whose middle height is at `at.y`, aligned at `at.x`.
struct TextItem {
    Point at;
    std::string text;
    TextAlign align = TextAlign::Left;
    Ink ink;
};

using DrawItem = std::variant<PolylineItem, ArcItem, BoxItem, MarkItem, TextItem>;

// Places the labels of marks so that none covers another and each reads as its own mark's.
// A label goes above its mark, or below it when the nearest other mark close by lies above;
// when its box (its characters' estimated width, a line high) would overlap a label placed
// before, it moves a line further down or up, the nearest free place first, and stays where
// it was wanted when no place within a few lines is free.
class LabelPlacer {
public:
    explicit LabelPlacer(const Canvas& canvas) : canvas_(canvas) {}
    // A mark that labels are to keep clear of: every mark, before any label is placed.
    void addMark(Point at) { marks_.push_back(at); }
    // The place of a left-aligned label of `text` for the mark at `mark`, with its middle
    // height at `above` or at `below`.
    Point place(Point mark, Point above, Point below, std::string_view text);

private:
    struct Box {
        double left, top, right, bottom;
    };
    Box boxAt(Point at, std::string_view text) const;
    bool free(const Box& box) const;

    Canvas canvas_;
    std::vector<Point> marks_;
    std::vector<Box> placed_;
};

// One line of the readout, in the ink it is written in.
struct TextLine {
    std::string text;
    Ink ink;
};

// Where the Smith chart's plane lies: the centre, the pixels of a unit of reflection and the
// largest |G| the chart shows.
struct SmithFrame {
    Point centre;
    double unitRadius = 0.0;
    double extent = 1.0;
};

// Where a sweep chart's plot lies and what its axes span; `right` is meaningful when
// hasRightAxis.
struct SweepFrame {
    double left = 0.0;
    double top = 0.0;
    double width = 0.0;
    double height = 0.0;
    AxisRange frequencyHz;
    bool logarithmic = false;
    AxisRange leftAxis;
    AxisRange rightAxis;
    bool hasRightAxis = false;
};

// A chart ready to render: its canvas, its primitives in drawing order, its readout lines
// (also placed among the items) and the frame of its kind.
struct Drawing {
    Canvas canvas;
    ChartKind kind = ChartKind::Smith;
    std::vector<DrawItem> items;
    std::vector<TextLine> readout;
    SmithFrame smith;
    SweepFrame sweep;
};

}  // namespace kelmora
