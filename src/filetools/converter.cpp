// The converter reads each input as its bytes arrive and writes its rows in batches of
// thousands on every core, in the order of the points: its memory does not grow with the
// input. Rows go to standard output as they come (an input refused on the way ends the run
// after every row before the refused line), or to a new file that is put in place only when
// every input was read whole. Rows at asked frequencies (--at) are interpolated in the same
// pass; the sweep through a matching network (--solution) is the one conversion that reads
// its input whole first. The whole-sweep figures (gd) come from batches that overlap by
// their aperture, in the pipeline and for the rows at asked frequencies alike. Corrected
// points give the figures; the input's own pair stays the point as measured.
#include "filetools/converter.hpp"

#include <span>
#include <sstream>

#include "analysis/interpolation.hpp"
#include "analysis/matching_output.hpp"
#include "analysis/matching_sweep.hpp"
#include "exchange/sweep_writers.hpp"
#include "filetools/row_pipeline.hpp"
#include "filetools/tool_corrections.hpp"
#include "filetools/tool_inputs.hpp"
#include "filetools/tool_sweeps.hpp"
#include "precise/sweep_figures.hpp"
#include "text/frequency_text.hpp"
#include "text/text_words.hpp"
#include "text/tool_texts.hpp"

namespace kelmora {
namespace {

// Points a batch of rows written on another core: enough that handing it over costs little,
// few enough that the batches in flight stay within a few megabytes.
inline constexpr size_t ROWS_A_BATCH = 4096;

// The points on each side of a point that the figures of --to take.
size_t figuresAperture(const ToolOptions& options) {
    if (endsWithIgnoringCase(options.output, ".s1p")) return 0;
    size_t aperture = 0;
    for (Figure figure : options.figures) {
        aperture = std::max(aperture, figureAperture(figure, figureReferences(options)));
    }
    return aperture;
}

// Lines appended to a text, each ended by LF.
class TextLines final : public LineSink {
public:
    explicit TextLines(std::string& text) : text_(text) {}
    void put(std::string_view line) override {
        text_.append(line);
        text_.push_back('\n');
    }

private:
    std::string& text_;
};

// Writes the rows of a run: CSV, whose columns the first sweep decides, or Touchstone. Every
// row of a sweep's points goes through the pipeline, written on every core in the order
// given, whichever sweep and however many inputs it comes from.
class RowWriter {
public:
    RowWriter(const ToolOptions& options, ToolOutput& output)
        : options_(options),
          output_(output),
          touchstone_(endsWithIgnoringCase(options.output, ".s1p")),
          pipeline_([this](const RowBatch& batch, std::string& text) { rows(batch, text); },
                    [this](std::string_view text) { output_.putText(text); }, options.rowWorkers,
                    ROWS_A_BATCH, figuresAperture(options)) {}

    // Before the first row of a sweep: the header, for the first sweep only.
    void begin(const SweepInfo& info) {
        if (headed_) return;
        headed_ = true;
        const int exponent = options_.frequencyExponent.value_or(info.unitExponent);
        layout_.frequencyExponent = exponent;
        if (touchstone_) {
            putTouchstoneHeader(output_, info.title, exponent, correctionsText(options_));
            return;
        }
        // A file column for several inputs; the first input's own pair (prefixed in_, as
        // measured) for one input; the figures asked for.
        layout_.fileColumn = sweepCount(options_) > 1;
        layout_.digits = options_.digits;
        if (sweepCount(options_) == 1) {
            FigureReferences own;
            own.other = info.otherReference;
            const auto pair = notationFigures(info.inputNotation);
            addSweepColumns(layout_.columns, {pair[0], pair[1]}, own, "in_", true);
            // The reflection read at port 2 of a two-port file is its S22.
            if (info.ports == 2 && info.port == 2) {
                for (SweepColumn& column : layout_.columns) {
                    if (const size_t at = column.name.find("S11"); at != std::string::npos) {
                        column.name.replace(at, 3, "S22");
                    }
                }
            }
        }
        addSweepColumns(layout_.columns, options_.figures, figureReferences(options_));
        putCsvHeader(output_, layout_);
    }

    // The row of one point of sweep `sweep` (the index of its input).
    void row(size_t sweep, const SweepForm& form, const SweepPoint& point) {
        pipeline_.add(sweep, form, point);
    }
    // The row of one corrected point, and the point as measured.
    void row(size_t sweep, const SweepForm& form, const SweepPoint& point,
             const SweepForm& measuredForm, const SweepPoint& measured) {
        pipeline_.add(sweep, form, point, measuredForm, measured);
    }

