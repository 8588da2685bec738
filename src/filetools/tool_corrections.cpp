/*
 * Turns the corrections given as options into applied ones, and words them for people and for
 * JSON. readFixtures must run first: it stores each fixture's points in its option, and a
 * PointCorrector copies the corrections out of the options when it is built. Points then go
 * through correct() one by one in sweep order. The first refusal is kept as state, while later
 * calls only extend the frequency range that reportRefusal may print. The text and JSON functions
 * read the same options and change nothing.
 */
#include "filetools/tool_corrections.hpp"

#include <sstream>
#include <vector>

#include "exchange/fixture_read.hpp"
#include "filetools/tool_inputs.hpp"
#include "filetools/tool_run.hpp"
#include "text/frequency_text.hpp"
#include "text/json_number.hpp"
#include "text/tool_texts.hpp"

namespace kelmora {
namespace {

// Keeps the order of the options, so an index into this list is also an index into
// options.corrections; reportRefusal relies on that to find the option at fault. The copies share
// the loaded fixture points through the shared pointer.
std::vector<Correction> correctionsOf(const ToolOptions& options) {
    std::vector<Correction> corrections;
    for (const CorrectionOption& option : options.corrections) {
        corrections.push_back(option.correction);
    }
    return corrections;
}

// Reads one fixture file. Returns false, with the message, when it is not taken.
bool readFixture(CorrectionOption& option, std::ostream& err) {
    const std::string& name = option.fixtureName;
    // An empty stream stands in for standard input, so opening a fixture cannot consume the sweep
    // data waiting there.
    std::istringstream noStandardInput;
    ToolInput input;
    if (const int error = input.open(name, noStandardInput); error != 0) {
        reportSystemError(err, name, error);
        return false;
    }
    BlockLines& lines = input.lines();
    // This is the three-argument overload, which parses the lines; it is not a recursive call.
    FixtureReading reading = readFixture(lines, lines.peek(), name);
    // Checked before the parse result: a read that failed midway can look like a malformed file,
    // and the system error is the real cause.
    if (input.readError() != 0) {
        reportSystemError(err, name, input.readError());
        return false;
    }
    switch (reading.fault) {
        case FixtureFault::None:
            break;
        case FixtureFault::Unreadable:
            reportInputError(err, name, reading.line, reading.status);
            return false;
        case FixtureFault::NotTouchstone:
        case FixtureFault::OnePort:
            err << TOOL_LEAD << name << ':' << reading.line
                << (reading.fault == FixtureFault::OnePort ? TOOL_FIXTURE_ONE_PORT
                                                           : TOOL_FIXTURE_DATA_FILE)
                << '\n';
            return false;
    }
    option.correction.fixture = std::make_shared<const TwoPortSweep>(std::move(reading.fixture));
    return true;
}

}  // namespace

bool readFixtures(ToolOptions& options, std::ostream& err) {
    for (CorrectionOption& option : options.corrections) {
        // Other kinds pass without a read. The first failure ends the loop, so one message is
        // printed and later fixtures stay unloaded.
        if (option.correction.kind == CorrectionKind::Fixture && !readFixture(option, err)) {
            return false;
        }
    }
    return true;
}

std::string correctionsText(const ToolOptions& options) {
    std::string text;
    for (const CorrectionOption& option : options.corrections) {
        text += (text.empty() ? "after " : " ") + option.text;
    }
    return text;
}

std::string correctedName(const ToolOptions& options, std::string_view name) {
    // Without this return an uncorrected name would end in a stray space.
    if (options.corrections.empty()) return std::string(name);
    return std::string(name) + " " + correctionsText(options);
}

nlohmann::ordered_json correctionsJson(const ToolOptions& options, double reference) {
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    for (const CorrectionOption& option : options.corrections) {
        const Correction& correction = option.correction;
        nlohmann::ordered_json json;
        json["option"] = option.text;
        switch (correction.kind) {
            case CorrectionKind::Delay:
                json["kind"] = "delay";
                json["delay_s"] = jsonNumber(correction.delaySeconds);
                break;
            case CorrectionKind::Line: {
                const LineParameters& line = correction.line;
                json["kind"] = "line";
                json["length_m"] = jsonNumber(line.lengthM);
                json["velocity_factor"] = jsonNumber(line.velocityFactor);
                json["delay_s"] = jsonNumber(lineDelay(line));
                // A line without its own impedance takes the sweep's reference: with 50 ohms
                // passed in, z0_ohm is 50.
                json["z0_ohm"] = jsonNumber(line.impedance.value_or(reference));
                json["loss_dB"] = jsonNumber(line.lossDb);
                // Null tells the reader that no positive loss frequency was set, which a 0 would
                // not make clear.
                json["loss_freq_Hz"] = line.lossHz > 0.0 ? jsonNumber(line.lossHz) : nullptr;
                break;
            }
            case CorrectionKind::Fixture: {
                json["kind"] = "fixture";
                json["file"] = option.fixtureName;
                json["reverse"] = correction.reverse;
                // Guards front() and back() below, which need at least one point; without a loaded
                // fixture these three keys are left out. The minimum and maximum are right only
                // while the points are in ascending frequency.
                if (correction.fixture && !correction.fixture->points.empty()) {
                    const TwoPortSweep& fixture = *correction.fixture;
                    json["reference_ohm"] = {jsonNumber(fixture.reference[0]),
                                             jsonNumber(fixture.reference[1])};
                    json["freq_min_Hz"] = jsonNumber(fixture.points.front().frequencyHz);
                    json["freq_max_Hz"] = jsonNumber(fixture.points.back().frequencyHz);
                }
                break;
            }
        }
        list.push_back(std::move(json));
    }
    return list;
}

// The options are held by reference and must outlive this object. The corrected form keeps the
// measured reference, so only the kind of value changes.
PointCorrector::PointCorrector(const ToolOptions& options, const SweepForm& form)
    : options_(options),
      measuredForm_(form),
      form_{ValueForm::Reflection, form.reference},
      corrector_(correctionsOf(options), form.reference) {}

// The range is updated before the refusal check. With points at 1, 2 and 3 GHz and a refusal at 2,
// the call for 3 still moves lastHz_, and the message can say 1 to 3 GHz. On false, `device` is
// left untouched.
bool PointCorrector::correct(const SweepPoint& point, SweepPoint& device) {
    if (!started_) firstHz_ = point.frequencyHz;
    started_ = true;
    lastHz_ = point.frequencyHz;
    if (refusal_) return false;
    const CorrectionOutcome outcome = corrector_.correct(
        point.frequencyHz, reflectionOf(measuredForm_, point.value, measuredForm_.reference));
    if (outcome.status != CorrectionStatus::Done) {
        refusal_ = outcome;
        refusedHz_ = point.frequencyHz;
        return false;
    }
    device = {point.frequencyHz, outcome.reflection};
    return true;
}

// Also false when nothing was refused. The other refusals name only the refused frequency, which
// is already known, so reading can stop there.
bool PointCorrector::refusalComplete() const {
    // A frequency outside a fixture is said with the whole sweep's range.
    return refusal_ && refusal_->status != CorrectionStatus::OutsideFixture;
}

void PointCorrector::reportRefusal(std::ostream& err, std::string_view name) const {
    if (!refusal_) return;
    const CorrectionOption& option = options_.corrections[refusal_->correction];
    err << TOOL_LEAD << name;
    switch (refusal_->status) {
        // Not reached: correct() stores only outcomes with another status.
        case CorrectionStatus::Done:
            break;
        case CorrectionStatus::OutsideFixture: {
            // Needs the fixture loaded and not empty, as its first and last points give the range
            // printed beside the sweep's.
            const std::vector<TwoPortPoint>& fixture = option.correction.fixture->points;
            err << TOOL_OUTSIDE_FIXTURE_LEAD << formatFrequency(firstHz_) << " to "
                << formatFrequency(lastHz_) << TOOL_OUTSIDE_FIXTURE_MIDDLE << option.fixtureName
                << " (" << formatFrequency(fixture.front().frequencyHz) << " to "
                << formatFrequency(fixture.back().frequencyHz) << ")";
            break;
        }
        case CorrectionStatus::NoTransmission:
            err << TOOL_AT << formatFrequency(refusedHz_) << TOOL_NO_TRANSMISSION_LEAD
                << option.fixtureName << TOOL_NO_TRANSMISSION_TAIL;
            break;
        case CorrectionStatus::NoFiniteValue:
            err << TOOL_AT << formatFrequency(refusedHz_) << TOOL_NO_FINITE_VALUE_LEAD
                << option.text << TOOL_NO_FINITE_VALUE_TAIL;
            break;
        case CorrectionStatus::NoFiniteInput:
            err << TOOL_AT << formatFrequency(refusedHz_) << TOOL_NO_FINITE_POINT;
            break;
    }
    err << '\n';
}

}  // namespace kelmora
