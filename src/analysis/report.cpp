// The report on one sweep, gathered in one pass.
#include "analysis/report.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

namespace kelmora {

SweepReporter::SweepReporter(const SweepForm& form, double z0, std::span<const double> limits,
                             double reactanceTolerance)
    : form_(form), resonances_(reactanceTolerance) {
    report_.referenceOhms = z0;
    report_.reactanceTolerance = reactanceTolerance;
    report_.lowestHz = NAN;
    report_.highestHz = NAN;
    // A limit given twice has its bands once.
    for (double limit : limits) {
        if (std::find(report_.limits.begin(), report_.limits.end(), limit) !=
            report_.limits.end()) {
            continue;
        }
        report_.limits.push_back(limit);
        bandFinders_.emplace_back(limit);
    }
    bandsByLimit_.resize(bandFinders_.size());
    report_.bandsOmitted.resize(bandFinders_.size());
}

namespace {

// Keeps `item` in `kept` while it holds fewer than REPORT_KEPT, else counts it.
template <typename T>
void keep(std::vector<T>& kept, size_t& omitted, const T& item) {
    if (kept.size() < REPORT_KEPT) {
        kept.push_back(item);
    } else {
        ++omitted;
    }
}

}  // namespace

void SweepReporter::add(const SweepPoint& point) {
    ++report_.points;
    const double frequency = point.frequencyHz;
    // fmin and fmax pass over NaN: the extent is that of the points with a frequency.
    report_.lowestHz = std::fmin(report_.lowestHz, frequency);
    report_.highestHz = std::fmax(report_.highestHz, frequency);

    const Complex impedance = impedanceOf(form_, point.value);
    const VswrSample sample = vswrSample(form_, point, report_.referenceOhms);
    const double m = sample.magnitude;
    // The lowest VSWR is the lowest |G|; the first of equal lowest values stays. A point that
    // reflects all or more has no finite VSWR.
    if (!std::isnan(m) && (!report_.minimumVswr || m < report_.minimumVswr->magnitude)) {
        const double vswr = m < 1.0 ? vswrOfMagnitude(m) : INFINITY;
        report_.minimumVswr = MinimumVswr{frequency, vswr, m, impedance.real(), impedance.imag()};
    }
    if (const auto resonance = resonances_.add(frequency, impedance)) {
        keep(report_.resonances, report_.resonancesOmitted, *resonance);
    }
    for (size_t i = 0; i < bandFinders_.size(); ++i) {
        if (const auto band = bandFinders_[i].add(sample)) {
            keep(bandsByLimit_[i], report_.bandsOmitted[i], *band);
        }
    }
}

SweepReport SweepReporter::finish() {
    for (size_t i = 0; i < bandFinders_.size(); ++i) {
        if (const auto band = bandFinders_[i].finish()) {
            keep(bandsByLimit_[i], report_.bandsOmitted[i], *band);
        }
        report_.bands.insert(report_.bands.end(), bandsByLimit_[i].begin(), bandsByLimit_[i].end());
    }
    return std::move(report_);
}

SweepReport reportSweep(const SweepForm& form, std::span<const SweepPoint> points, double z0,
                        std::span<const double> limits, std::optional<double> reactanceTolerance) {
    SweepReporter reporter(form, z0, limits,
                           reactanceTolerance.value_or(defaultReactanceTolerance(z0)));
    for (const SweepPoint& point : points) reporter.add(point);
    return reporter.finish();
}

}  // namespace kelmora
