// The values of the corrections as the command line gives them: a delay with its unit, a
// line's length with its unit and its parameters, a fixture's file, and the velocity factor.
// Each reader returns "" or the problem, which the option's message gives after the option
// and its value.
#pragma once

#include <string>
#include <string_view>

#include "precise/corrections.hpp"

namespace kelmora {

// --delay=T: seconds when bare, or with s, ms, us, ns or ps; negative adds a line.
std::string readDelayValue(std::string_view text, Correction& correction);

// --line=LENGTH[,vf=V][,z0=Z][,loss=DB@F]: metres when bare, or with m, cm, mm, in or ft, not
// negative; V in (0, 1]; Z ohms above 0; DB decibels (dB optional) at the frequency F above 0.
// `velocityGiven` says whether vf= was given.
std::string readLineValue(std::string_view text, Correction& correction, bool& velocityGiven);

// --deembed=FIXTURE[,reverse]: the fixture's file name, and whether its port 2 faces the
// analyser.
std::string readDeembedValue(std::string_view text, std::string& fixtureName, bool& reverse);

// A velocity factor in (0, 1].
std::string readVelocityFactor(std::string_view text, double& velocityFactor);

}  // namespace kelmora
