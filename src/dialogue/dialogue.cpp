// The main road of the dialogue: start, new data, entry, showing and the result menu.
#include "dialogue/dialogue.hpp"

#include "console/run_end.hpp"
#include "convert/conversion.hpp"
#include "convert/notations.hpp"
#include "dialogue/console_layouts.hpp"
#include "fields/table_lines.hpp"
#include "plot/plot.hpp"
#include "plot/smith_chart.hpp"
#include "text/prompts.hpp"

namespace kelmora {
namespace {

// Codes 1..10 for input and first output; the second output may also be 0 (defaulted).
bool formatsAcceptable(int16_t input, int16_t output1, int16_t output2) {
    return isKnownFormat(input) && isKnownFormat(output1) &&
           (output2 == 0 || isKnownFormat(output2));
}

DialogueState startState(Session& s) {
    setVideoMode(s.screen, TEXT_MODE);
    showBanner(s.console);
    return DialogueState::SourceQuestion;
}

DialogueState sourceQuestionState(Session& s) {
    s.run.hasTitle = false;
    int16_t answer[3] = {};
    if (askIntegers(s, Q_SOURCE, answer, AtEndOfInput::StopsRun) != ReadStatus::Accepted)
        return DialogueState::SourceQuestion;
    if (answer[0] <= 0) return DialogueState::SourceQuestion;
    if (answer[0] == 1) return DialogueState::NewData;
    return DialogueState::ReadFile;
}

DialogueState newDataState(Session& s) {
    s.run.editChoice = EDIT_NEW_TABLE;
    s.run.lineEntry = LineEntry::NewTable;
    showNotationList(s.console, true);
    return DialogueState::FormatsQuestion;
}

// Codes outside 1..10 (a first output of 0 included) are asked again, as an answer whose
// codes add up to 0 is.
DialogueState formatsQuestionState(Session& s) {
    int16_t codes[3] = {};
    if (askIntegers(s, Q_FORMATS, codes, AtEndOfInput::StopsRun) != ReadStatus::Accepted)
        return DialogueState::FormatsQuestion;
    if (!formatsAcceptable(codes[0], codes[1], codes[2])) return DialogueState::FormatsQuestion;
    s.run.inputFormat = codes[0];
    s.run.outputFormat1 = codes[1];
    s.run.outputFormat2 = codes[2];
    return DialogueState::FormatsAccepted;
}

DialogueState leaveFormats(Session& s) {
    return s.run.editChoice == EDIT_FORMATS ? DialogueState::ShowTable
                                            : DialogueState::UnitQuestion;
}

DialogueState formatsAcceptedState(Session& s) {
    s.run.hasOtherReference = 0;
    s.run.settings.otherReference = 0.0f;
    defaultSecondOutput(s.run);
    const RunState& r = s.run;
    if (needsOtherReference(r.inputFormat) || needsOtherReference(r.outputFormat1) ||
        needsOtherReference(r.outputFormat2)) {
        return DialogueState::OtherReferenceQuestion;
    }
    return leaveFormats(s);
}

DialogueState otherReferenceState(Session& s) {
    askQuestion(s.console, Q_OTHER_REFERENCE);
    float values[3] = {};
    if (answerReals(s, values, AtEndOfInput::StopsRun) != ReadStatus::Accepted) {
        return DialogueState::FormatsQuestion;
    }
    s.run.settings.otherReference = values[0];
    s.run.hasOtherReference = 1;
    return leaveFormats(s);
}

DialogueState unitQuestionState(Session& s) {
    // Unguarded: a line that cannot be read and the end of input are the fatal report.
    askQuestion(s.console, Q_UNIT);
    char letter = ' ';
    readText(s.console, &letter, 1, false);
    if (!chooseUnit(s.run, letter)) return DialogueState::UnitQuestion;
    return DialogueState::EntryKindQuestion;
}

DialogueState entryKindState(Session& s) {
    int16_t answer[3] = {};
    if (askIntegers(s, Q_ENTRY_KIND, answer, AtEndOfInput::StopsRun) != ReadStatus::Accepted) {
        return DialogueState::EntryKindQuestion;
    }
    return answer[0] == 0 ? DialogueState::SingleEntry : DialogueState::TableEntry;
}

// Reads frequency and input pair into point `number` (guarded; the end of input stops the
// run); returns the status.
ReadStatus readPointLine(Session& s, int number) {
    float values[3] = {};
    const ReadStatus status = answerReals(s, values, AtEndOfInput::StopsRun);
    if (status != ReadStatus::Accepted) return status;
    TablePoint& point = s.table.point[size_t(number)];
    point.frequency = values[0];
    point.value[1] = values[1];
    point.value[2] = values[2];
    return status;
}

DialogueState singleEntryState(Session& s) {
    showSingleEntryPrompt(s.console, s.run);
    if (readPointLine(s, 1) != ReadStatus::Accepted) return DialogueState::SingleEntry;
    convertPoint(s, 1);
    LineText line;
    showLine(s.console, EMPTY_OUTPUT_LINE);
    buildSingleEntryHeading(line, s.run);
    showLine(s.console, line.view());
    buildSingleEntryDashLine(line);
    showLine(s.console, line.view());
    buildSingleEntryLine(line, s.table.point[1]);
    showLine(s.console, line.view());
    showLine(s.console, EMPTY_OUTPUT_LINE);
    return DialogueState::SingleEntryMenu;
}

DialogueState singleEntryMenuState(Session& s) {
    using D = DialogueState;
    // clang-format off
    static constexpr MenuRoutes ROUTES = {
        // RET (0)      1              2                   3                   4                  5
        {D::SingleEntry, D::TableEntry, D::SingleEntryMenu, D::SingleEntryMenu, D::SourceQuestion, D::Quit},
        D::TableEntry,       // below 0 or above 5
        D::SingleEntryMenu,  // refused
    };
    // clang-format on
    return askMenu(s, Q_SINGLE_ENTRY_MENU, ROUTES);
}

DialogueState tableEntryState(Session& s) {
    showIndentedLine(s.console, TABLE_ENTRY_LINE);
    s.run.currentLine = 1;
    s.run.editChoice = EDIT_NEW_TABLE;
    s.run.lineEntry = LineEntry::NewTable;
    return DialogueState::LineEntry;
}

DialogueState lineEntryState(Session& s) {
    showTableEntryHeading(s.console, s.run);
    return DialogueState::LinePrompt;
}

// After point 100 entry ends as if 999 had been typed for point 101: nothing is ever
// written beyond the table.
DialogueState linePromptState(Session& s) {
    RunState& r = s.run;
    showLinePrompt(s.console, r.currentLine);
    if (readPointLine(s, r.currentLine) != ReadStatus::Accepted) return DialogueState::LinePrompt;
    if (s.table.point[size_t(r.currentLine)].frequency == END_MARK) {
        setPointCount(r, r.currentLine - 1);
        return DialogueState::ShowTable;
    }
    if (r.lineEntry == LineEntry::OneLine) return DialogueState::ShowTable;
    if (r.currentLine >= MAX_POINTS) {
        setPointCount(r, MAX_POINTS);
        return DialogueState::ShowTable;
    }
    ++r.currentLine;
    return DialogueState::LinePrompt;
}

DialogueState showTableState(Session& s) {
    showTable(s, true);
    return DialogueState::ResultMenu;
}

DialogueState resultMenuState(Session& s) {
    using D = DialogueState;
    // clang-format off
    static constexpr MenuRoutes ROUTES = {
        // RET (0)     1        2         3              4                  5
        {D::ChangeMenu, D::Plot, D::Store, D::ResultMenu, D::SourceQuestion, D::Quit},
        D::ChangeMenu,  // below 0 or above 5
        D::ResultMenu,  // refused
    };
    // clang-format on
    showMenuSpacer(s.console);
    return askMenu(s, Q_RESULT_MENU, ROUTES);
}

// The column question: the column number line and "Which data column to plot (1-6) ?",
// asked again after a refused answer and after one outside 1..6 (the table has six data
// columns only); the end of input stops the run.
void askPlotColumn(Session& s) {
    for (;;) {
        showLine(s.console, COLUMN_NUMBER_LINE);
        int16_t answer[3] = {};
        if (askIntegers(s, Q_PLOT_COLUMN, answer, AtEndOfInput::StopsRun) != ReadStatus::Accepted) {
            continue;
        }
        s.run.plotColumn = answer[0];
        if (s.run.plotColumn >= 1 && s.run.plotColumn <= 6) return;
    }
}

// The plot: the column asked for, then scaled and drawn on the graphics screen; with
// --smith instead the Smith chart of the table, without a column question. Either leaves
// the cursor at column 0 of the bottom text line for the question after it.
DialogueState plotState(Session& s) {
    if (s.plot.kind == PlotKind::Smith) {
        drawSmithChart(s.screen, s.run, s.table);
    } else {
        askPlotColumn(s);
        drawPlot(s.console, s.screen, s.run, s.table, s.plot);
    }
    return DialogueState::PlotMenu;
}

// The question after the plot, asked on the graphics screen. A line that cannot be read as
// an integer is refused and the question asked again on the bottom row, so that a typo does
// not end the run and lose the table; the picture stays. The end of input ends the run with
// the fatal report, as at any question after which nothing can be answered.
DialogueState plotMenuState(Session& s) {
    using D = DialogueState;
    // clang-format off
    static constexpr MenuRoutes ROUTES = {
        // RET (0)    1             2         3             4                  5
        {D::ShowTable, D::ShowTable, D::Store, D::ShowTable, D::SourceQuestion, D::Quit},
        D::Quit,      // below 0 or above 5
        D::PlotMenu,  // refused: asked again
    };
    // clang-format on
    int16_t answer[3] = {};
    const ReadStatus status = askIntegers(s, Q_PLOT_MENU, answer, AtEndOfInput::FatalReport);
    if (status != ReadStatus::Accepted) {
        // The refused answer leaves a line break owed; taken from the row above, it brings the
        // question back to the bottom row instead of moving the picture up.
        setTextCursor(s.screen, 0, 1);
        return ROUTES.refused;
    }
    setVideoMode(s.screen, TEXT_MODE);
    return routeMenuAnswer(answer[0], ROUTES);
}

}  // namespace

DialogueState routeMenuAnswer(int16_t answer, const MenuRoutes& routes) {
    if (answer < 0 || answer > 5) return routes.other;
    return routes.answer[answer];
}

DialogueState askMenu(Session& s, std::string_view question, const MenuRoutes& routes) {
    int16_t answer[3] = {};
    if (askIntegers(s, question, answer, AtEndOfInput::StopsRun) != ReadStatus::Accepted) {
        return routes.refused;
    }
    return routeMenuAnswer(answer[0], routes);
}

namespace {

// The status of a guarded read once the question's rule for the end of input is applied.
ReadStatus applyEndOfInput(Session& s, ReadStatus status, AtEndOfInput atEnd) {
    if (status != ReadStatus::EndOfInput) return status;
    if (atEnd == AtEndOfInput::StopsRun) stopProgram(s.console);
    fatalError(s.console, ReadStatus::InputEnded, OPERATION_READ, CONSOLE_UNIT);
}

}  // namespace

ReadStatus answerIntegers(Session& s, int16_t (&values)[3], AtEndOfInput atEnd) {
    return applyEndOfInput(s, readIntegers(s.console, values, true), atEnd);
}

ReadStatus answerReals(Session& s, float (&values)[3], AtEndOfInput atEnd) {
    return applyEndOfInput(s, readReals(s.console, values, true), atEnd);
}

ReadStatus answerText(Session& s, char* text, int length, AtEndOfInput atEnd) {
    return applyEndOfInput(s, readText(s.console, text, length, true), atEnd);
}

ReadStatus askIntegers(Session& s, std::string_view question, int16_t (&values)[3],
                       AtEndOfInput atEnd) {
    askQuestion(s.console, question);
    return answerIntegers(s, values, atEnd);
}

void convertPoint(Session& s, int pointNumber) {
    convertTablePoint(s.table.point[size_t(pointNumber)], s.run, s.run.settings, s.run.settings);
}

void showTable(Session& s, bool converted) {
    LineText line;
    if (s.run.hasTitle) {
        showLine(s.console, EMPTY_OUTPUT_LINE);
        buildTitleLine(line, s.run);
        showLine(s.console, line.view());
    }
    if (s.run.hasOtherReference != 0) {
        buildOtherReferenceLine(line, s.run.settings.otherReference);
        showLine(s.console, line.view());
    }
    buildTableHeading(line, s.run);
    showLine(s.console, line.view());
    buildDashLine(line);
    showLine(s.console, line.view());
    for (int i = 1; i <= s.run.pointCount; ++i) {
        if (converted) convertPoint(s, i);
        buildTableLine(line, i, s.table.point[size_t(i)]);
        showLine(s.console, line.view());
    }
    if (!converted && s.run.pointCount == 0) showLine(s.console, EMPTY_OUTPUT_LINE);
}

void askTitle(Session& s) {
    // Unguarded: any line is a title; the end of input is the fatal report.
    showTitleQuestion(s.console);
    readText(s.console, s.run.title.data(), TITLE_LENGTH, false);
    s.run.hasTitle = true;
}

DialogueState stepDialogue(Session& s, DialogueState state) {
    switch (state) {
        case DialogueState::Start:
            return startState(s);
        case DialogueState::SourceQuestion:
            return sourceQuestionState(s);
        case DialogueState::NewData:
            return newDataState(s);
        case DialogueState::FormatsQuestion:
            return formatsQuestionState(s);
        case DialogueState::FormatsAccepted:
            return formatsAcceptedState(s);
        case DialogueState::OtherReferenceQuestion:
            return otherReferenceState(s);
        case DialogueState::UnitQuestion:
            return unitQuestionState(s);
        case DialogueState::EntryKindQuestion:
            return entryKindState(s);
        case DialogueState::SingleEntry:
            return singleEntryState(s);
        case DialogueState::SingleEntryMenu:
            return singleEntryMenuState(s);
        case DialogueState::TableEntry:
            return tableEntryState(s);
        case DialogueState::LineEntry:
            return lineEntryState(s);
        case DialogueState::LinePrompt:
            return linePromptState(s);
        case DialogueState::ShowTable:
            return showTableState(s);
        case DialogueState::ResultMenu:
            return resultMenuState(s);
        case DialogueState::ChangeMenu:
            return changeMenuState(s);
        case DialogueState::Store:
            return storeState(s);
        case DialogueState::StoreFileName:
            return storeFileNameState(s);
        case DialogueState::StoreMenu:
            return storeMenuState(s);
        case DialogueState::ReadFile:
            return readFileState(s);
        case DialogueState::Plot:
            return plotState(s);
        case DialogueState::PlotMenu:
            return plotMenuState(s);
        case DialogueState::Quit:
            break;
    }
    stopProgram(s.console);
}

int runDialogue(Session& s) {
    int exitCode = 0;
    try {
        DialogueState state = DialogueState::Start;
        while (state != DialogueState::Quit) state = stepDialogue(s, state);
        // The answer that quits ends the run here, by returning: no exception is thrown and
        // unwound (which costs the run more than the rest of its stop).
        endRun(s.console);
    } catch (const ProgramExit& exit) {
        exitCode = exit.exitCode;
    }
    // Every end closes the data file, which keeps what was written to it.
    closeDataFile(s.file);
    return exitCode;
}

}  // namespace kelmora
