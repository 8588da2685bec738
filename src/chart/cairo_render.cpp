#include "chart/cairo_render.hpp"

#include <cairo-pdf.h>
#include <cairo-svg.h>
#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <numbers>

#include "chart/cairo_font.hpp"
#include "chart/palette.hpp"

namespace kelmora {
namespace {

inline constexpr std::string_view SVG_ID_STEM = "surface";
inline constexpr double MARK_OUTLINE = 1.0;  // pixels around a mark
inline constexpr size_t STROKE_PIECE = 64;   // segments stroked at once

// Sets the colour of `ink` as the source.
void setInk(cairo_t* cr, Ink ink) {
    const Rgb rgb = inkRgb(ink);
    cairo_set_source_rgb(cr, rgb.red / 255.0, rgb.green / 255.0, rgb.blue / 255.0);
}

// Sets the colour, width and dashes of `stroke`.
void setStroke(cairo_t* cr, const Stroke& stroke) {
    setInk(cr, stroke.ink);
    cairo_set_line_width(cr, stroke.width);
    if (stroke.dash > 0.0) {
        const double dashes[2] = {stroke.dash, stroke.gap};
        cairo_set_dash(cr, dashes, 2, 0.0);
    } else {
        cairo_set_dash(cr, nullptr, 0, 0.0);
    }
}

// Strokes the lines of `item`; a single point becomes a dot.
void drawPolyline(cairo_t* cr, const PolylineItem& item) {
    if (item.points.empty()) return;
    setStroke(cr, item.stroke);
    if (item.points.size() == 1) {
        // An isolated point: a dot as wide as the line.
        cairo_new_path(cr);
        cairo_arc(cr, item.points[0].x, item.points[0].y, 0.5 * item.stroke.width, 0.0,
                  2.0 * std::numbers::pi);
        cairo_fill(cr);
        return;
    }
    // In pieces of a few dozen segments: one stroke of a long path that crosses itself again
    // and again (a dense trace on the Smith chart) makes a polygon whose every scan line
    // holds thousands of edges; pieces keep each one small. They meet at a shared point.
    for (size_t start = 0; start + 1 < item.points.size(); start += STROKE_PIECE) {
        const size_t end = std::min(item.points.size(), start + STROKE_PIECE + 1);
        cairo_move_to(cr, item.points[start].x, item.points[start].y);
        for (size_t i = start + 1; i < end; ++i) {
            cairo_line_to(cr, item.points[i].x, item.points[i].y);
        }
        cairo_stroke(cr);
    }
}

// Strokes the arc of `item`.
void drawArc(cairo_t* cr, const ArcItem& item) {
    setStroke(cr, item.stroke);
    cairo_new_path(cr);
    cairo_arc(cr, item.centre.x, item.centre.y, item.radius, item.startAngle, item.endAngle);
    cairo_stroke(cr);
}

// Fills the box of `item`.
void drawBox(cairo_t* cr, const BoxItem& item) {
    setInk(cr, item.ink);
    cairo_rectangle(cr, item.left, item.top, item.width, item.height);
    cairo_fill(cr);
}

// A ring is drawn round the point, leaving it seen; a plus and a cross are stroked; the
// other symbols are filled and outlined.
void drawMark(cairo_t* cr, const MarkItem& item) {
    const double s = item.size;
    const double x = item.at.x;
    const double y = item.at.y;
    cairo_new_path(cr);
    cairo_set_dash(cr, nullptr, 0, 0.0);
    switch (item.shape) {
        case MarkShape::Ring:
            cairo_arc(cr, x, y, s, 0.0, 2.0 * std::numbers::pi);
            setInk(cr, item.ink);
            cairo_set_line_width(cr, 2.0 * MARK_OUTLINE);
            cairo_stroke(cr);
            return;
        case MarkShape::Plus:
        case MarkShape::Cross: {
            // Wider than the filled symbols, so that their strokes read as heavy.
            const double r = 1.2 * s;
            const bool plus = item.shape == MarkShape::Plus;
            cairo_move_to(cr, x - r, plus ? y : y - r);
            cairo_line_to(cr, x + r, plus ? y : y + r);
            cairo_move_to(cr, plus ? x : x - r, plus ? y - r : y + r);
            cairo_line_to(cr, plus ? x : x + r, plus ? y + r : y - r);
            setInk(cr, item.ink);
            cairo_set_line_width(cr, 2.5 * MARK_OUTLINE);
            cairo_stroke(cr);
            return;
        }
        case MarkShape::Square:
            cairo_rectangle(cr, x - 0.85 * s, y - 0.85 * s, 1.7 * s, 1.7 * s);
            break;
        case MarkShape::Diamond:
            cairo_move_to(cr, x, y - 1.2 * s);
            cairo_line_to(cr, x + 1.2 * s, y);
            cairo_line_to(cr, x, y + 1.2 * s);
            cairo_line_to(cr, x - 1.2 * s, y);
            cairo_close_path(cr);
            break;
        case MarkShape::TriangleDown:
        case MarkShape::TriangleUp: {
            const double down = item.shape == MarkShape::TriangleDown ? 1.0 : -1.0;
            cairo_move_to(cr, x - 1.1 * s, y - down * 0.7 * s);
            cairo_line_to(cr, x + 1.1 * s, y - down * 0.7 * s);
            cairo_line_to(cr, x, y + down * 1.1 * s);
            cairo_close_path(cr);
            break;
        }
    }
    setInk(cr, item.ink);
    cairo_fill_preserve(cr);
    setInk(cr, Ink{InkRole::Text, 0});
    cairo_set_line_width(cr, MARK_OUTLINE);
    cairo_stroke(cr);
}

// Writes the text of `item`, aligned at its point, its letters centred on its height.
void drawText(cairo_t* cr, const TextItem& item) {
    cairo_text_extents_t extents;
    cairo_text_extents(cr, item.text.c_str(), &extents);
    cairo_font_extents_t font;
    cairo_font_extents(cr, &font);
    double x = item.at.x;
    if (item.align == TextAlign::Centre) x -= 0.5 * extents.x_advance;
    if (item.align == TextAlign::Right) x -= extents.x_advance;
    // The baseline that puts the middle of the letters' height at at.y.
    const double baseline = item.at.y + 0.5 * (font.ascent - font.descent);
    setInk(cr, item.ink);
    cairo_move_to(cr, x, baseline);
    cairo_show_text(cr, item.text.c_str());
    cairo_new_path(cr);
}

// Paints `drawing` on `cr` over a white ground.
void paint(cairo_t* cr, const Drawing& drawing, cairo_font_face_t* face) {
    cairo_set_source_rgb(cr, 1.0, 1.0, 1.0);
    cairo_paint(cr);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
    useChartFont(cr, face, drawing.canvas.fontSize);
    for (const DrawItem& item : drawing.items) {
        if (const auto* p = std::get_if<PolylineItem>(&item)) drawPolyline(cr, *p);
        if (const auto* a = std::get_if<ArcItem>(&item)) drawArc(cr, *a);
        if (const auto* b = std::get_if<BoxItem>(&item)) drawBox(cr, *b);
        if (const auto* m = std::get_if<MarkItem>(&item)) drawMark(cr, *m);
        if (const auto* t = std::get_if<TextItem>(&item)) drawText(cr, *t);
    }
}

// Cairo's write callback into a ByteSink.
cairo_status_t toSink(void* closure, const unsigned char* data, unsigned int length) {
    const ByteSink& sink = *static_cast<const ByteSink*>(closure);
    return sink(std::string_view(reinterpret_cast<const char*>(data), length))
               ? CAIRO_STATUS_SUCCESS
               : CAIRO_STATUS_WRITE_ERROR;
}

// Cairo's write callback into a string.
cairo_status_t toString(void* closure, const unsigned char* data, unsigned int length) {
    static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
    return CAIRO_STATUS_SUCCESS;
}

// The reason a status is not success, or nothing.
std::optional<std::string> failure(cairo_status_t status) {
    if (status == CAIRO_STATUS_SUCCESS) return std::nullopt;
    return std::string("cairo: ") + cairo_status_to_string(status);
}

// Paints `drawing` on a vector `surface` and finishes it; returns the first failure.
std::optional<std::string> paintAndFinish(cairo_surface_t* surface, const Drawing& drawing,
                                          cairo_font_face_t* face) {
    cairo_t* cr = cairo_create(surface);
    paint(cr, drawing, face);
    const cairo_status_t drawn = cairo_status(cr);
    cairo_destroy(cr);
    cairo_surface_finish(surface);
    const cairo_status_t finished = cairo_surface_status(surface);
    cairo_surface_destroy(surface);
    if (drawn != CAIRO_STATUS_SUCCESS) return failure(drawn);
    return failure(finished);
}

std::optional<std::string> renderPng(const Drawing& drawing, cairo_font_face_t* face, int width,
                                     int height, const ByteSink& sink) {
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height);
    cairo_t* cr = cairo_create(surface);
    paint(cr, drawing, face);
    cairo_status_t status = cairo_status(cr);
    cairo_destroy(cr);
    if (status == CAIRO_STATUS_SUCCESS) {
        status = cairo_surface_write_to_png_stream(surface, toSink, const_cast<ByteSink*>(&sink));
    }
    cairo_surface_destroy(surface);
    return failure(status);
}

std::optional<std::string> renderSvg(const Drawing& drawing, cairo_font_face_t* face, int width,
                                     int height, const ByteSink& sink) {
    std::string svg;
    cairo_surface_t* surface = cairo_svg_surface_create_for_stream(toString, &svg, width, height);
    cairo_svg_surface_restrict_to_version(surface, CAIRO_SVG_VERSION_1_1);
    cairo_svg_surface_set_document_unit(surface, CAIRO_SVG_UNIT_PX);
    if (auto error = paintAndFinish(surface, drawing, face)) return error;
    if (!sink(steadySvgIds(svg))) return std::string("the SVG could not be written");
    return std::nullopt;
}

std::optional<std::string> renderPdf(const Drawing& drawing, cairo_font_face_t* face, int width,
                                     int height, const ByteSink& sink) {
    cairo_surface_t* surface =
        cairo_pdf_surface_create_for_stream(toSink, const_cast<ByteSink*>(&sink), width, height);
    // No dates: the same chart gives the same file.
    cairo_pdf_surface_set_metadata(surface, CAIRO_PDF_METADATA_CREATE_DATE, "");
    cairo_pdf_surface_set_metadata(surface, CAIRO_PDF_METADATA_MOD_DATE, "");
    return paintAndFinish(surface, drawing, face);
}

}  // namespace

