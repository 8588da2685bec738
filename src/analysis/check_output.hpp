// The results of checks written one line each: PASS or FAIL, the expression, and the worst
// value with its frequency (or why the band could not be checked).
#pragma once

#include <cstddef>
#include <span>
#include <string>

#include "analysis/check_evaluation.hpp"
#include "analysis/checks.hpp"

namespace kelmora {

// "PASS  vswr<=2@14M:14.35M  worst 1.8312 at 14.35 MHz" or "FAIL  ...  worst 2.41 at 14 MHz";
// a band outside the sweep: "FAIL  EXPR  band 14 MHz to 14.35 MHz is outside the sweep (1 MHz
// to 10 MHz)". The expression is padded to `expressionWidth` characters; the worst value has
// six significant digits, more when six would round it to the other side of the limit, and
// the figure's unit. No line end.
std::string checkLine(const Check& check, const CheckResult& result, size_t expressionWidth = 0);

// What checkLine says after the expression: "worst 1.8312 at 14.35 MHz", or why the band
// could not be checked.
std::string checkDetail(const Check& check, const CheckResult& result);

// One checkLine per check, '\n' after each, the expressions padded to the longest.
std::string checkLines(std::span<const Check> checks, std::span<const CheckResult> results);

// True when every result passed (and for no results).
bool allChecksPass(std::span<const CheckResult> results);

}  // namespace kelmora
