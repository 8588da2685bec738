/*
 * Brings the point of --z and the points of input files through one path, so that callers never
 * need to know which of the two they read. readSweep picks the origin, puts a corrector between it
 * and the caller's callbacks when corrections are given, and reports a refused point itself;
 * loadSweep is readSweep with callbacks that store what they get. Points are handed on as they are
 * read, so a caller may already hold some when the result turns out false.
 */
#include "filetools/tool_sweeps.hpp"

#include <optional>

#include "filetools/tool_corrections.hpp"
#include "filetools/tool_inputs.hpp"
#include "filetools/tool_run.hpp"
#include "text/tool_texts.hpp"

namespace kelmora {
namespace {

// What is said of a sweep as it is read: the port taken of a two-port file.
void notePort(std::ostream& err, std::string_view name, const SweepInfo& info) {
    if (info.ports == 2) {
        err << TOOL_LEAD << name << TOOL_PORT_NOTE_LEAD << info.port << TOOL_PORT_NOTE_TAIL << '\n';
    }
}

// And once it is read: comments of port impedances, which are not applied.
void notePortImpedances(std::ostream& err, std::string_view name, const SweepInfo& info) {
    if (info.portImpedanceLine > 0) {
        err << TOOL_LEAD << name << ':' << info.portImpedanceLine << TOOL_PORT_IMPEDANCE_NOTE
            << '\n';
    }
}

// The one point of --z: an impedance at --freq (or at the match frequency).
template <typename Started, typename Take>
bool readImpedancePoint(const ToolOptions& options, const Started& started, const Take& take) {
    SweepInfo info;
    info.form = {ValueForm::Impedance, DEFAULT_REFERENCE_OHMS};
    info.inputNotation = Notation::ResistanceReactance;
    info.unitExponent = 0;
    started(info);
    // Dereferencing z relies on the caller having seen that it is set. With neither --freq nor
    // --match, the point stands at 0 Hz.
    take(info, {options.frequency.value_or(options.match.value_or(0.0)), *options.z});
    return true;
}

// The points of a file's sweep given to `take` until it returns false. Returns whether the
// file was read to its end without a fault.
template <typename Started, typename Take>
bool readFileSweep(const ToolOptions& options, size_t index, std::istream& in, std::ostream& err,
                   const Started& started, const Take& take) {
    const std::string& name = options.inputs[index];
    ToolInput input;
    if (const int error = input.open(name, in); error != 0) {
        reportSystemError(err, name, error);
        return false;
    }
    BlockLines& lines = input.lines();
    const auto source = openSweepSource(lines, lines.peek(), name, options.port);
    ReadStatus status = source->start();
    if (status == ReadStatus::Accepted) {
        const SweepInfo& info = source->info();
        notePort(err, name, info);
        started(info);
        SweepPoint point;
        // The status is assigned before `take` is asked, so a `take` that stops the reading leaves
        // it at Accepted, which below is no fault; running out of points leaves EndOfInput.
        while ((status = source->next(point)) == ReadStatus::Accepted && take(info, point)) {
        }
        notePortImpedances(err, name, info);
    }
    // Looked at before the status, so that a failing read is reported with the system's reason,
    // whatever the source made of the text that was cut short.
    if (input.readError() != 0) {
        reportSystemError(err, name, input.readError());
        return false;
    }
    if (status != ReadStatus::EndOfInput && status != ReadStatus::Accepted) {
        reportInputError(err, name, source->failureLine(), status);
        return false;
    }
    return true;
}

}  // namespace

size_t sweepCount(const ToolOptions& options) { return options.z ? 1 : options.inputs.size(); }

// With --z the index is ignored; otherwise it must be below sweepCount, as nothing here checks it.
std::string sweepName(const ToolOptions& options, size_t index) {
    return options.z ? options.zText : options.inputs[index];
}

bool readSweep(const ToolOptions& options, size_t index, std::istream& in, std::ostream& err,
               const SweepStarted& started, const PointTaker& take) {
    const auto read = [&](const auto& begin, const auto& each) {
        return options.z ? readImpedancePoint(options, begin, each)
                         : readFileSweep(options, index, in, err, begin, each);
    };
    if (options.corrections.empty()) {
        return read([&](const SweepInfo& info) { started(info, info.form); },
                    [&](const SweepInfo& info, const SweepPoint& point) {
                        take(info, point, point);
                        return true;
                    });
    }
    // Empty until the sweep starts, because the corrector needs the form of the measured points;
    // it stays empty when the input cannot be opened or its start is refused.
    std::optional<PointCorrector> corrector;
    SweepInfo corrected;
    const bool whole = read(
        [&](const SweepInfo& info) {
            corrector.emplace(options, info.form);
            corrected = info;
            corrected.form = corrector->form();
            started(corrected, info.form);
        },
        [&](const SweepInfo&, const SweepPoint& point) {
            SweepPoint device;
            // A point that cannot be corrected is withheld from `take`, but reading goes on until
            // the corrector has all it needs for its refusal.
            if (corrector->correct(point, device)) take(corrected, device, point);
            return !corrector->refusalComplete();
        });
    // Needed even when `whole` is true: a read stopped by the corrector ends with an accepted
    // status, and the single point of --z always counts as read.
    if (corrector && corrector->refused()) {
        corrector->reportRefusal(err, sweepName(options, index));
        return false;
    }
    return whole;
}

bool loadSweep(const ToolOptions& options, size_t index, std::istream& in, std::ostream& err,
               LoadedSweep& sweep) {
    sweep.name = sweepName(options, index);
    // Clearing lets a caller reuse one LoadedSweep; after a failure it keeps the points taken
    // before the fault.
    sweep.points.clear();
    return readSweep(
        options, index, in, err,
        [&](const SweepInfo& info, const SweepForm&) { sweep.info = info; },
        [&](const SweepInfo&, const SweepPoint& point, const SweepPoint&) {
            sweep.points.push_back(point);
        });
}

}  // namespace kelmora
