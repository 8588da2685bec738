// Every formula is written once, as a template over the working precision. The system
// computes in single precision; when a single-precision result is not finite (an
// intermediate square or product overflowed, or a tiny one underflowed), the same formula
// is repeated in double precision and the result brought back into the float range.
//
// Stand-ins for the inputs and pairs that have no finite result:
// - an admittance of 0 (notation 4 with |Y| = 0, notation 6 with G = B = 0) is the open
//   circuit: R = X = INFINITE_MARK, as the reflection notations give it;
// - a parallel resistance of 0 (notation 7, Rp = 0, or one whose conductance overflows)
//   shorts the device: R = X = 0;
// - an infinite reflection coefficient against 50 ohms (VSWR -1 in notation 9, a dB value
//   beyond the float range in notation 1, the coefficient against Zo of -50 ohms in
//   notation 10) is the limit Z = -50 ohms, which the clean-up makes R = X = 0;
// - on output, the perfect match (magnitude 0) is -INFINITE_MARK dB; the pair R = -50,
//   X = 0 has an infinite reflection magnitude: +INFINITE_MARK dB, magnitude
//   INFINITE_MARK, VSWR -1 (the limit of (1 + m)/(1 - m)), and against Zo the limit
//   (Zo + 50)/(50 - Zo) of its coefficient; the pair R = -Zo, X = 0 (Zo not 0), whose
//   coefficient against Zo has a zero denominator, is INFINITE_MARK at angle 0 (for Zo = 0
//   it is the short circuit, which every other impedance approaches as 1 at 0 degrees);
// - any other value beyond the float range is INFINITE_MARK (INFINITE_VSWR for a VSWR)
//   with its sign, and a result that is still undefined is 0.
#include "convert/conversion.hpp"

#include <cfloat>
#include <cmath>

