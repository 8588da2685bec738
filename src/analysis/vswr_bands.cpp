// The bands of a sweep within a VSWR limit, found in one pass.
#include "analysis/vswr_bands.hpp"

namespace kelmora {

double bandWidthHz(const VswrBand& band) { return band.highHz - band.lowHz; }

double bandWidthPercent(const VswrBand& band) {
    // Edges at 90 and 110 Hz give 20 percent.
    return 100.0 * (band.highHz - band.lowHz) / ((band.highHz + band.lowHz) / 2.0);
}

VswrBandFinder::VswrBandFinder(double limit) : limit_(limit) {}

std::optional<VswrBand> VswrBandFinder::add(const VswrSample& sample) {
    const bool inside = withinVswrLimit(sample.magnitude, limit_);
    std::optional<VswrBand> ended;
    if (inside && !band_) {
        // A band starting without a previous sample has a known edge only at that sample, so it is
        // marked open below.
        VswrBand band{limit_, sample.frequencyHz, sample.frequencyHz, !previous_, false};
        // The inside sample goes first, so here the interpolation runs back towards the lower
        // frequency.
        if (previous_) band.lowHz = vswrEdgeFrequency(sample, *previous_, limit_);
        band_ = band;
    } else if (!inside && band_) {
        // A running band implies a previous sample, and that sample was within the limit.
        band_->highHz = vswrEdgeFrequency(*previous_, sample, limit_);
        ended = band_;
        band_.reset();
    }
    // Replaced only after both edges above have used the sample before this one.
    previous_ = sample;
    lastHz_ = sample.frequencyHz;
    return ended;
}

std::optional<VswrBand> VswrBandFinder::finish() {
    std::optional<VswrBand> ended = band_;
    if (ended) {
        // Until a band ends, highHz still holds its starting frequency.
        ended->highHz = lastHz_;
        ended->highOpen = true;
    }
    band_.reset();
    // Forgetting the last sample lets the finder start another sweep.
    previous_.reset();
    return ended;
}

std::vector<VswrBand> findVswrBands(std::span<const VswrSample> samples, double limit) {
    VswrBandFinder finder(limit);
    std::vector<VswrBand> bands;
    for (const VswrSample& sample : samples) {
        if (const std::optional<VswrBand> band = finder.add(sample)) bands.push_back(*band);
    }
    if (const std::optional<VswrBand> band = finder.finish()) bands.push_back(*band);
    return bands;
}

}  // namespace kelmora