std::optional<std::string> renderChart(const Drawing& drawing, ChartFileFormat format,
                                       const ByteSink& sink) {
    std::string error;
    cairo_font_face_t* face = chartFontFace(error);
    if (face == nullptr) return error;
    const int width = std::max(1, int(std::lround(drawing.canvas.width)));
    const int height = std::max(1, int(std::lround(drawing.canvas.height)));
    switch (format) {
        case ChartFileFormat::Png:
            return renderPng(drawing, face, width, height, sink);
        case ChartFileFormat::Svg:
            return renderSvg(drawing, face, width, height, sink);
        case ChartFileFormat::Pdf:
            return renderPdf(drawing, face, width, height, sink);
    }
    return std::string("unknown chart format");
}

std::optional<std::string> renderChartFile(const Drawing& drawing, ChartFileFormat format,
                                           const std::string& path) {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (file == nullptr) return "cannot create " + path;
    const ByteSink sink = [file](std::string_view bytes) {
        return std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    };
    std::optional<std::string> error = renderChart(drawing, format, sink);
    if (std::fclose(file) != 0 && !error) error = "cannot write " + path;
    return error;
}

std::string steadySvgIds(std::string_view svg) {
    std::map<std::string, int, std::less<>> numbers;
    std::string out;
    out.reserve(svg.size());
    size_t i = 0;
    for (size_t found; (found = svg.find(SVG_ID_STEM, i)) != std::string_view::npos;) {
        const size_t digits = found + SVG_ID_STEM.size();
        size_t end = digits;
        while (end < svg.size() && svg[end] >= '0' && svg[end] <= '9') ++end;
        out.append(svg.substr(i, digits - i));  // up to and with the stem
        if (end > digits) {
            const auto entry = numbers
                                   .try_emplace(std::string(svg.substr(digits, end - digits)),
                                                int(numbers.size()) + 1)
                                   .first;
            out += std::to_string(entry->second);
        }
        i = end;
    }
    out.append(svg.substr(i));
    return out;
}

bool chartFilesBuiltIn() { return true; }

}  // namespace kelmora
