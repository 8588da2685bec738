// A console on strings with a screen behind it, and the plot's records, for plot tests.
#pragma once

#include <memory>
#include <sstream>
#include <string>

#include "console/console.hpp"
#include "platform/screen.hpp"
#include "plot/plot.hpp"
#include "support/glyph_probe.hpp"

namespace kelmora::testing {

struct PlotDesk {
    std::istringstream in;
    std::ostringstream out;
    std::ostringstream err;
    Console console{in, out, err};
    std::unique_ptr<Screen> screen = std::make_unique<Screen>();
    std::unique_ptr<PlotState> plot = std::make_unique<PlotState>();

    explicit PlotDesk(const std::string& answers = "") : in(answers) {
        console.screen = screen.get();
        setVideoMode(*screen, TEXT_MODE);
    }
    GraphicsScreen& graphics() { return screen->graphics; }
};

}  // namespace kelmora::testing
