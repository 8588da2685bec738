// The display list of a chart: the primitives (lines, arcs, filled boxes, point marks and
// text) in the device units of one canvas, each with the ink of its role, and the readout
// and frame that go with them. Built once from the data by the chart builders, rendered by
// the Cairo renderer (pixels) and the terminal renderer (braille dots and characters).
#pragma once

#include <cstdint>
#include <string>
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
    Band,            // the shading of a check band that passes
    FailedBand,      // the shading of a check band that fails
    Limit,           // VSWR circles and limit lines
    Label,           // grid and axis labels
    Text,            // the readout and titles
    Leader,          // a line from a marker to its label set aside
    Pass,            // a passing check's word and worst point
    Fail,            // a failing check's word and worst point
    Match,           // a match path of trace `index`, solution `variant` (from 1)
    Trace,           // a trace, `index` its number
    Marker,          // a point mark on a trace, `index` the trace's number
};

struct Ink {
    InkRole role = InkRole::Text;
    uint8_t index = 0;
    uint8_t variant = 0;
    bool operator==(const Ink&) const = default;
};

struct Point {
    double x = 0.0;
    double y = 0.0;  // downwards
};

// A rectangle of the canvas.
struct Region {
    double left = 0.0;
    double top = 0.0;
    double width = 0.0;
    double height = 0.0;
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

// The symbols of marks: each kind of marker has its own (chart/markers.hpp).
enum class MarkShape : uint8_t { Ring, Square, Diamond, TriangleDown, TriangleUp, Plus, Cross };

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

// What a readout span shows before its text: nothing, a short sample of a line, a mark, or a
// patch of a band's colour.
enum class SwatchKind : uint8_t { None, Line, Mark, Patch };

struct Swatch {
    SwatchKind kind = SwatchKind::None;
    Stroke stroke;                      // of a line
    MarkShape shape = MarkShape::Ring;  // of a mark
    Ink ink;                            // of a mark or a patch
};

// A piece of a readout line: its swatch, then its text in its ink.
struct TextSpan {
    Swatch swatch;
    std::string text;
    Ink ink;
};

// One line of the readout: its spans in order.
struct TextLine {
    std::vector<TextSpan> spans;
    // The spans' texts joined.
    std::string text() const;
};

// A line of one span of `text` in `ink`, with `swatch` before it.
TextLine textLine(std::string text, Ink ink = {}, Swatch swatch = {});

// Where the Smith chart's plane lies: the centre, the pixels of a unit of reflection and the
// largest |G| the chart shows. The disc (of radius extent * unitRadius) has the same place
// and size on any chart of the same canvas and options.
struct SmithFrame {
    Point centre;
    double unitRadius = 0.0;
    double extent = 1.0;
    // The radius of the disc drawn, the rim or the edge of a chart extended beyond it.
    double discRadius() const { return unitRadius * extent; }
};

// Where a sweep chart's plot lies and what its axes span: the x axis in the unit of its
// quantity (hertz for frequency); the right axis meaningful when hasRightAxis.
struct SweepFrame {
    double left = 0.0;
    double top = 0.0;
    double width = 0.0;
    double height = 0.0;
    AxisRange x;
    bool logarithmic = false;
    AxisRange leftAxis;
    AxisRange rightAxis;
    bool hasRightAxis = false;
};

// A chart ready to render: its canvas, its primitives in drawing order, its readout lines
// as shown (also placed among the items), the regions of its title, chart and readout
// panel, and the frame of its kind.
struct Drawing {
    Canvas canvas;
    ChartKind kind = ChartKind::Smith;
    std::vector<DrawItem> items;
    std::vector<TextLine> readout;
    size_t entriesLeftOut = 0;  // readout entries that did not fit the panel
    Region title;
    Region chart;
    Region panel;
    bool panelBeside = false;
    SmithFrame smith;
    SweepFrame sweep;
};

}  // namespace kelmora
