/*
 * Turns single-precision table entries into doubles by way of their shortest decimal text, which
 * keeps the binary error of float out of the result. For the units 'M' and 'G' the scaling is done
 * on the exponent in that text, so rounding to double happens only once, at the final read.
 */
#include "records/table_sweep.hpp"

#include <charconv>

namespace kelmora {

double decimalOf(float value) {
    char text[32];
    const char* end = std::to_chars(text, text + sizeof text, value).ptr;
    double wide = 0.0;
    std::from_chars(text, end, wide);
    return wide;
}

double hertzOfTableFrequency(float frequency, char unitLetter) {
    if (unitLetter != 'M' && unitLetter != 'G') return decimalOf(frequency) * 1e9;
    char text[40];
    char* end = std::to_chars(text, text + 30, frequency, std::chars_format::scientific).ptr;
    // The shortest digits and their exponent, raised by the unit's power of ten.
    const char* mark = text;
    while (mark < end && *mark != 'e') ++mark;
    int exponent = 0;
    // from_chars accepts no leading plus sign, so it is stepped over.
    std::from_chars(mark + 1 + (mark[1] == '+' ? 1 : 0), end, exponent);
    exponent += unitLetter == 'G' ? 9 : 6;
    // Overwrites the old exponent in place: 7.1 with 'M' goes from "7.1e+00" to "7.1e6", read back
    // as 7100000.
    end = std::to_chars(const_cast<char*>(mark) + 1, text + sizeof text, exponent).ptr;
    double hertz = 0.0;
    std::from_chars(text, end, hertz);
    return hertz;
}

SweepPoint tableSweepPoint(const RunState& run, const PointTable& table, int i, SweepForm& form) {
    const TablePoint& p = table.point[size_t(i)];
    SweepPoint point;
    point.frequencyHz = hertzOfTableFrequency(p.frequency, run.unitLetter);
    const FormedValue value =
        valueOfNotation(notationOf(run.inputFormat), decimalOf(p.value[1]), decimalOf(p.value[2]),
                        point.frequencyHz, decimalOf(run.settings.otherReference));
    form = value.form;
    point.value = value.value;
    return point;
}

}  // namespace kelmora
