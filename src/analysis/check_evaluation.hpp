// The checks evaluated over a sweep in one pass: a check's figure at every point of its band
// and at the band's two edges (interpolated), compared with its limit.
#pragma once

#include <optional>
#include <span>
#include <vector>

#include "analysis/checks.hpp"
#include "precise/figures.hpp"
#include "precise/one_port.hpp"
#include "precise/sweep_figures.hpp"

namespace kelmora {

// The outcome of one check.
struct CheckResult {
    bool pass = false;         // every value met the comparison and the band lies in the sweep
    bool bandInSweep = false;  // the band lies within the sweep's frequency range
    bool haveWorst = false;    // a value was evaluated
    double worstValue = 0.0;   // the value that meets the comparison least (a NaN first of all)
    bool worstReflectsMore = false;  // it is the VSWR of a point of |G| above 1 (compared as
                                     // infinite, read as "|G| > 1")
    double worstHz = 0.0;            // its frequency (the first of equals)
    double sweepLowHz = 0.0;         // the sweep's first frequency, NaN without points
    double sweepHighHz = 0.0;        // the sweep's last frequency, NaN without points
};

// Evaluates any number of checks point by point, keeping only the previous point and each
// check's worst value. Every point whose frequency lies in a check's band (edges included)
// is evaluated in its own form; an edge between two points is evaluated at the point
// interpolated there (linear in G against the named reference, as the interpolation gives
// it). The figures are taken against `references`. A whole-sweep figure (gd) is taken at
// each point once the aperture's points after it have come, in batches; at an edge between
// two points it is interpolated linearly between their values.
class CheckEvaluator {
public:
    // Evaluates `checks` over a sweep of `form`, the figures against `references`.
    CheckEvaluator(const SweepForm& form, const FigureReferences& references,
                   std::vector<Check> checks);
    CheckEvaluator(const CheckEvaluator&) = delete;
    CheckEvaluator& operator=(const CheckEvaluator&) = delete;

    // Takes the next point of the sweep (frequencies non-decreasing).
    void add(const SweepPoint& point);

    // Ends the sweep; returns the results in the order of the checks.
    std::vector<CheckResult> finish();

private:
    struct Progress {
        bool lowReached = false;
        bool highReached = false;
        bool met = true;
        CheckResult result;
    };
    // Compares the figure's value `raw` at `frequencyHz` and keeps it when it is the worst so
    // far.
    void consider(Progress& progress, const Check& check, double raw, double frequencyHz);
    // Compares the value at a band edge between the previous point and `reflection` (whose
    // whole-sweep value, for such a check, is `sweepValue`).
    void considerEdge(Progress& progress, size_t index, const SweepPoint& reflection,
                      double sweepValue, double edgeHz);
    // Takes a point with the values of the checks' whole-sweep figures there (one a check;
    // those of per-point figures unused).
    void take(const SweepPoint& point, std::span<const double> sweepValues);
    // Takes the points [begin, end) of a batch of the sweep.
    void takeBatch(std::span<const SweepPoint> points, size_t begin, size_t end);

    SweepForm form_;
    FigureReferences references_;
    std::vector<Check> checks_;
    std::vector<Progress> progress_;
    std::optional<SweepBatches> batches_;  // for checks of whole-sweep figures
    std::vector<double> batchValues_;
    bool havePrevious_ = false;
    SweepPoint previous_;  // as a reflection point against the named reference
    std::vector<double> previousSweepValues_;
    double firstHz_;
    double lastHz_;
};

// The results of `checks` over a whole sweep of `form`.
std::vector<CheckResult> evaluateChecks(const SweepForm& form, std::span<const SweepPoint> points,
                                        const FigureReferences& references,
                                        std::span<const Check> checks);

}  // namespace kelmora
