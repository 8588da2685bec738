// The report on a sweep written for a person (aligned text) and for programs (JSON).
#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "analysis/report.hpp"

namespace kelmora {

// The report on one input file as a person reads it at a glance: the file's name, then one
// aligned line each for the points and the reference, the lowest VSWR, the resonances and
// the bands of each of its limits (a limit without a band says "none").
std::string reportText(std::string_view file, const SweepReport& report);

// The report on one input file as a JSON object: file, points, reference_ohm, freq_min_Hz,
// freq_max_Hz, min_vswr {freq_Hz, vswr, R_ohm, X_ohm} (null when there is none),
// resonances [{freq_Hz, kind, R_ohm}], bands [{vswr_limit, low_Hz, high_Hz, width_Hz,
// width_percent, low_open, high_open}]. Frequencies in hertz; NaN and infinities as null.
nlohmann::ordered_json reportJson(std::string_view file, const SweepReport& report);

// "VSWR <= L", the label of a VSWR limit's bands.
std::string limitLabel(double limit);

// What a band's edges at the sweep's ends say ("  open below (starts at the sweep's first
// point)", "  open above (...)", "  open at both ends (the whole sweep)"); "" for a band
// whose edges both lie inside the sweep.
std::string openEdgesText(const VswrBand& band);

}  // namespace kelmora
