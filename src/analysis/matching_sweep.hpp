// The match of a sweep's load at one frequency, and each solution across the whole sweep:
// the VSWR through it at every point, the band of VSWR <= 2 around the match frequency, and
// the points as the source sees them through it.
#pragma once

#include <optional>
#include <span>
#include <vector>

#include "analysis/matching.hpp"
#include "analysis/vswr_bands.hpp"
#include "precise/one_port.hpp"

namespace kelmora {

// The VSWR limit of a solution's band.
inline constexpr double MATCH_BAND_VSWR = 2.0;

// The match of a sweep and each solution's band (in the order of the solutions; none where
// the VSWR at the match frequency is above MATCH_BAND_VSWR).
struct SweepMatch {
    MatchResult match;
    std::vector<std::optional<VswrBand>> bands;
};

// The point as the source sees it through `solution` built with `parts`: the input impedance
// of the network with the point's impedance as its load, at the point's frequency (in
// ValueForm::Impedance).
SweepPoint pointThroughSolution(const MatchSolution& solution, const SweepForm& form,
                                const SweepPoint& point, MatchParts parts);

// The VSWR against `zo` at every point of the sweep seen through `solution` built with `parts`.
std::vector<double> vswrThroughSolution(const MatchSolution& solution, const SweepForm& form,
                                        std::span<const SweepPoint> points, double zo,
                                        MatchParts parts);

// The band of VSWR <= MATCH_BAND_VSWR through `solution` that contains `frequencyHz`, where
// the load is `load`: the run of points within the limit on both sides of it, edges
// interpolated as in the report (open at the sweep's ends); none when the VSWR at
// `frequencyHz` itself is above the limit.
std::optional<VswrBand> bandAroundFrequency(const MatchSolution& solution, const SweepForm& form,
                                            std::span<const SweepPoint> points, double frequencyHz,
                                            Complex load, double zo, MatchParts parts);

// The match of the sweep's load at `frequencyHz` (interpolated as the interpolation gives
// it, against `zo`) and each solution's band, both with `parts`. FrequencyOutsideSweep when
// the frequency lies outside the sweep.
SweepMatch matchSweep(const SweepForm& form, std::span<const SweepPoint> points, double frequencyHz,
                      double zo, ESeries series = DEFAULT_E_SERIES,
                      MatchParts parts = MatchParts::Nearest);

}  // namespace kelmora
