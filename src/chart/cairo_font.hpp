// The one typeface of chart files: DejaVu Sans, loaded from its file through FreeType so
// that no font configuration of the system can stand another in its place, with fixed
// rendering options (grey antialiasing, no hinting).
#pragma once

#include <cairo.h>

#include <string>

namespace kelmora {

// The file the typeface is read from (Debian's fonts-dejavu-core).
inline constexpr const char* CHART_FONT_FILE = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

// The typeface, loaded once for the process and kept; null when the file cannot be read,
// with the reason in `error`.
cairo_font_face_t* chartFontFace(std::string& error);

// Sets the typeface at `size` with the fixed options on `cr`.
void useChartFont(cairo_t* cr, cairo_font_face_t* face, double size);

}  // namespace kelmora
