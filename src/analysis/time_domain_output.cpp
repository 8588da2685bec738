/*
 * Turns a finished time-domain record and its impedance steps into a one-line summary, an aligned
 * text report and a JSON object. Nothing is kept between calls: reflection levels become ohms
 * through the record's z0, and times become distances through the velocity factor passed in, only
 * at the moment of writing. The two text forms round their values and choose units for a reader,
 * while the JSON hands seconds, metres and ohms to jsonNumber unscaled. The steps are written in
 * the order they arrive.
 */
#include "analysis/time_domain_output.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <utility>
#include <vector>

#include "analysis/text_columns.hpp"
#include "text/decimal_text.hpp"
#include "text/json_number.hpp"
#include "text/number_text.hpp"

namespace kelmora {
namespace {

// Significant digits of the summary's times and distances, and of the report's values.
inline constexpr int SUMMARY_DIGITS = 3;
inline constexpr int REPORT_DIGITS = 4;

inline constexpr double NANO = 1e9;

// A positive value with `digits` significant digits in fixed notation: "0.667", "1000".
std::string significantFixed(double value, int digits) {
    // Written as a negated test so that NaN lands here too, with zero, negative and infinite
    // values; the rounding below then sees only positive finite numbers.
    if (!(value > 0.0) || !std::isfinite(value)) return significantText(value, digits);
    return fixedDigits(roundedDigits(value, digits), 0);
}

// `value` with `places` decimals: "8.00", "80.87".
std::string decimals(double value, int places) { return fixedText(value, places); }

// `text` after blanks up to `width` characters.
std::string rightAligned(const std::string& text, size_t width) {
    // The widths are unsigned, so the comparison has to come before the subtraction, which would
    // otherwise wrap to a huge count. Text wider than the column is returned whole.
    return std::string(width > text.size() ? width - text.size() : 0, ' ') + text;
}

// Nanoseconds, as the summary writes them: "0.667 ns".
std::string summaryTime(double seconds) {
    return significantFixed(seconds * NANO, SUMMARY_DIGITS) + " ns";
}

// A distance as the summary writes it: centimetres below a metre, "6.6 cm", "99 m".
std::string summaryDistance(double metres) {
    // The unit is chosen from the unrounded value: 0.066 m becomes "6.6 cm", and 0.9996 m still
    // counts as below a metre and reads "100 cm".
    if (metres < 1.0) return significantFixed(metres * 100.0, SUMMARY_DIGITS) + " cm";
    return significantFixed(metres, SUMMARY_DIGITS) + " m";
}

std::string modeName(TimeDomainMode mode) {
    return mode == TimeDomainMode::LowPass ? "low-pass" : "band-pass";
}

// The reflection at 0 Hz and where it came from.
std::string dcText(const TimeDomainRecord& record) {
    return "DC " + significantText(record.dc, REPORT_DIGITS) +
           (record.dcGiven ? " (given)" : " (extended from the two lowest points)");
}

}  // namespace

std::string levelText(double rho, double z0) {
    // Both ends are taken out before the conversion, since z0 (1 + rho)/(1 - rho) has no finite
    // value at 1 and turns negative beyond either end. Between them, rho 0.2 on 50 ohms gives 75
    // ohms. NaN fails both tests and goes on to the conversion.
    if (rho >= 1.0) return "open";
    if (rho <= -1.0) return "short";
    return significantText(impedanceOfReflection(rho, z0), REPORT_DIGITS) + " ohm";
}

std::string timeDomainSummary(const TimeDomainRecord& record, double vf) {
    const double resolution = record.resolutionSeconds();
    const double range = record.rangeSeconds();
    std::string text = modeName(record.mode) + ", resolution " + summaryTime(resolution) + " (" +
                       summaryDistance(distanceOfTime(resolution, vf)) + " at vf " +
                       significantText(vf, 6) + "), range " + summaryTime(range) + " (" +
                       summaryDistance(distanceOfTime(range, vf)) + "), window " +
                       windowName(record.window);
    // The band-pass summary leaves the 0 Hz reflection out; the text report below writes it in
    // either mode.
    if (record.mode == TimeDomainMode::LowPass) text += ", " + dcText(record);
    return text;
}

std::string timeDomainReportText(std::string_view name, const TimeDomainRecord& record,
                                 const ImpedanceSteps& steps, double vf) {
    std::vector<LabelledLine> lines;
    lines.push_back({"time domain", modeName(record.mode) + ", window " +
                                        windowName(record.window) + ", " + dcText(record)});
    lines.push_back(
        {"reference", significantText(record.z0, 6) + " ohm, vf " + significantText(vf, 6) +
                          ", resolution " +
                          summaryDistance(distanceOfTime(record.resolutionSeconds(), vf)) +
                          ", range " + summaryDistance(distanceOfTime(record.rangeSeconds(), vf))});
    // With no steps both loops below do nothing, so this line is what keeps the row in the report.
    if (steps.steps.empty()) lines.push_back({"steps", "none"});
    // Distance and time right-aligned in columns, then the levels.
    std::vector<std::pair<std::string, std::string>> places;
    // The column widths are known only once every step has been formatted, hence two passes. With
    // "8.00 m" and "80.87 m" the width is 7, and the first gets one leading blank.
    size_t distanceWidth = 0;
    size_t timeWidth = 0;
    for (const ImpedanceStep& step : steps.steps) {
        // Exactly one entry is added per step, so places[i] belongs to steps.steps[i] in the
        // second loop. The time stays the round trip, while the distance is one way.
        places.emplace_back(decimals(distanceOfTime(step.seconds, vf), 2) + " m",
                            decimals(step.seconds * NANO, 2) + " ns");
        distanceWidth = std::max(distanceWidth, places.back().first.size());
        timeWidth = std::max(timeWidth, places.back().second.size());
    }
    for (size_t i = 0; i < steps.steps.size(); ++i) {
        const ImpedanceStep& step = steps.steps[i];
        // Only the first step carries the label; the others have an empty one and so read as a
        // continuation of the same entry.
        lines.push_back({i == 0 ? "steps" : "", rightAligned(places[i].first, distanceWidth) +
                                                    "  " +
                                                    rightAligned(places[i].second, timeWidth) +
                                                    "  " + levelText(step.rhoBefore, record.z0) +
                                                    " to " + levelText(step.rhoAfter, record.z0)});
    }
    lines.push_back({"far end", levelText(steps.farEndRho, record.z0)});
    return std::string(name) + "\n" + alignedLines(lines, 2);
}

nlohmann::ordered_json timeDomainReportJson(std::string_view name, const TimeDomainRecord& record,
                                            const ImpedanceSteps& steps, double vf) {
    // The ordered variant keeps keys in the order they are inserted, so the order of these
    // assignments is the order in the output.
    nlohmann::ordered_json json;
    json["file"] = std::string(name);
    // Spelled without the hyphen that modeName writes, so the two are not interchangeable for a
    // program that matches on this value.
    json["mode"] = record.mode == TimeDomainMode::LowPass ? "lowpass" : "bandpass";
    json["window"] = windowName(record.window);
    json["dc"] = jsonNumber(record.dc);
    json["dc_given"] = record.dcGiven;
    json["velocity_factor"] = jsonNumber(vf);
    json["reference_ohm"] = jsonNumber(record.z0);
    json["resolution_s"] = jsonNumber(record.resolutionSeconds());
    json["range_s"] = jsonNumber(record.rangeSeconds());
    // Made an array explicitly: a default-constructed value would be written as null, not as [],
    // when there are no steps.
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    for (const ImpedanceStep& step : steps.steps) {
        nlohmann::ordered_json item;
        item["distance_m"] = jsonNumber(distanceOfTime(step.seconds, vf));
        item["time_s"] = jsonNumber(step.seconds);
        // No "open" or "short" here, unlike levelText: the converted number goes to jsonNumber as
        // it is.
        item["before_ohm"] = jsonNumber(impedanceOfReflection(step.rhoBefore, record.z0));
        item["after_ohm"] = jsonNumber(impedanceOfReflection(step.rhoAfter, record.z0));
        list.push_back(std::move(item));
    }
    json["steps"] = std::move(list);
    json["far_end_rho"] = jsonNumber(steps.farEndRho);
    json["far_end_ohm"] = jsonNumber(impedanceOfReflection(steps.farEndRho, record.z0));
    return json;
}

}  // namespace kelmora
