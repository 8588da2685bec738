// The converter reads each input as its bytes arrive, converts one point after the other and
// writes each row at once: its memory does not grow with the input. Rows go to standard
// output as they come (an input refused on the way ends the run after what was written), or
// to a new file that is put in place only when every input was read whole.
#include "filetools/converter.hpp"

#include "exchange/sweep_source.hpp"
#include "exchange/sweep_writers.hpp"
#include "filetools/tool_inputs.hpp"
#include "text/text_words.hpp"
#include "text/tool_texts.hpp"

namespace kelmora {
namespace {

// How the rows of a run are written: the CSV layout, or the Touchstone file's unit.
struct RowWriting {
    bool touchstone = false;
    CsvLayout layout;
};

// The references of the figures asked for: code 10 against --zo, rl, ml and vswr against
// --zo or 50 ohms.
FigureReferences askedReferences(const ToolOptions& options) {
    FigureReferences references;
    if (options.zo) {
        references.other = *options.zo;
        references.named = *options.zo;
    }
    return references;
}

// The CSV columns, chosen when the first input's sweep is known: a file column for several
// inputs; the first input's own pair (prefixed in_) for one input; the figures asked for.
CsvLayout csvLayout(const ToolOptions& options, const SweepInfo& first) {
    CsvLayout layout;
    layout.fileColumn = options.inputs.size() > 1;
    layout.frequencyExponent = options.frequencyExponent.value_or(first.unitExponent);
    layout.digits = options.digits;
    if (options.inputs.size() == 1) {
        FigureReferences own;
        own.other = first.otherReference;
        const auto pair = notationFigures(first.inputNotation);
        addSweepColumns(layout.columns, {pair[0], pair[1]}, own, "in_");
    }
    addSweepColumns(layout.columns, options.figures, askedReferences(options));
    return layout;
}

// What is said on standard error of a sweep as it is read: the port taken of a two-port
// file, and comments of port impedances that are not applied.
void notePort(std::ostream& err, std::string_view name, const SweepInfo& info) {
    if (info.ports == 2) {
        err << TOOL_LEAD << name << TOOL_PORT_NOTE_LEAD << info.port << TOOL_PORT_NOTE_TAIL
            << '\n';
    }
}
void notePortImpedances(std::ostream& err, std::string_view name, const SweepInfo& info) {
    if (info.portImpedanceLine > 0) {
        err << TOOL_LEAD << name << ':' << info.portImpedanceLine << TOOL_PORT_IMPEDANCE_NOTE
            << '\n';
    }
}

// Converts one input into `output`; the first input also sets how rows are written. Returns
// whether the input was read whole.
bool convertInput(const ToolOptions& options, const ToolStreams& streams, size_t index,
                  ToolOutput& output, RowWriting& writing) {
    const std::string& name = options.inputs[index];
    ToolInput input;
    if (const int error = input.open(name, streams.in); error != 0) {
        reportSystemError(streams.err, name, error);
        return false;
    }
    BlockLines& lines = input.lines();
    const auto source = openSweepSource(lines, lines.peek(), name, options.port);
    ReadStatus status = source->start();
    if (status == ReadStatus::Accepted) {
        const SweepInfo& info = source->info();
        notePort(streams.err, name, info);
        if (index == 0) {
            if (writing.touchstone) {
                const int exponent = options.frequencyExponent.value_or(info.unitExponent);
                writing.layout.frequencyExponent = exponent;
                putTouchstoneHeader(output, info.title, exponent);
            } else {
                writing.layout = csvLayout(options, info);
                putCsvHeader(output, writing.layout);
            }
        }
        SweepPoint point;
        while ((status = source->next(point)) == ReadStatus::Accepted) {
            if (writing.touchstone) {
                putTouchstonePoint(output, writing.layout.frequencyExponent, options.digits,
                                   info.form, point);
            } else {
                putCsvRow(output, writing.layout, name, info.form, point);
            }
        }
        notePortImpedances(streams.err, name, info);
    }
    if (input.readError() != 0) {
        reportSystemError(streams.err, name, input.readError());
        return false;
    }
    if (status != ReadStatus::EndOfInput) {
        reportInputError(streams.err, name, source->failureLine(), status);
        return false;
    }
    return true;
}

}  // namespace

int runConversion(const ToolOptions& options, const ToolStreams& streams) {
    ToolOutput output(streams.out);
    if (const int error = output.open(options.output); error != 0) {
        reportSystemError(streams.err, options.output, error);
        return TOOL_REFUSED;
    }
    RowWriting writing;
    writing.touchstone = endsWithIgnoringCase(options.output, ".s1p");
    for (size_t i = 0; i < options.inputs.size(); ++i) {
        if (!convertInput(options, streams, i, output, writing)) {
            if (output.toStandardOutput()) output.finish();
            return TOOL_REFUSED;
        }
    }
    if (const int error = output.finish(); error != 0) {
        if (output.toStandardOutput()) {
            streams.err << TOOL_STDOUT_FAILED << '\n';
        } else {
            reportSystemError(streams.err, options.output, error);
        }
        return TOOL_REFUSED;
    }
    return TOOL_DONE;
}

}  // namespace kelmora
