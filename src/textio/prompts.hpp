// The console layouts that carry no table numbers: banner, notation list, indented lines,
// the question texts, the single-entry prompt, the table-entry heading and the line prompt.
#pragma once

#include <cstdint>
#include <string_view>

#include "dialogue/run_state.hpp"
#include "textio/console.hpp"

namespace kelmora {

inline constexpr std::string_view Q_SOURCE = "Enter new data (1) or read file (2) ?";
inline constexpr std::string_view Q_FORMATS = "Formats of input (one), output (one or two) =";
inline constexpr std::string_view Q_OUTPUT_FORMATS = "Formats of output (one or two) =";
inline constexpr std::string_view Q_OTHER_REFERENCE = "Other reference impedance /Ohm =";
inline constexpr std::string_view Q_UNIT = "Frequency in MHz (M) or GHz (G) ?";
inline constexpr std::string_view Q_ENTRY_KIND =
    "Compute single entry (RET) or produce table (1) ?";
inline constexpr std::string_view Q_SINGLE_ENTRY_MENU =
    "Continue (RET), generate table (1), start fresh (4) or quit (5) ?";
inline constexpr std::string_view Q_RESULT_MENU =
    "Change (RET), plot (1), store (2), start fresh (4) or quit (5) ?";
inline constexpr std::string_view Q_CHANGE_MENU = "?";
inline constexpr std::string_view Q_LINE_NUMBER = "Line # =";
inline constexpr std::string_view Q_STORE_MENU =
    "Change (RET), plot (1), start fresh (4) or quit (5) ?";
inline constexpr std::string_view Q_FILE_NAME = "Filename =";
inline constexpr std::string_view Q_PLOT_COLUMN = "Which data column to plot (1-6) ?";
inline constexpr std::string_view Q_PLOT_MENU =
    "Recall data (RET), store (2), start fresh (4) or quit (5) ?";
inline constexpr std::string_view Q_TITLE = "Title line:";

// The six banner lines.
void showBanner(Console& console);
// The ten notation lines; with `heading` first the empty line and "Choose impedance formats:".
void showNotationList(Console& console, bool heading);
// A text indented by five columns (six blanks, the first of them the control character).
void showIndentedLine(Console& console, std::string_view text);
// The empty output line shown before the result menu (six blanks and a blank).
void showMenuSpacer(Console& console);
// "Title line:" on its own line after an empty line; the answer goes on the next line.
void showTitleQuestion(Console& console);
// "Freq/" + unit + "Hz," + the input headings + " = ", the cursor behind it.
void showSingleEntryPrompt(Console& console, const RunState& run);
// " Point #: Freq/" + unit + "Hz ," + the input headings.
void showTableEntryHeading(Console& console, const RunState& run);
// The point number right-aligned in 8 and two blanks, the cursor behind it.
void showLinePrompt(Console& console, int pointNumber);

}  // namespace kelmora
