#include "program/program.hpp"

#include "chart/cairo_render.hpp"
#include "dialogue/dialogue.hpp"
#include "filetools/file_tools.hpp"
#include "platform/fresh_pages.hpp"
#include "plot/plot.hpp"
#include "program/chart_companion.hpp"
#include "program/command_line.hpp"
#include "text/prompts.hpp"
#include "text/tool_texts.hpp"

namespace kelmora {
namespace {

// The run's records in one place. The screen comes last and keeps its graphics storage at
// its end, so that the records a run always uses lie together at the start.
struct RunRecords {
    RunState run;
    PointTable table;
    DataFile file;
    FileNames names;
    PlotState plot;
    Screen screen;
};

}  // namespace

int runProgram(int argc, const char* const* argv, std::istream& in, std::ostream& out,
               std::ostream& err, bool terminal, TerminalCharacters characters,
               InputBuffer* answers, const OutputBuffer* output) {
    CommandLine command = parseCommandLine(argc, argv);
    switch (command.action) {
        case CommandAction::Help:
            out << DIALOGUE_USAGE << toolUsage() << USAGE_EXIT_STATUS;
            return 0;
        case CommandAction::Version:
            out << VERSION_LEAD << KELMORA_VERSION << '\n';
            return 0;
        case CommandAction::Refuse:
            // One line naming the problem and where to read more, not the whole usage.
            err << command.problem << '\n' << TOOL_TRY_HELP << '\n';
            return TOOL_USAGE;
        case CommandAction::Tools:
            // A chart file is drawn by the companion linked with Cairo, when this is not it.
            if (chartToFile(command.tools) && !chartFilesBuiltIn()) {
                out.flush();
                return runChartCompanion(argc, argv, err);
            }
            return runFileTools(command.tools,
                                ToolStreams{in, out, err, terminal, characters, output});
        case CommandAction::Run:
            break;
    }

    // Every record of the run is made here, once, before the first question, together in
    // fresh pages: they share their first two pages, and the graphics storage at the end of
    // the screen is never touched by a run that never plots.
    FreshPages<RunRecords> records;
    RunState& run = records->run;
    PointTable& table = records->table;
    DataFile& file = records->file;
    FileNames& names = records->names;
    PlotState& plot = records->plot;
    Screen& screen = records->screen;
    Console console(in, out, err, answers);
    names.arguments = std::move(command.files);
    // The picture goes to standard output when it is a terminal, or whatever it is when the
    // display is forced; never when it is turned off.
    const bool display = command.display.display == DisplayChoice::Terminal ||
                         (command.display.display == DisplayChoice::Auto && terminal);
    screen.terminal = display ? &out : nullptr;
    screen.options = command.display;
    screen.terminalCharacters = characters;
    screen.tooSmallNotice = TERMINAL_TOO_SMALL;
    plot.kind = command.smithChart ? PlotKind::Smith : PlotKind::Column;
    console.screen = &screen;

    Session session{console, screen, run, table, file, names, plot};
    return runDialogue(session);
}

}  // namespace kelmora
