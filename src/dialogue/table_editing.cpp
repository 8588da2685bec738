// The change menu: change, add and delete lines, other output notations, the title line.
#include "convert/notations.hpp"
#include "dialogue/console_layouts.hpp"
#include "dialogue/dialogue.hpp"
#include "text/prompts.hpp"

namespace kelmora {
namespace {

void copyPrimary(TablePoint& to, const TablePoint& from) {
    to.frequency = from.frequency;
    to.value[1] = from.value[1];
    to.value[2] = from.value[2];
}

// Line numbers that an edit accepts: change and delete take an existing line, add takes
// 1..pointCount + 1 while the table has room.
bool lineNumberValid(int16_t choice, int16_t line, int16_t pointCount) {
    if (choice == EDIT_CHANGE || choice == EDIT_DELETE) return line >= 1 && line <= pointCount;
    return pointCount < MAX_POINTS && line >= 1 && line <= pointCount + 1;
}

void addLine(Session& s, int16_t line) {
    RunState& r = s.run;
    for (int j = r.pointCount; j >= line; --j) {
        copyPrimary(s.table.point[size_t(j + 1)], s.table.point[size_t(j)]);
    }
    setPointCount(r, r.pointCount + 1);
}

void deleteLine(Session& s, int16_t line) {
    RunState& r = s.run;
    for (int j = line; j <= r.pointCount - 1; ++j) {
        copyPrimary(s.table.point[size_t(j)], s.table.point[size_t(j + 1)]);
    }
    setPointCount(r, r.pointCount - 1);
}

}  // namespace

// "Formats of output (one or two) =" after the notation list; codes outside 1..10 (a first
// output of 0 included) bring the list and the question again.
DialogueState selectOtherOutputFormats(Session& s) {
    s.run.editChoice = EDIT_FORMATS;
    for (;;) {
        showNotationList(s.console, false);
        int16_t codes[3] = {};
        if (askIntegers(s, Q_OUTPUT_FORMATS, codes, AtEndOfInput::StopsRun) !=
            ReadStatus::Accepted) {
            continue;
        }
        if (!isKnownFormat(codes[0]) || (codes[1] != 0 && !isKnownFormat(codes[1]))) continue;
        s.run.outputFormat1 = codes[0];
        s.run.outputFormat2 = codes[1];
        return DialogueState::FormatsAccepted;
    }
}

DialogueState changeMenuState(Session& s) {
    RunState& r = s.run;
    showChangeMenu(s.console, r.hasTitle);
    int16_t choice[3] = {};
    if (askIntegers(s, Q_CHANGE_MENU, choice, AtEndOfInput::StopsRun) != ReadStatus::Accepted) {
        return DialogueState::ChangeMenu;
    }
    r.editChoice = choice[0];
    if (r.editChoice == EDIT_FORMATS) return selectOtherOutputFormats(s);
    if (r.editChoice >= EDIT_TITLE) {
        askTitle(s);
        return DialogueState::ShowTable;
    }
    int16_t line[3] = {};
    if (askIntegers(s, Q_LINE_NUMBER, line, AtEndOfInput::StopsRun) != ReadStatus::Accepted) {
        return DialogueState::ChangeMenu;
    }
    if (!lineNumberValid(r.editChoice, line[0], r.pointCount)) return DialogueState::ChangeMenu;
    r.currentLine = line[0];
    if (r.editChoice == EDIT_DELETE) {
        deleteLine(s, line[0]);
        return DialogueState::ShowTable;
    }
    if (r.editChoice != EDIT_CHANGE) addLine(s, line[0]);
    r.lineEntry = LineEntry::OneLine;
    return DialogueState::LineEntry;
}

}  // namespace kelmora
