/*
 * Turns the records gathered by the reader into complex values, either one point seen at a chosen
 * port or the full set of four parameters. A pair is first brought from its written format to a
 * complex number, then Z and Y are brought to ohms and siemens, and only then is a two-port
 * reduced to one port. The functions keep no state, but they rely on a header whose port count,
 * version and references are already known, so a record has to be read first.
 */
#include "exchange/touchstone_sweep.hpp"

#include <cmath>

namespace kelmora {

Complex complexOfPair(TouchstoneFormat format, const std::array<double, 2>& pair) {
    switch (format) {
        case TouchstoneFormat::DecibelAngle:
            // Decibels here are of amplitude, hence 20 and not 10: -20 dB becomes magnitude 0.1.
            return polarDegrees(std::pow(10.0, pair[0] / 20.0), pair[1]);
        case TouchstoneFormat::MagnitudeAngle:
            return polarDegrees(pair[0], pair[1]);
        case TouchstoneFormat::RealImaginary:
            break;
    }
    return {pair[0], pair[1]};
}

SweepForm touchstoneForm(const TouchstoneHeader& header, int port) {
    const double reference = header.reference[port == 2 ? 1 : 0];
    switch (header.parameter) {
        case TouchstoneParameter::S:
            return {ValueForm::Reflection, reference};
        case TouchstoneParameter::Z:
            return {ValueForm::Impedance, reference};
        case TouchstoneParameter::Y:
            return {ValueForm::Admittance, reference};
    }
    return {ValueForm::Reflection, reference};
}

namespace {

// A pair of Z or Y in ohms or siemens: version 1 holds them divided by R (its one reference)
// and multiplied by R.
Complex immittanceOfPair(const TouchstoneHeader& header, const std::array<double, 2>& pair) {
    const Complex value = complexOfPair(header.format, pair);
    // Later versions already hold ohms or siemens, so scaling them would apply R twice. For
    // version 1 with R = 50, a written 0.5 becomes 25 ohms as Z and 0.01 siemens as Y.
    if (header.version != 1) return value;
    const double r = header.reference[0];
    return header.parameter == TouchstoneParameter::Z ? value * r : value / r;
}

}  // namespace

SweepPoint touchstoneSweepPoint(const TouchstoneHeader& header, const TouchstoneRecord& record,
                                int port) {
    SweepPoint point;
    point.frequencyHz = record.frequencyHz;
    // Port 2 counts only with two ports: a one-port record fills pair 0 alone, and pair 3 would
    // read as zero.
    const bool second = port == 2 && header.ports == 2;
    // S at a port with the other terminated in its own reference is the port's own S.
    if (header.parameter == TouchstoneParameter::S) {
        point.value = complexOfPair(header.format, record.pair[second ? 3 : 0]);
        return point;
    }
    if (header.ports != 2) {
        point.value = immittanceOfPair(header, record.pair[0]);
        return point;
    }
    Complex n[4];
    for (size_t i = 0; i < 4; ++i) n[i] = immittanceOfPair(header, record.pair[i]);
    // The diagonal sits at 0 and 3. The off-diagonal pairs enter only as a product, so one formula
    // serves both ports.
    const size_t own = second ? 3 : 0;
    const size_t other = second ? 0 : 3;
    const double otherReference = header.reference[second ? 0 : 1];
    const Complex termination = header.parameter == TouchstoneParameter::Z
                                    ? Complex(otherReference)
                                    : Complex(1.0 / otherReference);
    // With Z11 = Z22 = 100, Z12 = Z21 = 50 and 50 ohms on the other port, this gives 100 - 2500 /
    // 150, about 83.3 ohms.
    point.value = n[own] - n[1] * n[2] / (n[other] + termination);
    return point;
}

TwoPortMatrix touchstoneMatrix(const TouchstoneHeader& header, const TouchstoneRecord& record) {
    TwoPortMatrix matrix;
    for (size_t i = 0; i < 4; ++i) {
        matrix[i] = header.parameter == TouchstoneParameter::S
                        ? complexOfPair(header.format, record.pair[i])
                        : immittanceOfPair(header, record.pair[i]);
    }
    return matrix;
}

Notation touchstoneNotation(const TouchstoneHeader& header, int port) {
    const double reference = header.reference[port == 2 && header.ports == 2 ? 1 : 0];
    switch (header.parameter) {
        case TouchstoneParameter::S:
            // The comparison is exact: a reference of 75 leaves the switch and ends as R/X.
            if (reference != DEFAULT_REFERENCE_OHMS) break;
            return header.format == TouchstoneFormat::DecibelAngle ? Notation::S11Decibel
                                                                   : Notation::S11Magnitude;
        case TouchstoneParameter::Z:
            break;
        case TouchstoneParameter::Y:
            return Notation::ConductanceSusceptance;
    }
    return Notation::ResistanceReactance;
}

}  // namespace kelmora
