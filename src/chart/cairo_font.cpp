/*
 * Loads one typeface through FreeType on first use, keeps the result for the process, and applies
 * it to cairo contexts with fixed rendering options. Callers get the face from chartFontFace,
 * check it for null, then pass it to useChartFont.
 */
#include "chart/cairo_font.hpp"

#include <cairo-ft.h>
#include <ft2build.h>
#include FT_FREETYPE_H

namespace kelmora {
namespace {

// The loaded typeface or the reason it could not be loaded.
struct LoadedFont {
    cairo_font_face_t* face = nullptr;
    std::string error;
};

// Reads the font file; the FreeType library and face live as long as the process.
LoadedFont loadFont() {
    LoadedFont loaded;
    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library) != 0) {
        loaded.error = "FreeType cannot be started";
        return loaded;
    }
    FT_Face face = nullptr;
    if (FT_New_Face(library, CHART_FONT_FILE, 0, &face) != 0) {
        loaded.error = std::string("cannot read the font ") + CHART_FONT_FILE;
        // No face was made, so the library can be closed here; on success it must stay open,
        // because the cairo face goes on using the FreeType face.
        FT_Done_FreeType(library);
        return loaded;
    }
    loaded.face = cairo_ft_font_face_create_for_ft_face(face, FT_LOAD_NO_HINTING);
    if (cairo_font_face_status(loaded.face) != CAIRO_STATUS_SUCCESS) {
        loaded.error = "cairo cannot use the font";
        // Cairo reports failure through an error object, not a null pointer, so null is set here
        // for callers to test.
        loaded.face = nullptr;
    }
    return loaded;
}

}  // namespace

cairo_font_face_t* chartFontFace(std::string& error) {
    // Initialised once, even with several threads calling; a failure is kept too, so later calls
    // return the same error without retrying.
    static const LoadedFont LOADED = loadFont();
    error = LOADED.error;
    return LOADED.face;
}

void useChartFont(cairo_t* cr, cairo_font_face_t* face, double size) {
    cairo_set_font_face(cr, face);
    cairo_set_font_size(cr, size);
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    // Unrounded glyph advances keep text widths in proportion to the font size.
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    cairo_font_options_set_subpixel_order(options, CAIRO_SUBPIXEL_ORDER_DEFAULT);
    cairo_set_font_options(cr, options);
    cairo_font_options_destroy(options);
}

}  // namespace kelmora