namespace kelmora {
namespace {

template <typename T>
struct Pair {
    T a;
    T b;
};

template <typename T>
T omegaOf(float frequency, const ConversionSettings& settings) {
    T omega = T(frequency) * T(settings.frequencyFactor) * T(OMEGA_PER_GHZ);
    if (omega == T(0)) omega = T(OMEGA_AT_ZERO);
    return omega;
}

template <typename T>
T phaseAngleT(T y, T x) {
    const T pi = T(3.1415925f);
    if (x > T(1e8f) && std::fabs(y) > T(1e8f)) return T(0);
    if (x > T(0)) return std::atan(y / x);
    if (x < T(0)) return std::atan(y / x) + pi;
    if (y > T(0)) return pi / T(2);
    if (y < T(0)) return -pi / T(2);
    return T(0);
}

template <typename T>
Pair<T> changeReferenceT(T magnitude, T angle, int direction, const ConversionSettings& s) {
    const T zo = T(s.otherReference);
    const T theta = angle / T(DEG_PER_RAD);
    const T p = zo + T(SYSTEM_REFERENCE);
    const T q = T(direction) * (T(SYSTEM_REFERENCE) - zo);
    const T u = magnitude * std::cos(theta);
    const T w = magnitude * std::sin(theta);
    const T a = p * u + q;
    const T b = p * w;
    const T c = q * u + p;
    const T d = q * w;
    const T m = std::sqrt((a * a + b * b) / (c * c + d * d));
    return {m, phaseAngleT(b, a) - phaseAngleT(d, c)};
}

template <typename T>
Pair<T> reflectionToImpedanceT(T m, T theta) {
    if (std::isinf(m)) return {-T(SYSTEM_REFERENCE), T(0)};  // |G| -> infinity: Z -> -50
    const T d = (m * m - T(2) * m * std::cos(theta) + T(1)) / T(SYSTEM_REFERENCE);
    if (d == T(0)) return {T(INFINITE_MARK), T(INFINITE_MARK)};
    return {(T(1) - m * m) / d, T(2) * m * std::sin(theta) / d};
}

template <typename T>
Pair<T> cleanT(Pair<T> z) {
    if (z.a < T(OHM_CLEAN_LIMIT)) z.a = T(0);
    if (std::fabs(z.b) < T(OHM_CLEAN_LIMIT)) z.b = T(0);
    return z;
}

// The pair of an input before any clean-up.
template <typename T>
Pair<T> rawInputT(float frequency, T v1, T v2, Notation notation, const ConversionSettings& s) {
    const T omega = omegaOf<T>(frequency, s);
    const T deg = T(DEG_PER_RAD);
    switch (notation) {
        case Notation::ConductanceSusceptance: {
            const T d = v1 * v1 + v2 * v2;
            if (d == T(0)) return {T(INFINITE_MARK), T(INFINITE_MARK)};
            return {T(1000) * v1 / d, -(T(1000) * v2) / d};
        }
        case Notation::ParallelRC: {
            const T g = T(1) / v1;
            if (std::isinf(g)) return {T(0), T(0)};
            const T bp = omega * v2 * T(1e-12f);
            const T d = bp * bp + g * g;
            return {g / d, -bp / d};
        }
        case Notation::SeriesRL:
            return {v1, omega * v2 * T(1e-9f)};
        case Notation::ImpedancePolar: {
            const T theta = v2 / deg;
            return {v1 * std::cos(theta), v1 * std::sin(theta)};
        }
        case Notation::AdmittancePolar: {
            if (v1 == T(0)) return {T(INFINITE_MARK), T(INFINITE_MARK)};
            const T theta = v2 / deg;
            return {T(1000) * std::cos(theta) / v1, -(T(1000) * std::sin(theta)) / v1};
        }
        case Notation::S11Decibel:
            return reflectionToImpedanceT(std::pow(T(10), v1 / T(20)), v2 / deg);
        case Notation::S11Magnitude:
            return reflectionToImpedanceT(v1, v2 / deg);
        case Notation::VswrAngle:
            return reflectionToImpedanceT((v1 - T(1)) / (v1 + T(1)), v2 / deg);
        case Notation::OtherReference: {
            const Pair<T> g = changeReferenceT(v1, v2, -1, s);
            return reflectionToImpedanceT(g.a, g.b);
        }
        case Notation::ResistanceReactance:
            break;
    }
    return {v1, v2};  // R/X, and every code outside 1..10
}

// The input pair cleaned up where the catalogue says so (the reflection and polar notations).
template <typename T>
Pair<T> inputT(float frequency, T v1, T v2, Notation notation, const ConversionSettings& s) {
    const Pair<T> z = rawInputT(frequency, v1, v2, notation, s);
    return cleanedOnInput(codeOf(notation)) ? cleanT(z) : z;
}

template <typename T>
Pair<T> reflectionOutputT(T r, T x, Notation notation, const ConversionSettings& s) {
    const T deg = T(DEG_PER_RAD);
    const T num = (r - T(SYSTEM_REFERENCE)) * (r - T(SYSTEM_REFERENCE)) + x * x;
    const T den = (r + T(SYSTEM_REFERENCE)) * (r + T(SYSTEM_REFERENCE)) + x * x;
    const T m = den == T(0) ? T(INFINITY) : std::sqrt(num / den);
    T a = (phaseAngleT(x, r - T(SYSTEM_REFERENCE)) - phaseAngleT(x, r + T(SYSTEM_REFERENCE))) * deg;
    if (a > T(180)) a = a - T(360);
    switch (notation) {
        case Notation::S11Decibel:
            if (m == T(0)) return {-T(INFINITE_MARK), a};
            if (std::isinf(m)) return {T(INFINITE_MARK), a};
            return {T(20) * std::log10(m), a};
        case Notation::S11Magnitude:
            return {m, a};
        case Notation::VswrAngle:
            if (m == T(1)) return {T(INFINITE_VSWR), a};
            if (std::isinf(m)) return {T(-1), a};
            return {(T(1) + m) / (T(1) - m), a};
        default: {  // Notation::OtherReference
            Pair<T> g;
            const T zo = T(s.otherReference);
            if (x == T(0) && r == -zo && zo != T(0)) {
                // Z = -Zo: the coefficient against Zo has a zero denominator.
                g = {T(INFINITE_MARK), T(0)};
            } else if (std::isinf(m)) {
                // Z = -50: the coefficient against Zo is (Zo + 50)/(50 - Zo).
                const T ratio = (zo + T(SYSTEM_REFERENCE)) / (T(SYSTEM_REFERENCE) - zo);
                g = {std::fabs(ratio), ratio < T(0) ? T(180) / deg : T(0)};
            } else {
                g = changeReferenceT(m, a, +1, s);
            }
            T a2 = g.b * deg;
            if (a2 > T(180)) a2 = a2 - T(360);
            return {g.a, a2};
        }
    }
}

template <typename T>
Pair<T> outputT(float frequency, T r, T x, Notation notation, const ConversionSettings& s) {
    const T omega = omegaOf<T>(frequency, s);
    const T deg = T(DEG_PER_RAD);
    const T sq = r * r + x * x;
    const T bm = sq == T(0) ? T(INFINITE_MARK) : -(T(1000) * x) / sq;
    switch (notation) {
        case Notation::ConductanceSusceptance: {
            T g = sq == T(0) ? T(INFINITE_MARK) : T(1000) * r / sq;
            if (g < T(MILLISIEMENS_CLEAN_LIMIT)) g = T(0);
            return {g, std::fabs(bm) < T(MILLISIEMENS_CLEAN_LIMIT) ? T(0) : bm};
        }
        case Notation::ParallelRC: {
            T rp = T(0);
            if (r != T(0)) {
                rp = sq / r;
            } else if (x != T(0)) {
                rp = T(INFINITE_MARK);
            }
            const T cp = bm * T(1e9f) / omega;
            return {rp, std::fabs(cp) < T(PICOFARAD_CLEAN_LIMIT) ? T(0) : cp};
        }
        case Notation::SeriesRL:
            return {r, x * T(1e9f) / omega};
        case Notation::ImpedancePolar:
            return {std::sqrt(sq), phaseAngleT(x, r) * deg};
        case Notation::AdmittancePolar: {
            T y = sq == T(0) ? T(INFINITE_MARK) : T(1000) / std::sqrt(sq);
            if (y < T(MILLISIEMENS_CLEAN_LIMIT)) y = T(0);
            return {y, phaseAngleT(-x, r) * deg};
        }
        case Notation::S11Decibel:
        case Notation::S11Magnitude:
        case Notation::VswrAngle:
        case Notation::OtherReference:
            return reflectionOutputT(r, x, notation, s);
        case Notation::ResistanceReactance:
            break;
    }
    return {r, x};  // R/X, and every code outside 1..10
}

bool isFinitePair(Pair<float> p) { return std::isfinite(p.a) && std::isfinite(p.b); }

// A double-precision value brought into the float range: beyond it, the stand-in for an
// infinite quantity with its sign; undefined, 0.
float toFiniteFloat(double v, float infinite) {
    if (std::isnan(v)) return 0.0f;
    if (v > double(FLT_MAX)) return infinite;
    if (v < -double(FLT_MAX)) return -infinite;
    return float(v);
}

}  // namespace

float angularFrequency(float frequency, const ConversionSettings& settings) {
    return omegaOf<float>(frequency, settings);
}

float phaseAngle(float y, float x) { return phaseAngleT<float>(y, x); }

ValuePair changeReference(float magnitude, float angle, int direction,
                          const ConversionSettings& settings) {
    const Pair<float> g = changeReferenceT<float>(magnitude, angle, direction, settings);
    return {g.a, g.b};
}

InternalPair reflectionToImpedance(float magnitude, float theta) {
    const Pair<float> z = reflectionToImpedanceT<float>(magnitude, theta);
    return {z.a, z.b};
}

InternalPair cleanInternalPair(InternalPair pair) {
    const Pair<float> z = cleanT<float>({pair.r, pair.x});
    return {z.a, z.b};
}

InternalPair convertInput(float frequency, float value1, float value2, Notation notation,
                          const ConversionSettings& settings) {
    const Pair<float> z = inputT<float>(frequency, value1, value2, notation, settings);
    if (isFinitePair(z)) return {z.a, z.b};
    const Pair<double> wide = inputT<double>(frequency, value1, value2, notation, settings);
    return {toFiniteFloat(wide.a, INFINITE_MARK), toFiniteFloat(wide.b, INFINITE_MARK)};
}

ValuePair convertOutput(float frequency, float r, float x, Notation notation,
                        const ConversionSettings& settings) {
    const Pair<float> v = outputT<float>(frequency, r, x, notation, settings);
    if (isFinitePair(v)) return {v.a, v.b};
    const Pair<double> wide = outputT<double>(frequency, r, x, notation, settings);
    const float infinite1 = notation == Notation::VswrAngle ? INFINITE_VSWR : INFINITE_MARK;
    return {toFiniteFloat(wide.a, infinite1), toFiniteFloat(wide.b, INFINITE_MARK)};
}

}  // namespace kelmora
