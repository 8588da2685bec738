/*
 * Works on the point table through the run's notation codes. A typed pair, columns 1 and 2, is
 * first turned into an internal (R, X) pair, and both output pairs are derived from that one. The
 * typed columns are never overwritten here, so a point can be converted again after the output
 * formats change.
 */
#include "records/run_state.hpp"

namespace kelmora {

void defaultSecondOutput(RunState& run) {
    if (run.outputFormat2 != 0) return;
    for (const ImpedanceFormat& format : FORMAT_CATALOGUE) {
        if (!format.defaultable) continue;
        // Catalogue order decides: the first defaultable entry whose code is not yet in use wins;
        // if none qualifies, the code stays 0.
        if (format.code == run.inputFormat || format.code == run.outputFormat1) continue;
        run.outputFormat2 = format.code;
        return;
    }
}

InternalPair pointImpedance(const RunState& run, const PointTable& table, int i) {
    // Point numbers index directly, slot 0 being unused, so i starts at 1.
    const TablePoint& point = table.point[size_t(i)];
    return convertInput(point.frequency, point.value[1], point.value[2],
                        notationOf(run.inputFormat), run.settings);
}

void convertTablePoint(TablePoint& point, const RunState& run, const ConversionSettings& input,
                       const ConversionSettings& output) {
    const InternalPair z = convertInput(point.frequency, point.value[1], point.value[2],
                                        notationOf(run.inputFormat), input);
    const ValuePair first =
        convertOutput(point.frequency, z.r, z.x, notationOf(run.outputFormat1), output);
    const ValuePair second =
        convertOutput(point.frequency, z.r, z.x, notationOf(run.outputFormat2), output);
    point.value[3] = first.value1;
    point.value[4] = first.value2;
    point.value[5] = second.value1;
    point.value[6] = second.value2;
}

bool chooseUnit(RunState& run, char letter) {
    if (letter != 'M' && letter != 'G') return false;
    run.unitLetter = letter;
    run.settings.frequencyFactor = 1.0f;
    if (letter == 'M') run.settings.frequencyFactor = 0.001f;
    return true;
}

}  // namespace kelmora
