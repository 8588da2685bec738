// The bands of a sweep within a VSWR limit: runs of neighbouring points within the limit,
// their edges interpolated to where the VSWR reaches it, found in one pass.
#pragma once

#include <optional>
#include <span>
#include <vector>

#include "analysis/vswr.hpp"

namespace kelmora {

// One run of neighbouring points within a VSWR limit.
struct VswrBand {
    double limit = 0.0;
    double lowHz = 0.0;
    double highHz = 0.0;
    bool lowOpen = false;   // the band starts at the sweep's first point: it may reach lower
    bool highOpen = false;  // the band ends at the sweep's last point: it may reach higher
};

// high - low in hertz.
double bandWidthHz(const VswrBand& band);

// The width relative to the band's centre, in percent: 100 (high - low) / ((high + low) / 2).
double bandWidthPercent(const VswrBand& band);

// Finds the bands within one limit, sample by sample, keeping only the last sample and the
// band in progress.
class VswrBandFinder {
public:
    // Finds the bands within `limit`.
    explicit VswrBandFinder(double limit);

    // Takes the next sample of the sweep; returns the band it ends, if any.
    std::optional<VswrBand> add(const VswrSample& sample);

    // Ends the sweep; returns the band still running at its last sample, if any.
    std::optional<VswrBand> finish();

    // True when the last sample taken is within the limit.
    bool within() const { return band_.has_value(); }

private:
    double limit_;
    std::optional<VswrSample> previous_;
    double lastHz_ = 0.0;           // the frequency of the last sample taken
    std::optional<VswrBand> band_;  // the band in progress
};

// Every band within `limit` of a sweep's samples, lowest first.
std::vector<VswrBand> findVswrBands(std::span<const VswrSample> samples, double limit);

}  // namespace kelmora
