// A value pair written in one of the ten notations, read into the precise engine: the form
// and the complex value it describes, in double precision and without clean-ups.
#pragma once

#include "convert/notations.hpp"
#include "precise/one_port.hpp"

namespace kelmora {

// A value and the form it is held in.
struct FormedValue {
    SweepForm form;
    Complex value;
};

// m e^{j a} for a magnitude m and an angle a in degrees: (m cos a, m sin a). A negative
// magnitude is the magnitude -m at the opposite angle, as the reflection notations take it.
Complex polarDegrees(double magnitude, double degrees);

// The value of the pair (value1, value2) in notation `code` at `frequencyHz`; codes 1, 2
// and 9 against 50 ohms, code 10 against `otherReference`:
//   1 S11 dB/deg, 2 S11 magnitude/deg, 9 VSWR/deg: the reflection against 50 ohms, with the
//     magnitude 10^(dB/20), as given, or (VSWR - 1)/(VSWR + 1);
//   3 |Z| ohms/deg and 5 R/X ohms: the impedance; 8 Rs ohms/Ls nH: Rs + j w Ls;
//   4 |Y| mS/deg and 6 G/B mS: the admittance; 7 Rp ohms/Cp pF: 1/Rp + j w Cp;
//   10 the reflection against otherReference.
// A code outside 1..10 is taken as R/X, as the conversions take it.
FormedValue valueOfNotation(Notation notation, double value1, double value2, double frequencyHz,
                            double otherReference);

}  // namespace kelmora
