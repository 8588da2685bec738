#include "dialogue/touchstone_table.hpp"

#include <cfloat>
#include <cmath>

#include "exchange/touchstone_sweep.hpp"
#include "fields/number_format.hpp"
#include "fields/table_lines.hpp"
#include "precise/figures.hpp"

namespace kelmora {
namespace {

// A finite value in the float range; beyond it, the stand-in with its sign.
float bounded(double value) {
    if (std::fabs(value) > double(FLT_MAX)) return value < 0 ? -INFINITE_MARK : INFINITE_MARK;
    return float(value);
}

bool fitsFloat(double value) { return std::fabs(value) <= double(FLT_MAX); }

}  // namespace

char tableUnitOfFile(const TouchstoneHeader& header, double highestFrequencyHz) {
    if (header.unitExponent == 9) return 'G';
    // The table's frequency field (fixed 9, 3 decimals) writes a frequency too wide for it as
    // asterisks: such a file's table takes GHz.
    char field[MAX_FIELD_WIDTH];
    formatFixed(field, float(highestFrequencyHz / 1e6), TABLE_FREQUENCY_FIELD.width,
                TABLE_FREQUENCY_FIELD.digits);
    return field[0] == '*' ? 'G' : 'M';
}

ReadStatus tablePointOfRecord(const TouchstoneHeader& header, const TouchstoneRecord& record,
                              Notation notation, char unit, TablePoint& point) {
    const int used = header.ports == 2 ? 4 : 1;
    for (int i = 0; i < used; ++i) {
        for (double value : record.pair[size_t(i)]) {
            if (!fitsFloat(value)) return ReadStatus::TouchstoneRange;
        }
    }
    const double frequency = record.frequencyHz / (unit == 'G' ? 1e9 : 1e6);
    if (!fitsFloat(record.frequency) || !fitsFloat(frequency)) return ReadStatus::TouchstoneRange;
    point.frequency = float(frequency);
    const bool ownPair = header.parameter == TouchstoneParameter::S &&
                         header.format != TouchstoneFormat::RealImaginary &&
                         (notation == Notation::S11Decibel || notation == Notation::S11Magnitude);
    if (ownPair) {
        point.value[1] = float(record.pair[0][0]);
        point.value[2] = float(record.pair[0][1]);
        return ReadStatus::Accepted;
    }
    const SweepForm form = touchstoneForm(header, 1);
    const SweepPoint precise = touchstoneSweepPoint(header, record, 1);
    const auto figures = notationFigures(notation);
    const double first = figureValue(figures[0], form, precise, FigureReferences{});
    const double second = figureValue(figures[1], form, precise, FigureReferences{});
    // An infinite impedance or admittance (S = 1, a zero denominator) is the table's open
    // circuit: the stand-in in both values.
    if (!std::isfinite(first) || !std::isfinite(second)) {
        point.value[1] = point.value[2] = INFINITE_MARK;
        return ReadStatus::Accepted;
    }
    point.value[1] = bounded(first);
    point.value[2] = bounded(second);
    return ReadStatus::Accepted;
}

}  // namespace kelmora