    // The rows of interpolated points of sweep `sweep`, each with the values of the
    // whole-sweep columns at its frequency (wholeSweepColumns), after every row before them;
    // when the sweep is corrected, `measured` holds the points as measured, one for one.
    void interpolatedRows(size_t sweep, std::span<const InterpolatedPoint> answers,
                          std::span<const InterpolatedPoint> measured) {
        pipeline_.flush();
        std::string text;
        TextLines lines(text);
        const std::string name = sweepName(options_, sweep);
        for (size_t i = 0; i < answers.size(); ++i) {
            const InterpolatedPoint& answer = answers[i];
            if (touchstone_) {
                putTouchstonePoint(lines, layout_.frequencyExponent, options_.digits, answer.form,
                                   answer.point);
            } else if (measured.empty()) {
                putCsvRow(lines, layout_, name, answer.form, answer.point, answer.values);
            } else {
                putCsvRow(lines, layout_, name, answer.form, answer.point, measured[i].form,
                          measured[i].point, answer.values);
            }
        }
        output_.putText(text);
    }

    // The whole-sweep columns of the rows, in order.
    std::vector<SweepColumn> wholeSweepColumns() const {
        std::vector<SweepColumn> columns;
        for (const SweepColumn& column : layout_.columns) {
            if (isWholeSweep(column.figure)) columns.push_back(column);
        }
        return columns;
    }

    // Puts out every row given so far.
    void flush() { pipeline_.flush(); }

private:
    // The rows of a batch's own points into `text`; only reads the writer, so several
    // threads may.
    void rows(const RowBatch& batch, std::string& text) const {
        TextLines lines(text);
        const std::string name = sweepName(options_, batch.sweep);
        if (!touchstone_) {
            putCsvRows(lines, layout_, name, batch.form, batch.points, batch.begin, batch.end,
                       batch.measuredForm, batch.measured);
            return;
        }
        for (size_t k = batch.begin; k < batch.end; ++k) {
            putTouchstonePoint(lines, layout_.frequencyExponent, options_.digits, batch.form,
                               batch.points[k]);
        }
    }

    const ToolOptions& options_;
    ToolOutput& output_;
    bool touchstone_;
    bool headed_ = false;
    CsvLayout layout_;
    RowPipeline pipeline_;
};

// The rows at the asked frequencies of a sweep given point by point: the sweep interpolated
// there, and the whole-sweep columns' values interpolated between those of the points around
// (which come once the aperture after them has come); when the sweep is corrected, the sweep
// as measured interpolated too, for the input's own pair. Returns false, with the message,
// when one lies outside the sweep.
class RowsAtFrequencies {
public:
    RowsAtFrequencies(const ToolOptions& options, const SweepForm& form,
                      std::vector<SweepColumn> wholeSweepColumns,
                      const SweepForm* measuredForm = nullptr)
        : form_(form),
          columns_(std::move(wholeSweepColumns)),
          interpolator_(form, analysisReference(options), options.at),
          batches_(columnsAperture(columns_), ROWS_A_BATCH,
                   [this](std::span<const SweepPoint> points, size_t begin, size_t end) {
                       take(points, begin, end);
                   }) {
        if (measuredForm != nullptr) {
            measured_.emplace(*measuredForm, analysisReference(options), options.at);
        }
    }
    void add(const SweepPoint& point) {
        if (columns_.empty()) {
            interpolator_.add(point);
        } else {
            batches_.add(point);
        }
    }
    void add(const SweepPoint& point, const SweepPoint& measured) {
        add(point);
        measured_->add(measured);
    }
    bool write(RowWriter& writer, size_t sweep, std::string_view name, std::ostream& err) {
        batches_.finish();
        const double first = interpolator_.firstHz();
        const double last = interpolator_.lastHz();
        const std::vector<InterpolatedPoint> answers = interpolator_.finish();
        const std::vector<InterpolatedPoint> measured =
            measured_ ? measured_->finish() : std::vector<InterpolatedPoint>();
        for (const InterpolatedPoint& answer : answers) {
            if (!answer.inside) {
                writer.flush();  // the rows before, then the message
                err << TOOL_LEAD << name << ": " << formatFrequency(answer.point.frequencyHz)
                    << TOOL_OUTSIDE_SWEEP << formatFrequency(first) << " to "
                    << formatFrequency(last) << ")\n";
                return false;
            }
        }
        writer.interpolatedRows(sweep, answers, measured);
        return true;
    }

private:
    static size_t columnsAperture(const std::vector<SweepColumn>& columns) {
        size_t aperture = 0;
        for (const SweepColumn& column : columns) {
            aperture = std::max(aperture, figureAperture(column.figure, column.references));
        }
        return aperture;
    }
    // A batch of the sweep's points: each with its whole-sweep values, to the interpolator.
    void take(std::span<const SweepPoint> points, size_t begin, size_t end) {
        const size_t count = end - begin;
        values_.resize(columns_.size() * count);
        for (size_t c = 0; c < columns_.size(); ++c) {
            figureRow(columns_[c].figure)
                .sweepFormula(form_, points, begin, end, columns_[c].references,
                              std::span<double>(values_).subspan(c * count, count));
        }
        std::vector<double> row(columns_.size());
        for (size_t k = 0; k < count; ++k) {
            for (size_t c = 0; c < columns_.size(); ++c) row[c] = values_[c * count + k];
            interpolator_.add(points[begin + k], row);
        }
    }

