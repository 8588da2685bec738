/*
 * Builds the dialogue's lines piece by piece in a LineText and hands the finished view to
 * showLine. The first character of each view is the control character, so the layouts begin with
 * at least one blank. Prompts pass true to showLine, which keeps the cursor behind the text for
 * the answer.
 */
#include "dialogue/console_layouts.hpp"

#include "convert/notations.hpp"
#include "fields/number_format.hpp"
#include "fields/table_lines.hpp"
#include "text/prompts.hpp"

namespace kelmora {
namespace {

// `lead` + "Freq/" + unit + `afterUnit` + the two input headings separated by a comma.
void appendEntryFields(LineText& line, std::string_view lead, std::string_view afterUnit,
                       const RunState& run) {
    // Appends without clearing, so the line must arrive empty and the caller may add more behind
    // the headings. The unit letter is a single character without a terminator, hence the view of
    // length 1.
    line.literal(lead)
        .literal(ENTRY_FREQUENCY)
        .text(std::string_view(&run.unitLetter, 1), 1)
        .literal(afterUnit)
        .literal(formatHeading(run.inputFormat, 1))
        .literal(",")
        .literal(formatHeading(run.inputFormat, 2));
}

}  // namespace

void showBanner(Console& console) {
    static constexpr std::string_view ITEMS[] = {
        " ", " ", BANNER_TITLE, BANNER_RULE, BANNER_AUTHOR, " ",
    };
    LineText line;
    for (std::string_view item : ITEMS) {
        // Without this each item would be appended to the ones before it.
        line.clear();
        line.skip(6).literal(item);
        showLine(console, line.view());
    }
}

void showNotationList(Console& console, bool heading) {
    if (heading) {
        showLine(console, EMPTY_OUTPUT_LINE);
        showIndentedLine(console, NOTATION_LIST_HEADING, 1);
    }
    LineText line;
    for (const ImpedanceFormat& format : FORMAT_CATALOGUE) {
        line.clear();
        // Width 6 keeps the first column blank: code 10 gives four blanks and "10".
        line.integer(format.code, 6)
            .skip(4)
            .literal(format.firstHeading)
            .skip(4)
            .literal(format.secondHeading);
        showLine(console, line.view());
    }
}

void showIndentedLine(Console& console, std::string_view text, int blanks) {
    LineText line;
    line.skip(blanks).literal(text);
    showLine(console, line.view());
}

void showChangeMenu(Console& console, bool hasTitle) {
    for (std::string_view text : CHANGE_MENU_LINES) showIndentedLine(console, text);
    if (hasTitle) showIndentedLine(console, CHANGE_MENU_TITLE_LINE);
}

void showMenuSpacer(Console& console) { showIndentedLine(console, " "); }

void showTitleQuestion(Console& console) {
    showLine(console, EMPTY_OUTPUT_LINE);
    // The single blank is used up as control character, so the question starts at the left edge.
    showIndentedLine(console, Q_TITLE, 1);
}

void showSingleEntryPrompt(Console& console, const RunState& run) {
    LineText line;
    appendEntryFields(line, " ", SINGLE_ENTRY_HERTZ, run);
    line.literal(SINGLE_ENTRY_EQUALS);
    showLine(console, line.view(), true);
}

void showTableEntryHeading(Console& console, const RunState& run) {
    LineText line;
    appendEntryFields(line, TABLE_ENTRY_LEAD, TABLE_ENTRY_HERTZ, run);
    showLine(console, line.view());
}

void showLinePrompt(Console& console, int pointNumber) {
    LineText line;
    // Point 100 gives five blanks, "100" and two blanks.
    line.integer(pointNumber, 8).skip(2);
    showLine(console, line.view(), true);
}

}  // namespace kelmora
