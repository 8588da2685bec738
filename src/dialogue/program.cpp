#include "dialogue/program.hpp"

#include <memory>

#include "dialogue/command_line.hpp"
#include "dialogue/dialogue.hpp"
#include "plot/plot.hpp"

namespace kelmora {
namespace {

void closeDataFileHook(void* context) { closeDataFile(*static_cast<DataFile*>(context)); }

}  // namespace

int runProgram(int argc, const char* const* argv, std::istream& in, std::ostream& out,
               std::ostream& err, bool terminal) {
    CommandLine command = parseCommandLine(argc, argv);
    switch (command.action) {
        case CommandAction::Help:
            out << usageText();
            return 0;
        case CommandAction::Version:
            out << "kelmora " << KELMORA_VERSION << '\n';
            return 0;
        case CommandAction::Refuse:
            err << command.problem << '\n' << usageText();
            return 2;
        case CommandAction::Run:
            break;
    }

    // Every record of the run is made here, once, before the first question.
    auto run = std::make_unique<RunState>();
    auto table = std::make_unique<PointTable>();
    auto file = std::make_unique<DataFile>();
    auto plot = std::make_unique<PlotState>();
    auto screen = std::make_unique<Screen>();
    Console console(in, out, err);
    file->arguments = std::move(command.files);
    screen->terminal = terminal ? &out : nullptr;
    screen->options = command.display;
    console.screen = screen.get();
    console.closeFiles = closeDataFileHook;
    console.closeFilesContext = file.get();

    Session session{console, *screen, *run, *table, *file, *plot};
    try {
        runDialogue(session);
    } catch (const ProgramExit& exit) {
        return exit.exitCode;
    }
}

}  // namespace kelmora
