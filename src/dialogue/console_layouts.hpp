// The console layouts of the dialogue that carry no table numbers: the banner, the notation
// list, indented lines, the change menu, the title question, the single-entry prompt, the
// table-entry heading and the line prompt. Their texts are in text/prompts.hpp.
#pragma once

#include <string_view>

#include "console/console.hpp"
#include "records/run_state.hpp"

namespace kelmora {

// The six banner lines.
void showBanner(Console& console);
// The ten notation lines; with `heading` first the empty line and "Choose impedance formats:".
void showNotationList(Console& console, bool heading);
// A text after `blanks` blanks, the first of them the control character: indented by five
// columns with the usual six.
void showIndentedLine(Console& console, std::string_view text, int blanks = 6);
// The empty output line shown before the result menu (six blanks and a blank).
void showMenuSpacer(Console& console);
// The change-menu lines; "change title (4)" too when a title exists.
void showChangeMenu(Console& console, bool hasTitle);
// "Title line:" on its own line after an empty line; the answer goes on the next line.
void showTitleQuestion(Console& console);
// "Freq/" + unit + "Hz," + the input headings + " = ", the cursor behind it.
void showSingleEntryPrompt(Console& console, const RunState& run);
// " Point #: Freq/" + unit + "Hz ," + the input headings.
void showTableEntryHeading(Console& console, const RunState& run);
// The point number right-aligned in 8 and two blanks, the cursor behind it.
void showLinePrompt(Console& console, int pointNumber);

}  // namespace kelmora
