#pragma once

#include <string>

namespace korvane {

/// A number with `digits` (at least 2) significant digits and an exponent that is a multiple of 3:
/// " 12.35E+03", "-123.E-06". Halves round up. The text is always `digits` + 6 characters wide,
/// for exponents below 100; a value that is not finite is spelled out in that width.
std::string FormatEngineering(double value, int digits);

}  // namespace korvane
