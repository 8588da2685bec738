// The match written for a person (each solution's elements from the load towards the source,
// their nearest parts, the VSWR with those parts and the band) and for programs (JSON).
#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "analysis/matching.hpp"
#include "analysis/vswr_bands.hpp"

namespace kelmora {

// A sentence saying why the match has no solutions (already matched or refused), empty when
// it has them.
std::string matchStatusMessage(const MatchResult& match);

// The nearest parts of a solution from the load towards the source, as a legend names them:
// "shunt C 220 pF, series L 750 nH".
std::string solutionPartsText(const MatchSolution& solution);

// The match of one input as text: a heading line with the load, frequency, Zo and series,
// then per solution (marked impractical, saying why, when a part cannot be built) its elements
// (values in nH or pF and the nearest part), the VSWR with the parts the match is computed
// with (the nearest or the exact ones, as the line says) and, when `bands` holds one for it,
// its band of VSWR <= 2 with the same parts. A match without solutions is the heading's line
// and the status message.
std::string matchText(std::string_view file, const MatchResult& match,
                      std::span<const std::optional<VswrBand>> bands = {});

// The match of one input as a JSON object: file, freq_Hz, load_R_ohm, load_X_ohm, zo_ohm,
// load_vswr, parts ("nearest" or "ideal"), solutions [{elements [{position, kind, value,
// nearest}], vswr_nearest, vswr (with the parts), practical, band_low_Hz, band_high_Hz}],
// element values in henries and farads, the band's edges null where there is no band; NaN and
// infinities as null.
nlohmann::ordered_json matchJson(std::string_view file, const MatchResult& match,
                                 std::span<const std::optional<VswrBand>> bands = {});

}  // namespace kelmora
