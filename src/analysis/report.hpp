// The report on one sweep: its extent, the point of lowest VSWR, its resonances and its bands
// within VSWR limits, gathered in one pass.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <vector>

#include "analysis/resonances.hpp"
#include "analysis/vswr_bands.hpp"
#include "precise/one_port.hpp"

namespace kelmora {

// The VSWR limits of the report's bands when the caller gives none.
inline constexpr std::array<double, 2> DEFAULT_VSWR_LIMITS = {2.0, 1.5};

// The most resonances, and bands of each limit, a report keeps: its memory stays flat on any
// input, a sweep of random noise included; the rest are counted.
inline constexpr size_t REPORT_KEPT = 1000;

// The point of lowest VSWR.
struct MinimumVswr {
    double frequencyHz = 0.0;
    double vswr = 0.0;        // infinite when every point reflects all (|G| >= 1)
    double magnitude = 0.0;   // |G| there
    double resistance = 0.0;  // R of Z there, ohms
    double reactance = 0.0;   // X of Z there, ohms
};

// What the report says about one sweep.
struct SweepReport {
    size_t points = 0;
    double referenceOhms = DEFAULT_REFERENCE_OHMS;
    double lowestHz = 0.0;                   // NaN for a sweep without points
    double highestHz = 0.0;                  // NaN for a sweep without points
    std::optional<MinimumVswr> minimumVswr;  // none when no point has a VSWR (all NaN)
    double reactanceTolerance = 0.0;         // ohms: X within +-this is noise about zero
    std::vector<Resonance> resonances;       // lowest first, the first REPORT_KEPT
    size_t resonancesOmitted = 0;            // those found beyond them
    std::vector<double> limits;              // the VSWR limits of the bands, in the order given,
                                             // each once
    std::vector<VswrBand> bands;             // limit by limit as given, each lowest first, the
                                             // first REPORT_KEPT of each limit
    std::vector<size_t> bandsOmitted;        // by limit: those found beyond them
};

// Gathers the report point by point. Its memory is the state of each finder plus the
// resonances and bands kept, at most REPORT_KEPT of each.
class SweepReporter {
public:
    // Reports on a sweep of `form` against `z0` ohms, with the bands of each of `limits` and
    // the resonances that clear +-`reactanceTolerance` ohms.
    SweepReporter(const SweepForm& form, double z0, std::span<const double> limits,
                  double reactanceTolerance);

    // Takes the next point of the sweep (frequencies non-decreasing).
    void add(const SweepPoint& point);

    // Ends the sweep; returns the report.
    SweepReport finish();

private:
    SweepForm form_;
    SweepReport report_;
    ResonanceFinder resonances_;
    std::vector<VswrBandFinder> bandFinders_;
    std::vector<std::vector<VswrBand>> bandsByLimit_;
};

// The report on a whole sweep of `form` against `z0` ohms, the resonances beyond the default
// tolerance unless one is given.
SweepReport reportSweep(const SweepForm& form, std::span<const SweepPoint> points, double z0,
                        std::span<const double> limits = DEFAULT_VSWR_LIMITS,
                        std::optional<double> reactanceTolerance = std::nullopt);

}  // namespace kelmora
