// The checks evaluated over a sweep in one pass.
#include "analysis/check_evaluation.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

#include "analysis/interpolation.hpp"

namespace kelmora {

namespace {

// Points a batch of a sweep whose checks take whole-sweep figures.
inline constexpr size_t POINTS_A_BATCH = 4096;

}  // namespace

// Scans the checks once to decide how points travel: with no whole-sweep figure among them
// batches_ stays empty and add works on points at once; otherwise every point goes through the
// batches.
CheckEvaluator::CheckEvaluator(const SweepForm& form, const FigureReferences& references,
                               std::vector<Check> checks)
    : form_(form),
      references_(references),
      checks_(std::move(checks)),
      progress_(checks_.size()),
      previousSweepValues_(checks_.size(), NAN),
      firstHz_(NAN),
      lastHz_(NAN) {
    bool wholeSweep = false;
    size_t aperture = 0;
    for (const Check& check : checks_) {
        wholeSweep = wholeSweep || isWholeSweep(check.figure);
        // One set of batches serves all the checks, so it is built for the widest aperture any of
        // them needs.
        aperture = std::max(aperture, figureAperture(check.figure, references_));
    }
    if (wholeSweep) {
        batches_.emplace(aperture, POINTS_A_BATCH,
                         [this](std::span<const SweepPoint> points, size_t begin, size_t end) {
                             // The callback holds this, so a copied evaluator would feed its
                             // batches into the original; the deleted copy operations rule that
                             // out.
                             takeBatch(points, begin, end);
                         });
    }
}

namespace {

// The value a check compares: the figure's, but the VSWR of a point that reflects more than
// it receives (|G| above 1, whose formula gives a negative ratio) is infinite, as the report's
// bands take it, and never within a limit.
bool reflectsMore(Figure figure, double value) {
    // A NaN fails the test below zero, so it passes through comparedValue unchanged and reaches
    // consider as a NaN.
    return figureRow(figure).readout == FigureReadout::Vswr && value < 0.0;
}
double comparedValue(Figure figure, double value) {
    return reflectsMore(figure, value) ? INFINITY : value;
}

}  // namespace

void CheckEvaluator::consider(Progress& progress, const Check& check, double raw,
                              double frequencyHz) {
    const double value = comparedValue(check.figure, raw);
    if (!meetsComparison(value, check.comparison, check.limit)) progress.met = false;
    CheckResult& result = progress.result;
    // A NaN is the worst value of all; the first of equally bad values stays.
    const bool worse = !result.haveWorst || (std::isnan(value) && !std::isnan(result.worstValue)) ||
                       (!std::isnan(result.worstValue) && !std::isnan(value) &&
                        meetsLess(value, result.worstValue, check.comparison));
    // With values 2, NaN, 3 the 2 is taken as the first, the NaN replaces it, and the 3 changes
    // nothing because a NaN worst value fails every clause.
    if (worse) {
        result.haveWorst = true;
        result.worstValue = value;
        // Judged on raw, since value has already become infinity and lost its negative sign.
        result.worstReflectsMore = reflectsMore(check.figure, raw);
        result.worstHz = frequencyHz;
    }
}

void CheckEvaluator::considerEdge(Progress& progress, size_t index, const SweepPoint& reflection,
                                  double sweepValue, double edgeHz) {
    const Check& check = checks_[index];
    if (isWholeSweep(check.figure)) {
        // The caller asks for an edge only strictly between the two frequencies, so the divisor is
        // above zero. From 100 to 200 Hz, an edge at 125 gives 0.25, and values 4 and 8 give 5.
        const double fraction =
            (edgeHz - previous_.frequencyHz) / (reflection.frequencyHz - previous_.frequencyHz);
        consider(progress, check, std::lerp(previousSweepValues_[index], sweepValue, fraction),
                 edgeHz);
        return;
    }
    const double z0 = references_.named;
    const SweepPoint edge = interpolateReflection(previous_, reflection, edgeHz);
    // previous_ is kept as a reflection, so the interpolated point is one too and must be read
    // with reflectionForm, not form_.
    consider(progress, check, figureValue(check.figure, reflectionForm(z0), edge, references_),
             edgeHz);
}

void CheckEvaluator::add(const SweepPoint& point) {
    if (batches_) {
        batches_->add(point);
    } else {
        take(point, {});
    }
}

void CheckEvaluator::takeBatch(std::span<const SweepPoint> points, size_t begin, size_t end) {
    const size_t count = end - begin;
    // Values lie check by check: with count 3, check 1 at the batch's point 2 is index 1 * 3 + 2 =
    // 5. Checks without a sweep formula keep their NaN, which take does not compare.
    batchValues_.assign(checks_.size() * count, NAN);
    for (size_t i = 0; i < checks_.size(); ++i) {
        const FigureRow& row = figureRow(checks_[i].figure);
        if (row.sweepFormula == nullptr) continue;
        // The formula gets all the points, including neighbours outside [begin, end), but has room
        // for count values only.
        row.sweepFormula(form_, points, begin, end, references_,
                         std::span<double>(batchValues_).subspan(i * count, count));
    }
    std::vector<double> values(checks_.size());
    for (size_t k = 0; k < count; ++k) {
        for (size_t i = 0; i < checks_.size(); ++i) values[i] = batchValues_[i * count + k];
        take(points[begin + k], values);
    }
}

void CheckEvaluator::take(const SweepPoint& point, std::span<const double> sweepValues) {
    const double frequency = point.frequencyHz;
    const SweepPoint reflection = reflectionPoint(form_, point, references_.named);
    PointFigures figures(form_, point);
    for (size_t i = 0; i < checks_.size(); ++i) {
        const Check& check = checks_[i];
        Progress& progress = progress_[i];
        const double sweepValue = sweepValues.empty() ? NAN : sweepValues[i];
        // An edge at this point's frequency is this point; one between the previous point and
        // this one is interpolated.
        const bool lowBetween =
            havePrevious_ && previous_.frequencyHz < check.lowHz && check.lowHz < frequency;
        // A point exactly on the edge just marks it reached, as the band test below compares it.
        // For points 100, 200, 300 and a band 150 to 250, the values come at 150, 200, 250, so
        // among equals the lowest frequency stays. A sweep starting above lowHz leaves lowReached
        // false.
        if (!progress.lowReached && (frequency == check.lowHz || lowBetween)) {
            if (lowBetween) considerEdge(progress, i, reflection, sweepValue, check.lowHz);
            progress.lowReached = true;
        }
        if (check.lowHz <= frequency && frequency <= check.highHz) {
            consider(
                progress, check,
                isWholeSweep(check.figure) ? sweepValue : figures.value(check.figure, references_),
                frequency);
        }
        const bool highBetween =
            havePrevious_ && previous_.frequencyHz < check.highHz && check.highHz < frequency;
        if (!progress.highReached && (frequency == check.highHz || highBetween)) {
            if (highBetween) considerEdge(progress, i, reflection, sweepValue, check.highHz);
            progress.highReached = true;
        }
    }
    if (!havePrevious_) firstHz_ = frequency;
    lastHz_ = frequency;
    // Replaced after the loop, because every check's edges still need the old point.
    previous_ = reflection;
    if (!sweepValues.empty()) {
        previousSweepValues_.assign(sweepValues.begin(), sweepValues.end());
    }
    havePrevious_ = true;
}

std::vector<CheckResult> CheckEvaluator::finish() {
    // Points still waiting in the batches must reach take before progress_ is read.
    if (batches_) batches_->finish();
    std::vector<CheckResult> results;
    for (const Progress& progress : progress_) {
        CheckResult result = progress.result;
        result.bandInSweep = progress.lowReached && progress.highReached;
        // met starts out true, so a sweep without points would pass if the band were not required
        // too.
        result.pass = result.bandInSweep && progress.met;
        result.sweepLowHz = firstHz_;
        result.sweepHighHz = lastHz_;
        results.push_back(result);
    }
    return results;
}

std::vector<CheckResult> evaluateChecks(const SweepForm& form, std::span<const SweepPoint> points,
                                        const FigureReferences& references,
                                        std::span<const Check> checks) {
    // The evaluator gets its own copy of the checks, as its constructor takes a vector.
    CheckEvaluator evaluator(form, references, std::vector<Check>(checks.begin(), checks.end()));
    for (const SweepPoint& point : points) evaluator.add(point);
    return evaluator.finish();
}

}  // namespace kelmora
