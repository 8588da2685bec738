// A sweep's match and each solution across the sweep.
#include "analysis/matching_sweep.hpp"

#include <cmath>

#include "analysis/interpolation.hpp"
#include "analysis/vswr.hpp"

namespace kelmora {
namespace {

// What a network shows: impedances in ohms.
inline constexpr SweepForm SEEN_FORM{ValueForm::Impedance, DEFAULT_REFERENCE_OHMS};

}  // namespace

SweepPoint pointThroughSolution(const MatchSolution& solution, const SweepForm& form,
                                const SweepPoint& point, MatchParts parts) {
    // `form` says what point.value holds, and the network needs ohms. The result is an impedance
    // whatever `form` was, so callers must read it with SEEN_FORM.
    const Complex load = impedanceOf(form, point.value);
    return {point.frequencyHz,
            inputImpedance(solution, load, point.frequencyHz, parts == MatchParts::Nearest)};
}

std::vector<double> vswrThroughSolution(const MatchSolution& solution, const SweepForm& form,
                                        std::span<const SweepPoint> points, double zo,
                                        MatchParts parts) {
    std::vector<double> vswr;
    vswr.reserve(points.size());
    // One value per point in the sweep's order, so entry i belongs to points[i]. Both the load and
    // the parts' reactances are taken anew at each point's own frequency.
    for (const SweepPoint& point : points) {
        const SweepPoint seen = pointThroughSolution(solution, form, point, parts);
        vswr.push_back(vswrOfMagnitude(vswrSample(SEEN_FORM, seen, zo).magnitude));
    }
    return vswr;
}

std::optional<VswrBand> bandAroundFrequency(const MatchSolution& solution, const SweepForm& form,
                                            std::span<const SweepPoint> points, double frequencyHz,
                                            Complex load, double zo, MatchParts parts) {
    // The sweep with the match frequency's own point put in its place, through one band
    // finder; the band running when that point is taken is the one around it.
    VswrBandFinder finder(MATCH_BAND_VSWR);
    // Uses the load the match was made for, not that of a neighbouring sweep point.
    const VswrSample matched = vswrSample(
        SEEN_FORM,
        {frequencyHz, inputImpedance(solution, load, frequencyHz, parts == MatchParts::Nearest)},
        zo);
    bool placed = false;
    bool running = false;
    for (const SweepPoint& point : points) {
        // The <= puts the matched point before a sweep point of equal frequency, which keeps the
        // order non-decreasing: points at 1, 2 and 3 MHz with a match at 2 MHz are taken as 1, 2
        // (matched), 2, 3.
        if (!placed && frequencyHz <= point.frequencyHz) {
            finder.add(matched);
            placed = true;
            running = finder.within();
            if (!running) return std::nullopt;
        }
        const SweepPoint seen = pointThroughSolution(solution, form, point, parts);
        const std::optional<VswrBand> ended = finder.add(vswrSample(SEEN_FORM, seen, zo));
        // Bands that end before the matched point is placed are dropped, since `running` is still
        // false; the first to end after it is the one that holds it.
        if (running && ended) return ended;
    }
    // Reached when no point lies at or above the match frequency, an empty sweep included; the
    // matched point then comes last.
    if (!placed) {
        finder.add(matched);
        if (!finder.within()) return std::nullopt;
    }
    // The band was still running at the last point, so finish closes it.
    return finder.finish();
}

SweepMatch matchSweep(const SweepForm& form, std::span<const SweepPoint> points, double frequencyHz,
                      double zo, ESeries series, MatchParts parts) {
    const InterpolatedPoint atFrequency = interpolateSweep(form, points, frequencyHz, zo);
    SweepMatch result;
    // Checked before the interpolated point is used; the request is still copied into the result
    // so that the heading and message can quote it.
    if (!atFrequency.inside) {
        result.match.status = MatchStatus::FrequencyOutsideSweep;
        result.match.frequencyHz = frequencyHz;
        result.match.zo = zo;
        result.match.series = series;
        result.match.parts = parts;
        result.match.load = Complex(NAN, NAN);
        return result;
    }
    // The interpolated point is read with the form it came with, not with the sweep's.
    const Complex load = impedanceOf(atFrequency.form, atFrequency.point.value);
    result.match = matchLoad(load, frequencyHz, zo, series, parts);
    for (const MatchSolution& solution : result.match.solutions) {
        // An empty optional is pushed too, so bands[i] stays with solutions[i], as matchText and
        // matchJson expect.
        result.bands.push_back(
            bandAroundFrequency(solution, form, points, frequencyHz, load, zo, parts));
    }
    return result;
}

}  // namespace kelmora
