/*
 * Builds the console wording for the banner, the notation list, the title question and the prompts
 * for entering points. Lines with variable parts are assembled left to right in a LineText, and
 * its view goes to showLine; fixed ones go there directly. The single-entry prompt and the table
 * heading share one helper, so both name the unit and the input headings alike.
 */
#include "textio/prompts.hpp"

#include "convert/formats.hpp"
#include "textio/number_format.hpp"
#include "textio/table_lines.hpp"

namespace kelmora {
namespace {

// `lead` + "Freq/" + unit + `afterUnit` + the two input headings separated by a comma.
void appendEntryFields(LineText& line, std::string_view lead, std::string_view afterUnit,
                       const RunState& run) {
    // The unit letter is a lone char without a terminator, hence the explicit length 1; 'M' with
    // "Hz," gives "Freq/MHz,".
    line.literal(lead)
        .literal("Freq/")
        .text(std::string_view(&run.unitLetter, 1), 1)
        .literal(afterUnit)
        .literal(formatHeading(run.inputFormat, 1))
        .literal(",")
        .literal(formatHeading(run.inputFormat, 2));
}

}  // namespace

void showBanner(Console& console) {
    static constexpr std::string_view ITEMS[] = {
        " ",
        " ",
        "Program Kelmora to convert impedance formats",
        "============================================",
        "                by Quennibarlostrum",
        " ",
    };
    LineText line;
    for (std::string_view item : ITEMS) {
        // The buffer is reused and every call appends, so without this each line would also carry
        // the earlier ones.
        line.clear();
        line.skip(6).literal(item);
        showLine(console, line.view());
    }
}

void showNotationList(Console& console, bool heading) {
    if (heading) {
        showLine(console, EMPTY_OUTPUT_LINE);
        showLine(console, " Choose impedance formats:");
    }
    LineText line;
    for (const ImpedanceFormat& format : FORMAT_CATALOGUE) {
        line.clear();
        // Right-aligning in 6 keeps codes 1 and 10 in line, so the first headings all start in
        // column 11.
        line.integer(format.code, 6)
            .skip(4)
            .literal(format.firstHeading)
            .skip(4)
            .literal(format.secondHeading);
        showLine(console, line.view());
    }
}

// The text may have at most MAX_LINE_LENGTH - 6 characters, or the assertion in LineText fails.
void showIndentedLine(Console& console, std::string_view text) {
    LineText line;
    line.skip(6).literal(text);
    showLine(console, line.view());
}

void showMenuSpacer(Console& console) { showIndentedLine(console, " "); }

void showTitleQuestion(Console& console) {
    showLine(console, EMPTY_OUTPUT_LINE);
    showLine(console, " Title line:");
}

void showSingleEntryPrompt(Console& console, const RunState& run) {
    LineText line;
    appendEntryFields(line, " ", "Hz,", run);
    line.literal(" = ");
    showLine(console, line.view(), true);
}

void showTableEntryHeading(Console& console, const RunState& run) {
    LineText line;
    appendEntryFields(line, " Point #: ", "Hz ,", run);
    showLine(console, line.view());
}

// The 8 + 2 characters match the length of " Point #: ", so what follows the number starts under
// "Freq/" in the table heading.
void showLinePrompt(Console& console, int pointNumber) {
    LineText line;
    line.integer(pointNumber, 8).skip(2);
    showLine(console, line.view(), true);
}

}  // namespace kelmora
