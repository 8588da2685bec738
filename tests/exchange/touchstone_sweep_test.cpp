// Touchstone records as the precise engine's points, against the files' own numbers worked
// out here: each format, each parameter, both versions, and either port of a two-port file
// with the other port terminated in its own reference.
#include "exchange/touchstone_sweep.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <numbers>
#include <string>

namespace kelmora {
namespace {

using Z = std::complex<double>;

// Touchstone writes angles in degrees while std::polar takes radians, so the expected values are
// converted here.
Z polar(double magnitude, double degrees) {
    return std::polar(magnitude, degrees * std::numbers::pi / 180.0);
}

// The form carries the kind of value and the reference resistance, the point the frequency and the
// complex value, both for the same port.
struct Read {
    SweepForm form;
    SweepPoint point;
};

// Only the first data record is read. The name matters for version 1 texts, which state no port
// count: the two-port ones below pass "amp.s2p" in place of the one-port default.
Read firstPoint(std::string_view text, int port = 1, std::string_view name = "in.s1p") {
    MemoryLines lines(text);
    TouchstoneReader reader(lines, name);
    TouchstoneRecord record;
    // EXPECT rather than ASSERT, because a fatal assertion cannot be used in a function that
    // returns a value.
    EXPECT_EQ(reader.next(record), ReadStatus::Accepted) << text;
    // The header is taken only after next() has run on the text.
    return {touchstoneForm(reader.header(), port),
            touchstoneSweepPoint(reader.header(), record, port)};
}

TEST(TouchstoneSweep, EachFormatParameterAndVersion) {
    struct Case {
        const char* text;
        ValueForm form;
        double reference;
        Z value;
    };
    // Version 1 Z and Y values are normalized to the reference: 1.2 - j0.7 at R 50 is 60 - j35
    // ohms, and Y is divided by 50. Version 2 values are already in ohms or siemens, so 50 + j10
    // stays as it is despite R 10. Decibels are 20 log10 of the magnitude, so -6 gives 10^-0.3.
    const Case cases[] = {
        {"# MHZ S RI R 50\n1 0.3 -0.4\n", ValueForm::Reflection, 50, {0.3, -0.4}},
        {"# MHZ S MA R 75\n1 0.5 120\n", ValueForm::Reflection, 75, polar(0.5, 120)},
        {"# MHZ S DB R 50\n1 -6 -30\n", ValueForm::Reflection, 50,
         polar(std::pow(10.0, -0.3), -30)},
        {"# MHZ Z RI R 50\n1 1.2 -0.7\n", ValueForm::Impedance, 50, {60, -35}},
        {"# MHZ Z MA R 10\n1 5 90\n", ValueForm::Impedance, 10, polar(50, 90)},
        {"# MHZ Y RI R 50\n1 0.8 0.3\n", ValueForm::Admittance, 50, Z(0.8, 0.3) / 50.0},
        {"[Version] 2.0\n# MHZ Z RI R 10\n[Network Data]\n1 50 10\n",
         ValueForm::Impedance,
         10,
         {50, 10}},
        {"[Version] 2.0\n# MHZ Y DB\n[Number of Ports] 1\n[Network Data]\n1 -30 -60\n",
         ValueForm::Admittance, 50, polar(std::pow(10.0, -1.5), -60)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const Read read = firstPoint(c.text);
        EXPECT_EQ(read.form.form, c.form);
        EXPECT_EQ(read.form.reference, c.reference);
        EXPECT_EQ(read.point.frequencyHz, 1e6);
        // The bound is relative, as the values range from hundredths of a siemens to tens of ohms.
        EXPECT_LE(std::abs(read.point.value - c.value), 1e-15 * std::abs(c.value));
    }
    // Real and imaginary parts are taken as written, to the bit.
    EXPECT_EQ(firstPoint("# MHZ S RI\n1 0.1 -0.7\n").point.value, Z(0.1, -0.7));
}

TEST(TouchstoneSweep, EitherPortOfATwoPortWithTheOtherTerminated) {
    // N11, N21, N12, N22 in the file's order.
    const Z z11(60, 5), z21(20, -3), z12(20, -3), z22(30, 8);
    const char* zText =
        "[Version] 2.0\n# GHZ Z RI\n[Number of Ports] 2\n[Two-Port Data Order] 21_12\n"
        "[Reference] 50 75\n[Network Data]\n1 60 5 20 -3 20 -3 30 8\n";
    const Read port1 = firstPoint(zText, 1);
    const Read port2 = firstPoint(zText, 2);
    // With port 2 closed by 75 ohms, V2 = -75 I2, so I2 = -z21 I1 / (z22 + 75). Putting that into
    // V1 gives this input impedance.
    EXPECT_LE(std::abs(port1.point.value - (z11 - z12 * z21 / (z22 + 75.0))), 1e-13);
    EXPECT_LE(std::abs(port2.point.value - (z22 - z21 * z12 / (z11 + 50.0))), 1e-13);
    EXPECT_EQ(port2.form.reference, 75.0);

    // The text below holds these times 50: 1.5 / 50 = 0.03 and -0.15 / 50 = -0.003.
    const Z y11(0.03, 0.001), y21(-0.01, 0.002), y12(-0.01, 0.002), y22(0.02, -0.003);
    const char* yText = "# GHZ Y RI R 50\n1 1.5 0.05 -0.5 0.1 -0.5 0.1 1 -0.15\n";
    const Read y1 = firstPoint(yText, 1, "amp.s2p");
    const Read y2 = firstPoint(yText, 2, "amp.s2p");
    // The same reduction in admittances, where the 50 ohm load adds 1/50 siemens to the other
    // port's own term.
    EXPECT_LE(std::abs(y1.point.value - (y11 - y12 * y21 / (y22 + 1.0 / 50.0))), 1e-15);
    EXPECT_LE(std::abs(y2.point.value - (y22 - y21 * y12 / (y11 + 1.0 / 50.0))), 1e-15);

    // S at a port with the other terminated in its own reference is that port's S.
    const char* sText = "# GHZ S MA R 50\n1 0.5 -10 4 170 0.01 20 0.4 -30\n";
    // A matched load reflects nothing back, so the transfer terms 4 and 0.01 drop out.
    EXPECT_LE(std::abs(firstPoint(sText, 1, "amp.s2p").point.value - polar(0.5, -10)), 1e-16);
    EXPECT_LE(std::abs(firstPoint(sText, 2, "amp.s2p").point.value - polar(0.4, -30)), 1e-16);
}

TEST(TouchstoneSweep, TheNotationOfTheFilesOwnPair) {
    struct Case {
        const char* text;
        Notation notation;
    };
    // S at 50 ohms keeps a reflection notation, in decibels only for DB. S at 75 ohms is shown as
    // resistance and reactance instead.
    const Case cases[] = {
        {"# MHZ S DB R 50\n1 -6 0\n", Notation::S11Decibel},
        {"# MHZ S MA R 50\n1 0.5 0\n", Notation::S11Magnitude},
        {"# MHZ S RI R 50\n1 0.5 0\n", Notation::S11Magnitude},
        {"# MHZ S MA R 75\n1 0.5 0\n", Notation::ResistanceReactance},
        {"# MHZ Z RI R 50\n1 1 0\n", Notation::ResistanceReactance},
        {"# MHZ Y RI R 50\n1 1 0\n", Notation::ConductanceSusceptance},
    };
    for (const Case& c : cases) {
        MemoryLines lines(c.text);
        TouchstoneReader reader(lines, "in.s1p");
        TouchstoneRecord record;
        ASSERT_EQ(reader.next(record), ReadStatus::Accepted);
        EXPECT_EQ(touchstoneNotation(reader.header()), c.notation) << c.text;
    }
}

}  // namespace
}  // namespace kelmora
