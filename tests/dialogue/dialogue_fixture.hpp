// The whole dialogue on strings: the run's records, a console on string streams and the
// screen behind it, so that one state or a whole run can be driven by an answer script.
#pragma once

#include <memory>
#include <sstream>
#include <string>

#include "console/run_end.hpp"
#include "convert/notations.hpp"
#include "dialogue/dialogue.hpp"
#include "plot/plot.hpp"

namespace kelmora::testing {

struct DialogueDesk {
    explicit DialogueDesk(const std::string& answers = "") : in(answers) {
        console.screen = screen.get();
        setVideoMode(*screen, TEXT_MODE);
    }
    ~DialogueDesk() { closeDataFile(*file); }

    // Performs `state` and returns the next one; the end of the run is the exit code thrown.
    DialogueState step(DialogueState state) { return stepDialogue(session, state); }

    std::istringstream in;
    std::ostringstream out;
    std::ostringstream err;
    Console console{in, out, err};
    std::unique_ptr<Screen> screen = std::make_unique<Screen>();
    RunState run;
    std::unique_ptr<PointTable> table = std::make_unique<PointTable>();
    std::unique_ptr<DataFile> file = std::make_unique<DataFile>();
    std::unique_ptr<PlotState> plot = std::make_unique<PlotState>();
    FileNames names;
    Session session{console, *screen, run, *table, *file, names, *plot};
};

}  // namespace kelmora::testing
