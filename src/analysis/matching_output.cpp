// The match as text and as JSON.
#include "analysis/matching_output.hpp"

#include <vector>

#include "analysis/matching_sweep.hpp"
#include "analysis/report_output.hpp"
#include "analysis/text_columns.hpp"
#include "text/frequency_text.hpp"
#include "text/impedance_text.hpp"
#include "text/json_number.hpp"
#include "text/number_text.hpp"

namespace kelmora {
namespace {

// Significant digits of element values, nearest parts and VSWR.
inline constexpr int VALUE_DIGITS = 5;
// Passed to formatFrequency for the two edges of a band only; the match frequency is written with
// that function's default.
inline constexpr int FREQUENCY_DIGITS = 6;
inline constexpr double NANO = 1e9;   // henries to nanohenries
inline constexpr double PICO = 1e12;  // farads to picofarads

// An element's value in nanohenries or picofarads: "456.78 nH".
std::string partText(ElementKind kind, double value) {
    // Values are held in henries and farads and scaled only here, on their way into text: 2.2e-10
    // F times PICO is written as 220 pF.
    if (kind == ElementKind::Inductor) return significantText(value * NANO, VALUE_DIGITS) + " nH";
    return significantText(value * PICO, VALUE_DIGITS) + " pF";
}

// The heading line of a match.
std::string headingText(std::string_view file, const MatchResult& match) {
    std::string text = std::string(file) + ": ";
    // matchSweep gives this status a load of NaN + jNaN, so the heading names the frequency alone.
    if (match.status == MatchStatus::FrequencyOutsideSweep) {
        text += "match at " + formatFrequency(match.frequencyHz);
    } else {
        text += "load " + impedanceText(match.load, VALUE_DIGITS) + " at " +
                formatFrequency(match.frequencyHz);
    }
    return text + " to " + significantText(match.zo, VALUE_DIGITS) + " ohm, " +
           std::string(eSeriesName(match.series)) + " parts\n";
}

// "nearest" or "exact": the parts the VSWR and the bands are computed with, as the text says.
std::string_view partsWord(MatchParts parts) {
    return parts == MatchParts::Nearest ? "nearest" : "exact";
}

// The VSWR of the load itself against Zo.
double loadVswr(const MatchResult& match) {
    // Worked from the reflection against a real Zo: 100 ohm against 50 ohm gives |G| = 50/150 =
    // 1/3, a VSWR of 2. A NaN load stays NaN through this.
    return vswrOfMagnitude(std::abs((match.load - match.zo) / (match.load + match.zo)));
}

// Why a solution cannot be built: its first part whose reactance at F is beyond
// PRACTICAL_REACTANCE_RATIO of Zo either way ("series L 39.01 mH is 3.0771e+09 ohm at
// 12.55 GHz, above 1000 times 50 ohm").
std::string impracticalText(const MatchResult& match, const MatchSolution& solution) {
    // Stops at the first part out of range, so a solution with two such parts names the one nearer
    // the load.
    for (const MatchElement& e : solution.elements) {
        const double x = elementReactance(e, match.frequencyHz);
        // Written as a negated <= so that a NaN reactance counts as above instead of passing both
        // tests.
        const bool above = !(x <= PRACTICAL_REACTANCE_RATIO * match.zo);
        // Both limits belong to the practical range: with Zo at 50 ohm a part passes from 0.05 ohm
        // to 50000 ohm inclusive.
        if (!above && x >= match.zo / PRACTICAL_REACTANCE_RATIO) continue;
        // The exact value is quoted, not the nearest one, because elementReactance works from the
        // exact value and the two figures must agree.
        return std::string(elementPositionName(e.position)) + " " +
               std::string(elementKindName(e.kind)) + " " + partText(e.kind, e.value) + " is " +
               significantText(x, VALUE_DIGITS) + " ohm at " + formatFrequency(match.frequencyHz) +
               (above ? ", above " : ", below 1/") +
               significantText(PRACTICAL_REACTANCE_RATIO, VALUE_DIGITS) +
               (above ? " times " : " of ") + significantText(match.zo, VALUE_DIGITS) + " ohm";
    }
    // Reached when each part is within range; matchText asks only about solutions marked as not
    // practical.
    return "";
}

// The lines of one solution.
std::vector<LabelledLine> solutionLines(const MatchResult& match, const MatchSolution& solution,
                                        const std::optional<VswrBand>* band) {
    // `band` has two kinds of absence: a null pointer means that no band was worked out for this
    // solution and the line is dropped, while a pointer to an empty optional means that there is
    // no band and the line says "none".
    std::vector<LabelledLine> lines;
    for (const MatchElement& e : solution.elements) {
        lines.push_back(
            {std::string(elementPositionName(e.position)) + " " +
                 std::string(elementKindName(e.kind)),
             padded(partText(e.kind, e.value), 14) + "nearest " + partText(e.kind, e.nearest)});
    }
    // solution.vswr goes with match.parts, so the wording has to come from the same field;
    // vswrNearest is written in the JSON only.
    lines.push_back({"VSWR", significantText(solution.vswr, VALUE_DIGITS) + " at " +
                                 formatFrequency(match.frequencyHz) + " with the " +
                                 std::string(partsWord(match.parts)) + " parts"});
    if (band) {
        const std::string range =
            *band ? formatFrequency((*band)->lowHz, FREQUENCY_DIGITS) + " to " +
                        formatFrequency((*band)->highHz, FREQUENCY_DIGITS) + openEdgesText(**band)
                  : std::string("none");
        // The label is made from the same constant that bandAroundFrequency gives its finder, so
        // the limit shown follows the limit used.
        lines.push_back({limitLabel(MATCH_BAND_VSWR), range});
    }
    return lines;
}

}  // namespace

// Takes the nearest values whichever parts the match was computed with. Declared in the header, so
// it stands between two unnamed namespaces, after the helper partText that it needs.
std::string solutionPartsText(const MatchSolution& solution) {
    std::string text;
    for (const MatchElement& e : solution.elements) {
        // The separator goes before each element but the first, so one element has none and a
        // solution without elements gives an empty string.
        if (!text.empty()) text += ", ";
        text += std::string(elementPositionName(e.position)) + " " +
                std::string(elementKindName(e.kind)) + " " + partText(e.kind, e.nearest);
    }
    return text;
}

namespace {

// The JSON of one element.
nlohmann::ordered_json elementJson(const MatchElement& element) {
    nlohmann::ordered_json json;
    json["position"] = elementPositionName(element.position);
    json["kind"] = elementKindName(element.kind);
    // Unlike the text, the JSON keeps henries and farads unscaled.
    json["value"] = jsonNumber(element.value);
    json["nearest"] = jsonNumber(element.nearest);
    return json;
}

// The JSON of one solution, with its band when there is one.
nlohmann::ordered_json solutionJson(const MatchSolution& solution, const VswrBand* band) {
    nlohmann::ordered_json json;
    // Set as an array before the loop, so that a solution without elements still shows [] under
    // this key. An ordered_json keeps keys in the order of insertion, so the order of these
    // statements is the order of the output.
    json["elements"] = nlohmann::ordered_json::array();
    for (const MatchElement& element : solution.elements) {
        json["elements"].push_back(elementJson(element));
    }
    json["vswr_nearest"] = jsonNumber(solution.vswrNearest);
    json["vswr"] = jsonNumber(solution.vswr);
    json["practical"] = solution.practical;
    // Both edges are set to null first, so the keys are present with or without a band; the
    // assignments below then replace the values in place.
    json["band_low_Hz"] = nullptr;
    json["band_high_Hz"] = nullptr;
    if (band != nullptr) {
        json["band_low_Hz"] = jsonNumber(band->lowHz);
        json["band_high_Hz"] = jsonNumber(band->highHz);
    }
    return json;
}

}  // namespace

std::string matchStatusMessage(const MatchResult& match) {
    // Built ahead of the switch because three of the cases begin with it; the frequency and
    // reference cases leave it unused.
    const std::string load = "the load " + impedanceText(match.load, VALUE_DIGITS);
    switch (match.status) {
        case MatchStatus::Solved:
            return "";
        case MatchStatus::AlreadyMatched:
            return load + " is matched to " + significantText(match.zo, VALUE_DIGITS) +
                   " ohm already (VSWR " + significantText(loadVswr(match), VALUE_DIGITS) +
                   "): no network is needed";
        case MatchStatus::LoadNotPassive:
            return load +
                   " cannot be matched by a lossless network: its resistance is negative or not "
                   "finite";
        case MatchStatus::NoResistance:
            // The 1e-9 in this sentence is typed out, so it has to be changed together with
            // NO_RESISTANCE_FRACTION.
            return load +
                   " cannot be matched by a lossless network: it has no resistance to match "
                   "(R at most 1e-9 of |Z|)";
        case MatchStatus::FrequencyNotPositive:
            return "the match frequency " + formatFrequency(match.frequencyHz) +
                   " is not positive and finite";
        case MatchStatus::ReferenceNotPositive:
            return "the source impedance " + significantText(match.zo, VALUE_DIGITS) +
                   " ohm is not positive and finite";
        case MatchStatus::FrequencyOutsideSweep:
            return "the match frequency " + formatFrequency(match.frequencyHz) +
                   " is outside the sweep";
    }
    // Each enumerator returns inside the switch, which has no default; this line serves only a
    // value outside the enumeration.
    return "";
}

std::string matchText(std::string_view file, const MatchResult& match,
                      std::span<const std::optional<VswrBand>> bands) {
    std::string text = headingText(file, match);
    // Any status but Solved ends here with the reason, so the lines below deal with solutions
    // only.
    if (match.status != MatchStatus::Solved) return text + "  " + matchStatusMessage(match) + "\n";
    text += "  elements from the load towards the source\n";
    for (size_t i = 0; i < match.solutions.size(); ++i) {
        const MatchSolution& solution = match.solutions[i];
        text += "  solution " + std::to_string(i + 1);
        if (!solution.practical) text += "  impractical: " + impracticalText(match, solution);
        text += "\n";
        // Bands belong to solutions by index. `bands` may be shorter than the solutions, or empty
        // as it is by default, and those beyond its end get a null pointer and no band line.
        const std::optional<VswrBand>* band = i < bands.size() ? &bands[i] : nullptr;
        const std::vector<LabelledLine> lines = solutionLines(match, solution, band);
        text += alignedLines(lines, 4);
    }
    return text;
}

// The status is not among the keys; a caller that wants the reason for an empty solutions array
// takes it from matchStatusMessage.
nlohmann::ordered_json matchJson(std::string_view file, const MatchResult& match,
                                 std::span<const std::optional<VswrBand>> bands) {
    nlohmann::ordered_json json;
    json["file"] = file;
    json["freq_Hz"] = jsonNumber(match.frequencyHz);
    json["load_R_ohm"] = jsonNumber(match.load.real());
    json["load_X_ohm"] = jsonNumber(match.load.imag());
    json["zo_ohm"] = jsonNumber(match.zo);
    // With a frequency outside the sweep the load is NaN, so this and the two load parts come out
    // as null.
    json["load_vswr"] = jsonNumber(loadVswr(match));
    // The JSON word is "ideal" where the text says "exact", so partsWord does not serve here.
    json["parts"] = match.parts == MatchParts::Nearest ? "nearest" : "ideal";
    json["solutions"] = nlohmann::ordered_json::array();
    for (size_t i = 0; i < match.solutions.size(); ++i) {
        // A band not given and a band not found both become a null pointer here, so the JSON shows
        // null edges for either, while the text tells them apart.
        const VswrBand* band = i < bands.size() && bands[i].has_value() ? &*bands[i] : nullptr;
        json["solutions"].push_back(solutionJson(match.solutions[i], band));
    }
    return json;
}

}  // namespace kelmora
