// The time domain for people and programs: the line that says what a transform assumed, and
// the report of a cable's impedance steps as aligned text and as JSON.
#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "analysis/time_domain.hpp"
#include "analysis/time_domain_steps.hpp"

namespace kelmora {

// "low-pass, resolution 0.667 ns (6.6 cm at vf 0.66), range 1000 ns (99 m), window kaiser 6,
// DC 0.3333 (extended from the two lowest points)": the mode, the resolution and the range in
// time and in distance, the window and (low-pass) the reflection taken at 0 Hz.
std::string timeDomainSummary(const TimeDomainRecord& record, double vf);

// The impedance of a level of the step response as a person reads it: "75.01 ohm"; at or
// beyond a reflection of 1 "open", at or beyond -1 "short".
std::string levelText(double rho, double z0);

// The report of one input: the transform, each step (its distance and time, the impedance
// before and after) largest first, and the far end.
std::string timeDomainReportText(std::string_view name, const TimeDomainRecord& record,
                                 const ImpedanceSteps& steps, double vf);

// The same as JSON: file, mode, window, dc, dc_given, velocity_factor, reference_ohm,
// resolution_s, range_s, steps (distance_m, time_s, before_ohm, after_ohm), far_end_rho,
// far_end_ohm; null for a value that is no number.
nlohmann::ordered_json timeDomainReportJson(std::string_view name, const TimeDomainRecord& record,
                                            const ImpedanceSteps& steps, double vf);

}  // namespace kelmora
