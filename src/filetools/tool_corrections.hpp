// The corrections of a run of the file tools: the fixtures read once before any input, each
// point of every sweep corrected as it is read (so that every tool sees the device), a point
// that cannot be corrected refused with its frequency, and the corrections named where the
// answers are given: after the input's name, in the JSON, in a Touchstone file's comment and
// under a chart's title.
#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>

#include "filetools/tool_options.hpp"

namespace kelmora {

// Reads the fixture of every --deembed into its correction. Returns false, with the message
// on `err`, when one cannot be read or is not a two-port Touchstone file.
bool readFixtures(ToolOptions& options, std::ostream& err);

// "after --line=1.5m,vf=0.66 --delay=1ns": the corrections in the order given; "" when none.
std::string correctionsText(const ToolOptions& options);

// An input's name as the answers head it: "ant.s1p after --line=1.5m,vf=0.66"; the name
// alone when nothing is corrected.
std::string correctedName(const ToolOptions& options, std::string_view name);

// The corrections as JSON, each with its parameters in SI units, for a sweep whose reference
// is `reference` ohms (the impedance of a line given none).
nlohmann::ordered_json correctionsJson(const ToolOptions& options, double reference);

// The corrections applied to the points of one sweep, in the order they are read.
class PointCorrector {
public:
    // For a sweep of `form`: its points become reflections against its reference.
    PointCorrector(const ToolOptions& options, const SweepForm& form);

    // The form of the corrected points.
    const SweepForm& form() const { return form_; }

    // The device's point for the point measured, `point`. Returns false once a point was
    // refused (this one or an earlier one); every point is still to be given, so that a
    // refusal can name the sweep's range.
    bool correct(const SweepPoint& point, SweepPoint& device);

    // Whether a point was refused, and whether the sweep need not be read further for the
    // refusal's message.
    bool refused() const { return refusal_.has_value(); }
    bool refusalComplete() const;

    // Says why the sweep `name` was refused: one line on `err`.
    void reportRefusal(std::ostream& err, std::string_view name) const;

private:
    const ToolOptions& options_;
    SweepForm measuredForm_;
    SweepForm form_;
    SweepCorrector corrector_;
    std::optional<CorrectionOutcome> refusal_;
    double refusedHz_ = 0.0;
    double firstHz_ = 0.0;
    double lastHz_ = 0.0;
    bool started_ = false;
};

}  // namespace kelmora
