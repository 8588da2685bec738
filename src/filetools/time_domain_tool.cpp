// Each input is read whole and transformed by itself, one after another: the record of a
// million points takes about 140 MiB while it is transformed, and two at once would take twice
// that. The points are freed before the transform. Rows go to standard output as they are
// written (an input refused on the way ends the run after the rows of those before it), or to
// a new file put in place only when every input was transformed. What each transform assumed
// is said once on standard error.
#include "filetools/time_domain_tool.hpp"

#include <algorithm>
#include <optional>
#include <sstream>

#include "analysis/time_domain_output.hpp"
#include "analysis/time_domain_steps.hpp"
#include "exchange/sweep_writers.hpp"
#include "filetools/chart_tool.hpp"
#include "filetools/tool_corrections.hpp"
#include "filetools/tool_inputs.hpp"
#include "filetools/tool_sweeps.hpp"
#include "text/frequency_text.hpp"
#include "text/tool_texts.hpp"

namespace kelmora {
namespace {

inline constexpr int JSON_INDENT = 2;
inline constexpr size_t TEXT_CHUNK = size_t(1) << 20;  // bytes of rows handed out at once
inline constexpr double NANO = 1e9;

// Lines gathered and handed to the output a chunk at a time.
class ChunkedLines final : public LineSink {
public:
    explicit ChunkedLines(ToolOutput& output) : output_(output) { text_.reserve(TEXT_CHUNK); }
    ~ChunkedLines() { flush(); }
    void put(std::string_view line) override {
        text_.append(line);
        text_.push_back('\n');
        if (text_.size() >= TEXT_CHUNK) flush();
    }
    void flush() {
        output_.putText(text_);
        text_.clear();
    }

private:
    ToolOutput& output_;
    std::string text_;
};

// Why a sweep's grid cannot be transformed, as the message says it.
std::string gridProblemText(const SweepGrid& grid) {
    switch (grid.problem) {
        case GridProblem::TooFewPoints:
            return std::string(TDR_TOO_FEW_POINTS_LEAD) + std::to_string(MIN_TIME_DOMAIN_POINTS) +
                   std::string(TDR_TOO_FEW_POINTS_MIDDLE) + std::to_string(grid.points);
        case GridProblem::NotUniform:
            return std::string(TDR_NOT_UNIFORM_LEAD) + std::to_string(grid.place + 1) +
                   std::string(TDR_NOT_UNIFORM_AT) + formatFrequency(grid.foundHz) +
                   std::string(TDR_NOT_UNIFORM_STEP) + formatFrequency(grid.stepHz, 10) +
                   std::string(TDR_NOT_UNIFORM_FROM) + formatFrequency(grid.startHz) +
                   std::string(TDR_NOT_UNIFORM_PUTS) + formatFrequency(grid.expectedHz, 10);
        case GridProblem::WrongStart: {
            // As many points in the same steps, the first at the step.
            const std::string step = formatFrequency(grid.stepHz, 10);
            return std::string(TDR_WRONG_START_LEAD) + formatFrequency(grid.startHz) +
                   std::string(TDR_WRONG_START_STEPS) + step + std::string(TDR_WRONG_START_POINTS) +
                   std::to_string(grid.points) + std::string(TDR_WRONG_START_FROM) + step +
                   std::string(TDR_WRONG_START_TO) +
                   formatFrequency(double(grid.points) * grid.stepHz, 10) +
                   std::string(TDR_WRONG_START_STEPS) + step + std::string(TDR_WRONG_START_TAIL);
        }
        case GridProblem::TooLong:
            return std::string(TDR_RECORD_TOO_LONG_LEAD) + std::to_string(grid.recordLength) +
                   std::string(TDR_RECORD_TOO_LONG_TAIL);
        case GridProblem::None:
            break;
    }
    return "";
}

// The transformed sweep of input `index`, what was assumed said on `err`; or nothing, the
// refusal said on `err`.
// The response of one input, and its data's reference (the impedance of a line removed
// from it without one of its own).
struct TransformedInput {
    TimeDomainResponse response;
    double dataReference = DEFAULT_REFERENCE_OHMS;
};

std::optional<TransformedInput> transformInput(const ToolOptions& options,
                                               const ToolStreams& streams, size_t index,
                                               std::ostream& err) {
    LoadedSweep sweep;
    if (!loadSweep(options, index, streams.in, err, sweep)) return std::nullopt;
    // --plot=tdr draws the impedance, which low-pass gives.
    const TimeDomainMode mode = options.timeDomain.value_or(TimeDomainMode::LowPass);
    const SweepGrid grid = sweepGrid(sweep.points, mode, options.pad);
    if (grid.problem != GridProblem::None) {
        err << TOOL_LEAD << sweep.name << ": " << gridProblemText(grid) << '\n';
        return std::nullopt;
    }
    const TimeDomainSettings settings{mode, options.window, options.dc, options.pad,
                                      analysisReference(options)};
    TimeDomainSpectrum spectrum = timeDomainSpectrum(sweep.info.form, sweep.points, grid, settings);
    std::vector<SweepPoint>().swap(sweep.points);  // freed before the transform
    TimeDomainResponse response = timeDomainResponse(std::move(spectrum));
    err << TOOL_LEAD << sweep.name << ": "
        << timeDomainSummary(response.record, options.velocityFactor) << '\n';
    return TransformedInput{std::move(response), sweep.info.form.reference};
}

// The header of the rows.
void putHeader(LineSink& sink, bool fileColumn, TimeDomainMode mode) {
    std::string line = fileColumn ? "file," : "";
    line += mode == TimeDomainMode::LowPass ? "time_ns,distance_m,rho,Z_ohm,impulse"
                                            : "time_ns,distance_m,impulse_mag";
    sink.put(line);
}

// The rows of one transformed input.
void putRows(LineSink& sink, const ToolOptions& options, bool fileColumn, std::string_view name,
             const TimeDomainResponse& response) {
    const TimeDomainRecord& record = response.record;
    const double dt = record.sampleSeconds();
    const std::span<const double> impulse = response.impulse();
    const std::span<const double> step = response.step();
    const bool lowPass = record.mode == TimeDomainMode::LowPass;
    for (size_t m = 0; m < record.rows(); ++m) {
        const double seconds = double(m) * dt;
        const double distance = distanceOfTime(seconds, options.velocityFactor);
        if (lowPass) {
            const double values[] = {seconds * NANO, distance, step[m],
                                     impedanceOfReflection(step[m], record.z0), impulse[m]};
            putCsvValues(sink, fileColumn, name, values, options.digits);
        } else {
            const double values[] = {seconds * NANO, distance, impulse[m]};
            putCsvValues(sink, fileColumn, name, values, options.digits);
        }
    }
}

int writeRows(const ToolOptions& options, const ToolStreams& streams) {
    ToolOutput output(streams.out);
    if (const int error = output.open(options.output); error != 0) {
        reportSystemError(streams.err, options.output, error);
        return TOOL_REFUSED;
    }
    const bool fileColumn = sweepCount(options) > 1;
    {
        ChunkedLines lines(output);
        for (size_t i = 0; i < sweepCount(options); ++i) {
            lines.flush();  // the rows before, then whatever is said of this input
            const std::optional<TransformedInput> input =
                transformInput(options, streams, i, streams.err);
            if (!input) {
                if (output.toStandardOutput()) output.finish();
                return TOOL_REFUSED;
            }
            // The header with the first rows, as the converter writes it.
            if (i == 0) putHeader(lines, fileColumn, *options.timeDomain);
            putRows(lines, options, fileColumn, sweepName(options, i), input->response);
        }
    }
    return finishToolOutput(output, streams, options.output);
}

int writeReports(const ToolOptions& options, const ToolStreams& streams) {
    int code = TOOL_DONE;
    bool wroteAny = false;  // an input refused gives nothing to separate
    if (options.json) streams.out << "[\n";
    for (size_t i = 0; i < sweepCount(options); ++i) {
        const std::optional<TransformedInput> input =
            transformInput(options, streams, i, streams.err);
        if (!input) {
            code = TOOL_REFUSED;
            continue;
        }
        const TimeDomainResponse& response = input->response;
        const std::string name = sweepName(options, i);
        const ImpedanceSteps steps = impedanceSteps(response);
        if (wroteAny) streams.out << (options.json ? ",\n" : "\n");
        // What was removed before the transform is said as the other reports say it.
        if (options.json) {
            nlohmann::ordered_json json =
                timeDomainReportJson(name, response.record, steps, options.velocityFactor);
            json["corrections"] = correctionsJson(options, input->dataReference);
            streams.out << json.dump(JSON_INDENT);
        } else {
            streams.out << timeDomainReportText(correctedName(options, name), response.record,
                                                steps, options.velocityFactor);
        }
        streams.out.flush();
        wroteAny = true;
    }
    if (options.json) streams.out << "\n]\n";
    return std::max(code, finishStandardOutput(streams));
}

// The impedance along one transformed input as a trace of `points`: x the distance in metres
// (or the round-trip time in seconds), the impedance held as an impedance's real part.
void lineProfile(const ToolOptions& options, const TimeDomainResponse& response,
                 std::vector<SweepPoint>& points) {
    const TimeDomainRecord& record = response.record;
    const std::span<const double> step = response.step();
    const double dt = record.sampleSeconds();
    points.clear();
    points.reserve(record.rows());
    for (size_t m = 0; m < record.rows(); ++m) {
        // An open (a reflection of 1 or more: the echoes after one waver about it) is drawn at
        // the top, a short at 0, never as the formula's negative impedance beyond them.
        const double z = step[m] >= 1.0    ? INFINITY
                         : step[m] <= -1.0 ? 0.0
                                           : impedanceOfReflection(step[m], record.z0);
        points.push_back({lineAxisValue(options, double(m) * dt), Complex(z, 0.0)});
    }
}

// The top of the impedance axis: a multiple of a fifth of the reference a fifth above the
// highest level below ten times the reference (an open's levels beyond it are drawn at the
// top), and at least twice the reference.
double impedanceAxisTop(const std::vector<double>& levels, double zo) {
    double highest = 2.0 * zo / 1.2;
    for (double level : levels) {
        if (std::isfinite(level) && level < 10.0 * zo) highest = std::max(highest, level);
    }
    const double grain = zo / 5.0;
    return std::ceil(1.2 * highest / grain) * grain;
}

}  // namespace

double lineAxisValue(const ToolOptions& options, double seconds) {
    return options.timeAxis ? seconds : distanceOfTime(seconds, options.velocityFactor);
}

int runTimeDomainChart(const ToolOptions& options, const ToolStreams& streams) {
    // Each input's profile is kept for the drawing; the transform's record is freed at once.
    std::vector<std::vector<SweepPoint>> profiles(sweepCount(options));
    ChartInput input;
    input.zo = analysisReference(options);
    if (const std::string corrections = correctionsText(options); !corrections.empty()) {
        input.titleLines.push_back(corrections);
    }
    const bool markSteps = (options.markers & markerKindBit(MarkerKind::Step)) != 0;
    std::vector<double> levels;  // the impedances of the steps' levels, in ohms
    for (size_t i = 0; i < profiles.size(); ++i) {
        std::optional<TransformedInput> transformed =
            transformInput(options, streams, i, streams.err);
        if (!transformed) return TOOL_REFUSED;
        const TimeDomainResponse& response = transformed->response;
        lineProfile(options, response, profiles[i]);
        input.traces.push_back(
            {sweepName(options, i), {ValueForm::Impedance, input.zo}, profiles[i], 0});
        const ImpedanceSteps steps = impedanceSteps(response);
        for (const ImpedanceStep& step : steps.steps) {
            levels.push_back(impedanceOfReflection(step.rhoBefore, input.zo));
            levels.push_back(impedanceOfReflection(step.rhoAfter, input.zo));
        }
        for (const ImpedanceStep& step : markSteps ? steps.steps : std::vector<ImpedanceStep>()) {
            // On the trace at the step's middle: the mean of the levels either side.
            input.markers.push_back(
                {MarkerKind::Step,
                 i,
                 {lineAxisValue(options, step.seconds),
                  Complex(impedanceOfReflection(0.5 * (step.rhoBefore + step.rhoAfter), input.zo),
                          0.0)},
                 levelText(step.rhoBefore, input.zo) + " to " +
                     levelText(step.rhoAfter, input.zo)});
        }
        input.notes.push_back({i, "far end " + levelText(steps.farEndRho, input.zo)});
    }
    ChartOptions& chart = input.options;
    chart.kind = ChartKind::Sweep;
    chart.figures = {Figure::Resistance};
    chart.valueLabel = "Z";
    // The impedance axis from 0 to a round value above the levels the line holds (those of
    // an open or a short run off it, as the levels beyond an open run to infinity).
    chart.yMin = options.yMin.value_or(0.0);
    chart.yMax = options.yMax.value_or(impedanceAxisTop(levels, input.zo));
    chart.xQuantity =
        options.timeAxis ? AxisQuantity{"Time", "s", -12} : AxisQuantity{"Distance", "m", -3};
    if (options.size) {
        chart.widthPx = options.size->first;
        chart.heightPx = options.size->second;
    }
    return showChart(options, input, streams);
}

int runTimeDomain(const ToolOptions& options, const ToolStreams& streams) {
    return options.report ? writeReports(options, streams) : writeRows(options, streams);
}

}  // namespace kelmora