    SweepForm form_;
    std::vector<SweepColumn> columns_;
    SweepInterpolator interpolator_;
    SweepBatches batches_;
    std::vector<double> values_;
    std::optional<SweepInterpolator> measured_;  // of the points as measured, when corrected
};

// One sweep read point by point: every point a row, or the rows at --at. A refusal of the
// input is said once every row before the refused line is out.
bool convertStreaming(const ToolOptions& options, const ToolStreams& streams, size_t index,
                      RowWriter& writer) {
    std::optional<RowsAtFrequencies> atFrequencies;
    std::ostringstream said;  // what is said of the input, held until its rows are out
    const bool corrected = !options.corrections.empty();
    SweepForm measuredForm;
    const bool read = readSweep(
        options, index, streams.in, said,
        [&](const SweepInfo& info, const SweepForm& form) {
            // The port taken is said as the reading starts.
            streams.err << said.view();
            said.str("");
            writer.begin(info);
            measuredForm = form;
            if (options.at.empty()) return;
            atFrequencies.emplace(options, info.form, writer.wholeSweepColumns(),
                                  corrected ? &measuredForm : nullptr);
        },
        [&](const SweepInfo& info, const SweepPoint& point, const SweepPoint& measured) {
            if (atFrequencies && corrected) {
                atFrequencies->add(point, measured);
            } else if (atFrequencies) {
                atFrequencies->add(point);
            } else if (corrected) {
                writer.row(index, info.form, point, measuredForm, measured);
            } else {
                writer.row(index, info.form, point);
            }
        });
    if (!read) {
        writer.flush();
        streams.err << said.view();
        return false;
    }
    streams.err << said.view();
    return !atFrequencies ||
           atFrequencies->write(writer, index, sweepName(options, index), streams.err);
}

// One sweep as the source sees it through solution --solution of its match at --match.
bool convertThroughSolution(const ToolOptions& options, const ToolStreams& streams, size_t index,
                            RowWriter& writer) {
    writer.flush();  // the rows before, then whatever is said of this input
    LoadedSweep sweep;
    if (!loadSweep(options, index, streams.in, streams.err, sweep)) return false;
    const SweepMatch matched =
        matchSweep(sweep.info.form, sweep.points, *options.match, analysisReference(options),
                   options.series.value_or(DEFAULT_E_SERIES), options.parts);
    const MatchResult& match = matched.match;
    if (match.status != MatchStatus::Solved) {
        streams.err << TOOL_LEAD << sweep.name << ": " << matchStatusMessage(match) << '\n';
        return false;
    }
    const size_t k = size_t(*options.solution);
    if (k > match.solutions.size()) {
        streams.err << TOOL_LEAD << sweep.name << TOOL_NO_SUCH_SOLUTION_LEAD
                    << match.solutions.size() << TOOL_NO_SUCH_SOLUTION_TAIL << '\n';
        return false;
    }
    const MatchSolution& solution = match.solutions[k - 1];
    SweepInfo through = sweep.info;
    through.form = {ValueForm::Impedance, DEFAULT_REFERENCE_OHMS};
    through.inputNotation = Notation::ResistanceReactance;
    writer.begin(through);
    std::optional<RowsAtFrequencies> atFrequencies;
    if (!options.at.empty()) {
        atFrequencies.emplace(options, through.form, writer.wholeSweepColumns());
    }
    for (const SweepPoint& point : sweep.points) {
        const SweepPoint seen =
            pointThroughSolution(solution, sweep.info.form, point, options.parts);
        if (atFrequencies) {
            atFrequencies->add(seen);
        } else {
            writer.row(index, through.form, seen);
        }
    }
    return !atFrequencies || atFrequencies->write(writer, index, sweep.name, streams.err);
}

}  // namespace

int runConversion(const ToolOptions& options, const ToolStreams& streams) {
    ToolOutput output(streams.out);
    if (const int error = output.open(options.output); error != 0) {
        reportSystemError(streams.err, options.output, error);
        return TOOL_REFUSED;
    }
    RowWriter writer(options, output);
    for (size_t i = 0; i < sweepCount(options); ++i) {
        const bool converted = options.solution
                                   ? convertThroughSolution(options, streams, i, writer)
                                   : convertStreaming(options, streams, i, writer);
        if (!converted) {
            writer.flush();
            if (output.toStandardOutput()) output.finish();
            return TOOL_REFUSED;
        }
    }
    writer.flush();
    return finishToolOutput(output, streams, options.output);
}

}  // namespace kelmora
