#include "dialogue/program.hpp"

#include <memory>

#include "dialogue/command_line.hpp"
#include "dialogue/dialogue.hpp"
#include "platform/fresh_pages.hpp"
#include "plot/plot.hpp"
#include "textio/prompts.hpp"

namespace kelmora {

int runProgram(int argc, const char* const* argv, std::istream& in, std::ostream& out,
               std::ostream& err, bool terminal, TerminalCharacters characters) {
    CommandLine command = parseCommandLine(argc, argv);
    switch (command.action) {
        case CommandAction::Help:
            out << USAGE_TEXT;
            return 0;
        case CommandAction::Version:
            out << VERSION_LEAD << KELMORA_VERSION << '\n';
            return 0;
        case CommandAction::Refuse:
            err << command.problem << '\n' << USAGE_TEXT;
            return 2;
        case CommandAction::Convert:
            return runConverter(command.converter, out, err);
        case CommandAction::Run:
            break;
    }

    // Every record of the run is made here, once, before the first question.
    auto run = std::make_unique<RunState>();
    auto table = std::make_unique<PointTable>();
    auto file = std::make_unique<DataFile>();
    auto plot = std::make_unique<PlotState>();
    // The screen in fresh pages: a run that never plots never touches its graphics storage.
    FreshPages<Screen> screen;
    Console console(in, out, err);
    file->arguments = std::move(command.files);
    // The picture goes to standard output when it is a terminal, or whatever it is when the
    // display is forced; never when it is turned off.
    const bool display = command.display.display == DisplayChoice::Terminal ||
                         (command.display.display == DisplayChoice::Auto && terminal);
    screen->terminal = display ? &out : nullptr;
    screen->options = command.display;
    screen->terminalCharacters = characters;
    screen->tooSmallNotice = TERMINAL_TOO_SMALL;
    plot->kind = command.smithChart ? PlotKind::Smith : PlotKind::Column;
    console.screen = screen.get();
    console.dataFile = file.get();

    Session session{console, *screen, *run, *table, *file, *plot};
    try {
        return runDialogue(session);
    } catch (const ProgramExit& exit) {
        return exit.exitCode;
    }
}

}  // namespace kelmora
