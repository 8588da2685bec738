#include "exchange/touchstone_points.hpp"

#include <cfloat>
#include <cmath>
#include <complex>

#include "convert/notations.hpp"

namespace kelmora {
namespace {

using Complex = std::complex<double>;

inline constexpr double PI = 3.14159265358979323846;

// m e^{ja}, a in degrees. A negative magnitude is the magnitude -m at the opposite angle, as
// the reflection notations take it.
Complex fromPolar(double magnitude, double degrees) {
    const double angle = degrees * PI / 180.0;
    return {magnitude * std::cos(angle), magnitude * std::sin(angle)};
}

// A pair in the file's format as a complex number; angles are in degrees.
Complex complexOf(TouchstoneFormat format, const std::array<double, 2>& pair) {
    switch (format) {
        case TouchstoneFormat::DecibelAngle:
            return fromPolar(std::pow(10.0, pair[0] / 20.0), pair[1]);
        case TouchstoneFormat::MagnitudeAngle:
            return fromPolar(pair[0], pair[1]);
        case TouchstoneFormat::RealImaginary:
            break;
    }
    return {pair[0], pair[1]};
}

// A value in the float range; beyond it (or not finite) the infinite mark with its sign.
float bounded(double value) {
    if (std::isnan(value)) return INFINITE_MARK;
    if (std::fabs(value) > double(FLT_MAX)) return value < 0 ? -INFINITE_MARK : INFINITE_MARK;
    return float(value);
}

// What port 1 shows: the file's N11 for a one-port record and for S; for Z and Y of a
// two-port record, port 2 terminated in its reference. `open` is set when the value is
// infinite. Z and Y come out in ohms and siemens.
Complex portOneValue(const TouchstoneHeader& header, const TouchstoneRecord& record, bool& open) {
    // Only a terminated port 2 needs the other three pairs.
    const bool terminated = header.ports != 1 && header.parameter != TouchstoneParameter::S;
    const int used = terminated ? 4 : 1;
    Complex n[4];
    for (int i = 0; i < used; ++i) n[i] = complexOf(header.format, record.pair[size_t(i)]);
    const double r1 = header.reference[0];
    const double r2 = header.reference[1];
    // Version 1 holds Z and Y divided by R (its one reference) and multiplied by R.
    const bool normalised = header.version == 1;
    for (int i = 0; i < used; ++i) {
        if (header.parameter == TouchstoneParameter::Z && normalised) n[i] *= r1;
        if (header.parameter == TouchstoneParameter::Y && normalised) n[i] /= r1;
    }
    if (!terminated) return n[0];
    const Complex termination =
        header.parameter == TouchstoneParameter::Z ? Complex(r2) : Complex(1.0 / r2);
    const Complex denominator = n[3] + termination;
    if (denominator == 0.0) {
        open = true;
        return {};
    }
    return n[0] - n[1] * n[2] / denominator;
}

}  // namespace

TouchstoneNotation touchstoneNotation(const TouchstoneHeader& header) {
    TouchstoneNotation notation{Notation::ResistanceReactance,
                                header.hertzPerUnit == 1e9 ? 'G' : 'M'};
    switch (header.parameter) {
        case TouchstoneParameter::S:
            if (header.reference[0] == double(SYSTEM_REFERENCE)) {
                notation.notation = header.format == TouchstoneFormat::DecibelAngle
                                        ? Notation::S11Decibel
                                        : Notation::S11Magnitude;
            }
            break;
        case TouchstoneParameter::Z:
            break;
        case TouchstoneParameter::Y:
            notation.notation = Notation::ConductanceSusceptance;
            break;
    }
    return notation;
}

TouchstonePoint touchstonePoint(const TouchstoneHeader& header, const TouchstoneRecord& record) {
    TouchstonePoint point{};
    // GHz stays as written; Hz and kHz are brought to MHz by one correctly rounded division.
    const double toMegahertz = 1e6 / header.hertzPerUnit;
    point.frequency = bounded(header.hertzPerUnit == 1e9 || header.hertzPerUnit == 1e6
                                  ? record.frequency
                                  : record.frequency / toMegahertz);

    const TouchstoneNotation notation = touchstoneNotation(header);
    if (notation.notation == Notation::S11Decibel ||
        (notation.notation == Notation::S11Magnitude &&
         header.format != TouchstoneFormat::RealImaginary)) {
        point.value1 = bounded(record.pair[0][0]);
        point.value2 = bounded(record.pair[0][1]);
        return point;
    }
    bool open = false;
    const Complex value = portOneValue(header, record, open);
    if (open) {
        point.value1 = point.value2 = INFINITE_MARK;
        return point;
    }
    if (notation.notation == Notation::S11Magnitude) {
        point.value1 = bounded(std::abs(value));
        point.value2 = bounded(std::arg(value) * 180.0 / PI);
        return point;
    }
    if (notation.notation == Notation::ConductanceSusceptance) {
        point.value1 = bounded(1000.0 * value.real());
        point.value2 = bounded(1000.0 * value.imag());
        return point;
    }
    Complex z = value;
    if (header.parameter == TouchstoneParameter::S) {
        // Z = R (1 + S)/(1 - S); S = 1 is the open circuit.
        if (value == 1.0) {
            point.value1 = point.value2 = INFINITE_MARK;
            return point;
        }
        z = header.reference[0] * (1.0 + value) / (1.0 - value);
    }
    point.value1 = bounded(z.real());
    point.value2 = bounded(z.imag());
    return point;
}

}  // namespace kelmora
