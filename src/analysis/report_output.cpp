// The report on a sweep as aligned text and as JSON.
#include "analysis/report_output.hpp"

#include <algorithm>
#include <complex>
#include <vector>

#include "analysis/text_columns.hpp"
#include "text/frequency_text.hpp"
#include "text/json_number.hpp"
#include "text/number_text.hpp"
#include "text/readout_text.hpp"

namespace kelmora {
namespace {

// The most resonances, and bands of each limit, the text lists; it says how many more.
inline constexpr size_t TEXT_LISTED = 20;

// Significant digits of the text: frequencies, other values and percentages.
inline constexpr int FREQUENCY_DIGITS = 6;
inline constexpr int VALUE_DIGITS = 5;
inline constexpr int PERCENT_DIGITS = 4;

// A frequency as the text writes it.
std::string frequencyText(double hertz) { return formatFrequency(hertz, FREQUENCY_DIGITS); }

// Ohms as the text writes them: "48.9 ohm".
std::string ohmsText(double ohms) { return significantText(ohms, VALUE_DIGITS) + " ohm"; }

// "VSWR <= 2": the label of a limit's bands.
}  // namespace

std::string limitLabel(double limit) { return "VSWR <= " + significantText(limit, 6); }

namespace {

// "and 12 more (--json lists up to 1000)": what a list leaves out.
std::string moreText(size_t more) {
    return "and " + std::to_string(more) + " more (--json lists up to " +
           std::to_string(REPORT_KEPT) + ")";
}

// The line of the points: their number, frequency range and the reference.
LabelledLine pointsLine(const SweepReport& report) {
    std::string text = std::to_string(report.points);
    if (report.points > 0) {
        text += ", " + frequencyText(report.lowestHz) + " to " + frequencyText(report.highestHz);
    }
    text += ", reference " + ohmsText(report.referenceOhms);
    return {"points", text};
}

// The line of the lowest VSWR: its value and frequency, and Z there.
LabelledLine minimumLine(const SweepReport& report) {
    if (!report.minimumVswr) return {"lowest VSWR", "none"};
    const MinimumVswr& minimum = *report.minimumVswr;
    // Every point reflects all or more: there is no VSWR to give, and its words say why.
    if (!(minimum.magnitude < 1.0)) {
        return {"lowest VSWR", "none: no point has |G| below 1 (the least, " +
                                   significantText(minimum.magnitude, VALUE_DIGITS) + ", at " +
                                   frequencyText(minimum.frequencyHz) + ")"};
    }
    // R and X as the parts of one impedance: a part too small to show against the other is 0.
    const std::complex<double> z =
        shownParts({minimum.resistance, minimum.reactance}, VALUE_DIGITS, SignificantForm::General);
    return {"lowest VSWR", significantText(minimum.vswr, VALUE_DIGITS) + " at " +
                               frequencyText(minimum.frequencyHz) + ": R " + ohmsText(z.real()) +
                               ", X " + ohmsText(z.imag())};
}

// One line per resonance, their frequencies and kinds in columns; "none" when there is none.
std::vector<LabelledLine> resonanceLines(const SweepReport& report) {
    if (report.resonances.empty()) return {{"resonances", "none"}};
    size_t width = 0;
    for (const Resonance& r : report.resonances) {
        width = std::max(width, frequencyText(r.frequencyHz).size());
    }
    std::vector<LabelledLine> lines;
    for (const Resonance& r : report.resonances) {
        if (lines.size() == TEXT_LISTED) break;
        lines.push_back({lines.empty() ? "resonances" : "",
                         padded(frequencyText(r.frequencyHz), width + 2) +
                             padded(std::string(resonanceKindName(r.kind)), 10) + "R " +
                             ohmsText(r.resistance)});
    }
    const size_t more = report.resonances.size() + report.resonancesOmitted - lines.size();
    if (more > 0) lines.push_back({"", moreText(more)});
    return lines;
}

// One line per band of each limit: the range, width and relative width; "none" for a limit
// without a band.
std::vector<LabelledLine> bandLines(const SweepReport& report) {
    size_t width = 0;
    for (const VswrBand& band : report.bands) {
        width = std::max(width, (frequencyText(band.lowHz) + frequencyText(band.highHz)).size());
    }
    std::vector<LabelledLine> lines;
    for (size_t k = 0; k < report.limits.size(); ++k) {
        const double limit = report.limits[k];
        const std::string label = limitLabel(limit);
        bool first = true;
        size_t listed = 0;
        size_t found = k < report.bandsOmitted.size() ? report.bandsOmitted[k] : 0;
        for (const VswrBand& band : report.bands) {
            if (!(band.limit == limit)) continue;
            if (++found > TEXT_LISTED) continue;
            ++listed;
            const std::string range =
                frequencyText(band.lowHz) + " to " + frequencyText(band.highHz);
            lines.push_back(
                {first ? label : "", padded(range, width + 6) + "width " +
                                         frequencyText(bandWidthHz(band)) + " (" +
                                         significantText(bandWidthPercent(band), PERCENT_DIGITS) +
                                         " %)" + openEdgesText(band)});
            first = false;
        }
        if (first) lines.push_back({label, "none"});
        if (found > listed) lines.push_back({"", moreText(found - listed)});
    }
    return lines;
}

// The JSON of the point of lowest VSWR, or null.
nlohmann::ordered_json minimumJson(const std::optional<MinimumVswr>& minimum) {
    if (!minimum) return nullptr;
    nlohmann::ordered_json json;
    json["freq_Hz"] = jsonNumber(minimum->frequencyHz);
    json["vswr"] = jsonNumber(minimum->vswr);
    json["R_ohm"] = jsonNumber(minimum->resistance);
    json["X_ohm"] = jsonNumber(minimum->reactance);
    return json;
}

// The JSON of one resonance.
nlohmann::ordered_json resonanceJson(const Resonance& resonance) {
    nlohmann::ordered_json json;
    json["freq_Hz"] = jsonNumber(resonance.frequencyHz);
    json["kind"] = resonanceKindName(resonance.kind);
    json["R_ohm"] = jsonNumber(resonance.resistance);
    return json;
}

// The JSON of one band.
nlohmann::ordered_json bandJson(const VswrBand& band) {
    nlohmann::ordered_json json;
    json["vswr_limit"] = jsonNumber(band.limit);
    json["low_Hz"] = jsonNumber(band.lowHz);
    json["high_Hz"] = jsonNumber(band.highHz);
    json["width_Hz"] = jsonNumber(bandWidthHz(band));
    json["width_percent"] = jsonNumber(bandWidthPercent(band));
    json["low_open"] = band.lowOpen;
    json["high_open"] = band.highOpen;
    return json;
}

}  // namespace

std::string reportText(std::string_view file, const SweepReport& report) {
    std::vector<LabelledLine> lines = {pointsLine(report)};
    if (report.points > 0) {
        lines.push_back(minimumLine(report));
        for (LabelledLine& line : resonanceLines(report)) lines.push_back(std::move(line));
        for (LabelledLine& line : bandLines(report)) lines.push_back(std::move(line));
    }
    return std::string(file) + "\n" + alignedLines(lines, 2);
}

nlohmann::ordered_json reportJson(std::string_view file, const SweepReport& report) {
    nlohmann::ordered_json json;
    json["file"] = file;
    json["points"] = report.points;
    json["reference_ohm"] = jsonNumber(report.referenceOhms);
    json["freq_min_Hz"] = jsonNumber(report.lowestHz);
    json["freq_max_Hz"] = jsonNumber(report.highestHz);
    json["min_vswr"] = minimumJson(report.minimumVswr);
    json["x_tolerance_ohm"] = jsonNumber(report.reactanceTolerance);
    json["resonances"] = nlohmann::ordered_json::array();
    for (const Resonance& resonance : report.resonances) {
        json["resonances"].push_back(resonanceJson(resonance));
    }
    json["resonances_omitted"] = report.resonancesOmitted;
    json["bands"] = nlohmann::ordered_json::array();
    for (const VswrBand& band : report.bands) json["bands"].push_back(bandJson(band));
    size_t bandsOmitted = 0;
    for (size_t omitted : report.bandsOmitted) bandsOmitted += omitted;
    json["bands_omitted"] = bandsOmitted;
    return json;
}

std::string openEdgesText(const VswrBand& band) {
    if (band.lowOpen && band.highOpen) return "  open at both ends (the whole sweep)";
    if (band.lowOpen) return "  open below (starts at the sweep's first point)";
    if (band.highOpen) return "  open above (ends at the sweep's last point)";
    return "";
}

}  // namespace kelmora
