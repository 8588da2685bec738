// The checks evaluated over a sweep in one pass.
#include "analysis/check_evaluation.hpp"

#include <cmath>
#include <utility>

#include "analysis/interpolation.hpp"

namespace kelmora {

CheckEvaluator::CheckEvaluator(const SweepForm& form, const FigureReferences& references,
                               std::vector<Check> checks)
    : form_(form),
      references_(references),
      checks_(std::move(checks)),
      progress_(checks_.size()),
      firstHz_(NAN),
      lastHz_(NAN) {}

namespace {

// The value a check compares: the figure's, but the VSWR of a point that reflects more than
// it receives (|G| above 1, whose formula gives a negative ratio) is infinite, as the report's
// bands take it, and never within a limit.
bool reflectsMore(Figure figure, double value) {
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
    if (worse) {
        result.haveWorst = true;
        result.worstValue = value;
        result.worstReflectsMore = reflectsMore(check.figure, raw);
        result.worstHz = frequencyHz;
    }
}

void CheckEvaluator::considerEdge(Progress& progress, const Check& check,
                                  const SweepPoint& reflection, double edgeHz) {
    const double z0 = references_.named;
    const SweepPoint edge = interpolateReflection(previous_, reflection, edgeHz);
    consider(progress, check, figureValue(check.figure, reflectionForm(z0), edge, references_),
             edgeHz);
}

void CheckEvaluator::add(const SweepPoint& point) {
    const double frequency = point.frequencyHz;
    const SweepPoint reflection = reflectionPoint(form_, point, references_.named);
    PointFigures figures(form_, point);
    for (size_t i = 0; i < checks_.size(); ++i) {
        const Check& check = checks_[i];
        Progress& progress = progress_[i];
        // An edge at this point's frequency is this point; one between the previous point and
        // this one is interpolated.
        const bool lowBetween =
            havePrevious_ && previous_.frequencyHz < check.lowHz && check.lowHz < frequency;
        if (!progress.lowReached && (frequency == check.lowHz || lowBetween)) {
            if (lowBetween) considerEdge(progress, check, reflection, check.lowHz);
            progress.lowReached = true;
        }
        if (check.lowHz <= frequency && frequency <= check.highHz) {
            consider(progress, check, figures.value(check.figure, references_), frequency);
        }
        const bool highBetween =
            havePrevious_ && previous_.frequencyHz < check.highHz && check.highHz < frequency;
        if (!progress.highReached && (frequency == check.highHz || highBetween)) {
            if (highBetween) considerEdge(progress, check, reflection, check.highHz);
            progress.highReached = true;
        }
    }
    if (!havePrevious_) firstHz_ = frequency;
    lastHz_ = frequency;
    previous_ = reflection;
    havePrevious_ = true;
}

std::vector<CheckResult> CheckEvaluator::finish() {
    std::vector<CheckResult> results;
    for (const Progress& progress : progress_) {
        CheckResult result = progress.result;
        result.bandInSweep = progress.lowReached && progress.highReached;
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
    CheckEvaluator evaluator(form, references, std::vector<Check>(checks.begin(), checks.end()));
    for (const SweepPoint& point : points) evaluator.add(point);
    return evaluator.finish();
}

}  // namespace kelmora
