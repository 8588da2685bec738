// The graphics screen saved as a PNG image, and the names of a run's plot images.
#pragma once

#include <string>
#include <string_view>

#include "platform/graphics_screen.hpp"

namespace kelmora {

inline constexpr int PNG_WIDTH = GRAPHICS_WIDTH;        // 640
inline constexpr int PNG_HEIGHT = 2 * GRAPHICS_HEIGHT;  // 400: every screen line twice

// Writes the whole graphics screen to `path` as a 640 by 400 one-bit grey PNG, lit pixels
// white on black; image rows 2(199 - y) and 2(199 - y) + 1 both hold screen line y.
// Returns true when the file was written; otherwise `reason` holds why not.
bool writeScreenPng(const GraphicsScreen& screen, const char* path, std::string& reason);

// Puts into `name` the file name of plot `number` (from 1) of a run: the first plot uses
// `base` itself; later ones put "-2", "-3", ... before the extension of the last path
// component (plot.png gives plot-2.png; a name without an extension gets it at the end).
void plotImageName(std::string& name, std::string_view base, int number);

}  // namespace kelmora
