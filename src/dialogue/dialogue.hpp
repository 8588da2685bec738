// The dialogue: the question-and-answer state machine that drives the whole run.
#pragma once

#include <cstdint>

#include "console/console.hpp"
#include "datafile/data_file.hpp"
#include "dialogue/file_names.hpp"
#include "platform/screen.hpp"
#include "records/run_state.hpp"

namespace kelmora {

struct PlotState;

// Every state of the dialogue; each names its successors by the user's answers.
enum class DialogueState : uint8_t {
    Start,                   // text screen, degrees per radian, banner
    SourceQuestion,          // "Enter new data (1) or read file (2) ?"
    NewData,                 // the list of the ten notations
    FormatsQuestion,         // "Formats of input (one), output (one or two) ="
    FormatsAccepted,         // reference cleared, second output defaulted
    OtherReferenceQuestion,  // "Other reference impedance /Ohm ="
    UnitQuestion,            // "Frequency in MHz (M) or GHz (G) ?"
    EntryKindQuestion,       // "Compute single entry (RET) or produce table (1) ?"
    SingleEntry,             // one point typed, converted and shown
    SingleEntryMenu,         // "Continue (RET), generate table (1), start fresh (4) or quit (5) ?"
    TableEntry,              // start of table entry
    LineEntry,               // the entry heading for typed lines
    LinePrompt,              // one line typed
    ShowTable,               // every point converted and the table shown
    ResultMenu,              // "Change (RET), plot (1), store (2), start fresh (4) or quit (5) ?"
    ChangeMenu,              // the change menu and its questions
    Store,                   // the title line asked when none exists
    StoreFileName,           // "Filename =" and the data file written
    StoreMenu,               // "Change (RET), plot (1), start fresh (4) or quit (5) ?"
    ReadFile,                // "Filename =" and a data file read and shown
    Plot,                    // the plot
    PlotMenu,                // "Recall data (RET), store (2), start fresh (4) or quit (5) ?"
    Quit,                    // the program stops
};

// The run's records, one instance each, passed to every state.
struct Session {
    Console& console;   // every shown line and answer
    Screen& screen;     // text and graphics screen
    RunState& run;      // codes, unit, title, markers
    PointTable& table;  // the points
    DataFile& file;     // the one data-file connection
    FileNames& names;   // the command-line names for blank file names, the name chosen
    PlotState& plot;    // the plot window, curve style and scaling
};

// Performs one state and returns the next.
DialogueState stepDialogue(Session& session, DialogueState state);

// Runs the dialogue from Start until the run ends and returns the exit code: 0 after the
// answer that quits and after the end of input at a question that stops the run, 1 after the
// fatal report. The data file is closed at every end.
int runDialogue(Session& session);

// The states of table editing, storing and reading (one function per state).
DialogueState changeMenuState(Session& session);
DialogueState storeState(Session& session);
DialogueState storeFileNameState(Session& session);
DialogueState storeMenuState(Session& session);
DialogueState readFileState(Session& session);
// Reads the connected file as a Touchstone file into the table, then asks for the output
// notations as the change menu does; the table is shown next.
DialogueState readTouchstoneState(Session& session);
// "Formats of output (one or two) =" after the notation list, asked until two acceptable
// codes are given, as the change menu's "select other output formats (3)".
DialogueState selectOtherOutputFormats(Session& session);

// Where each answer to a menu leads: the answers 0 to 5, any other value, a refused answer.
struct MenuRoutes {
    DialogueState answer[6];  // the answers 0, 1, 2, 3, 4 and 5
    DialogueState other;      // below 0 or above 5
    DialogueState refused;    // a line that cannot be read as an integer
};

// The state a menu answer leads to.
DialogueState routeMenuAnswer(int16_t answer, const MenuRoutes& routes);
// Asks a guarded menu question and returns the state its answer leads to; the end of input
// stops the run.
DialogueState askMenu(Session& session, std::string_view question, const MenuRoutes& routes);

// What the end of input does at a guarded question: every question says it where it is asked.
enum class AtEndOfInput : uint8_t {
    StopsRun,     // the orderly end: the stop message and exit code 0
    FatalReport,  // the fatal report E6501 READ(CON) and exit code 1
};

// Guarded answers after their question was shown: a refused answer's status is returned,
// the end of input does what `atEnd` says. Return Accepted or the refusal.
ReadStatus answerIntegers(Session& session, int16_t (&values)[3], AtEndOfInput atEnd);
ReadStatus answerReals(Session& session, float (&values)[3], AtEndOfInput atEnd);
ReadStatus answerText(Session& session, char* text, int length, AtEndOfInput atEnd);
// Asks a guarded question of integers on its line, then answerIntegers.
ReadStatus askIntegers(Session& session, std::string_view question, int16_t (&values)[3],
                       AtEndOfInput atEnd);
// Converts point i: input pair to the internal pair, then both output pairs.
void convertPoint(Session& session, int pointNumber);
// Shows the table: the title line (after an empty line) when a title exists, the
// other-reference line when one was given, the heading and the point lines. `converted`:
// every point is converted first; otherwise the values are shown as read, as one run, so
// that with no points one empty line follows the heading.
void showTable(Session& session, bool converted);
// Reads the whole answer line into the title (unguarded) after "Title line:".
void askTitle(Session& session);

}  // namespace kelmora
