/*
 * Fits a line to the sweep of each input and writes the result as one line of text or one JSON
 * object. The inputs may be worked on at the same time, so fitInput writes nothing itself: it
 * gathers its answer, messages and exit code in an InputOutcome, which writeAnswersInOrder puts
 * out in command-line order. The rounded texts from lineTexts serve both the sentence and the
 * --line option.
 */
#include "filetools/fit_line_tool.hpp"

#include <cmath>
#include <sstream>

#include "filetools/inputs_in_order.hpp"
#include "filetools/tool_corrections.hpp"
#include "filetools/tool_sweeps.hpp"
#include "text/decimal_text.hpp"
#include "text/frequency_text.hpp"
#include "text/json_number.hpp"
#include "text/number_text.hpp"
#include "text/tool_texts.hpp"

namespace kelmora {
namespace {

inline constexpr int JSON_INDENT = 2;
inline constexpr int DELAY_DIGITS = 5;      // significant digits of the delay and the length
inline constexpr int FREQUENCY_DIGITS = 6;  // of the loss's frequency
inline constexpr double LOSS_STEP = 1e3;    // the loss to a thousandth of a decibel

std::string shortest(double value) {
    char text[NUMBER_TEXT_CAPACITY];
    return std::string(text, writeShortest(text, value));
}

// The fitted line as a person reads it and as --line takes it.
struct LineTexts {
    std::string delay;      // "5.1234 ns"
    std::string length;     // "1.0137" (metres)
    std::string loss;       // "0.213" (dB)
    std::string frequency;  // "100 MHz"
};

LineTexts lineTexts(const LineFit& fit, double velocityFactor) {
    static constexpr struct {
        double seconds;
        std::string_view name;
    } UNITS[] = {{1e-12, "ps"}, {1e-9, "ns"}, {1e-6, "us"}, {1e-3, "ms"}, {1.0, "s"}};
    size_t unit = 0;
    // Steps up while the delay's size reaches the next unit: 5.1234e-9 passes 1e-9 and stops
    // before 1e-6, so it is shown in ns. A zero delay, or one below a picosecond, stays in ps.
    while (unit + 1 < std::size(UNITS) && std::abs(fit.delaySeconds) >= UNITS[unit + 1].seconds) {
        ++unit;
    }
    LineTexts texts;
    texts.delay = significantText(fit.delaySeconds / UNITS[unit].seconds, DELAY_DIGITS) + " " +
                  std::string(UNITS[unit].name);
    // The length is the one-way delay times the velocity factor times the speed of light:
    // 5.1234e-9 s at 0.66 gives 1.01373 m, written "1.0137".
    texts.length =
        significantText(fit.delaySeconds * velocityFactor * SPEED_OF_LIGHT, DELAY_DIGITS);
    // Rounding to a thousandth first keeps the shortest text short: 0.21349 becomes 213 after
    // scaling and rounding, then "0.213".
    texts.loss = shortest(std::round(fit.lossDb * LOSS_STEP) / LOSS_STEP);
    texts.frequency = formatFrequency(fit.centreHz, FREQUENCY_DIGITS);
    return texts;
}

// "--line=1.0137m,vf=0.66,loss=0.213dB@100MHz".
std::string lineOption(const LineTexts& texts, double velocityFactor) {
    std::string frequency = texts.frequency;
    // The option is one word on a command line, so "100 MHz" becomes "100MHz". The text must hold
    // a space: erase throws when find gives npos.
    frequency.erase(frequency.find(' '), 1);
    return "--line=" + texts.length + "m,vf=" + shortest(velocityFactor) + ",loss=" + texts.loss +
           "dB@" + frequency;
}

InputOutcome fitInput(const ToolOptions& options, const ToolStreams& streams, size_t index) {
    InputOutcome outcome;
    std::ostringstream err;
    LoadedSweep sweep;
    if (!loadSweep(options, index, streams.in, err, sweep)) {
        outcome.err = err.str();
        outcome.code = 1;
        return outcome;
    }
    const LineFit fit = fitLine(sweep.info.form, sweep.points, *options.fitLine);
    if (fit.status != LineFitStatus::Fitted) {
        err << TOOL_LEAD << sweep.name
            << (fit.status == LineFitStatus::NotFalling ? TOOL_FIT_NOT_FALLING : TOOL_FIT_TOO_FEW)
            << '\n';
        outcome.err = err.str();
        outcome.code = 1;
        return outcome;
    }
    // What loadSweep wrote while succeeding is still passed on.
    outcome.err = err.str();
    const double vf = options.velocityFactor;
    const LineTexts texts = lineTexts(fit, vf);
    if (options.json) {
        nlohmann::ordered_json json;
        json["file"] = sweep.name;
        json["termination"] = *options.fitLine == LineEnd::Open ? "open" : "short";
        // The delay, length and loss go out unrounded here; the "line" text below carries the
        // rounded ones.
        json["delay_s"] = jsonNumber(fit.delaySeconds);
        json["velocity_factor"] = jsonNumber(vf);
        json["length_m"] = jsonNumber(fit.delaySeconds * vf * SPEED_OF_LIGHT);
        json["loss_dB"] = jsonNumber(fit.lossDb);
        json["loss_freq_Hz"] = jsonNumber(fit.centreHz);
        json["line"] = lineOption(texts, vf);
        json["corrections"] = correctionsJson(options, sweep.info.form.reference);
        outcome.out = json.dump(JSON_INDENT);
        return outcome;
    }
    if (sweepCount(options) > 1) outcome.out = correctedName(options, sweep.name) + ": ";
    outcome.out += "delay " + texts.delay + " one way, " + texts.length + " m at vf " +
                   shortest(vf) + ", loss " + texts.loss + " dB at " + texts.frequency + "\n";
    return outcome;
}

}  // namespace

int runFitLine(const ToolOptions& options, const ToolStreams& streams) {
    return writeAnswersInOrder(streams, sweepCount(options), options.json, false,
                               [&](size_t i) { return fitInput(options, streams, i); });
}

}  // namespace kelmora
