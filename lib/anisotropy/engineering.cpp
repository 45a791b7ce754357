#include "anisotropy/engineering.h"

#include <cmath>
#include <cstdlib>

#include "text/numbers.h"
#include "text/strings.h"

namespace korvane {

std::string FormatEngineering(double value, int digits) {
  if (!std::isfinite(value)) return AlignRight(NumberText(value), digits + 6);

  // Working on decimal digits, not on scaled numbers, so that no rounding error can lengthen them.
  DecimalDigits decimal = SevenDigits(value);
  decimal.RoundTo(digits);
  const int shift = (decimal.exponent % 3 + 3) % 3;
  const int exponent = decimal.exponent - shift;

  std::string mantissa = decimal.digits.substr(0, digits);
  if (shift < digits) {
    mantissa.insert(shift + 1, ".");
  } else {
    mantissa += '0';  // takes the place of the point
  }
  return (value < 0 ? "-" : " ") + mantissa + (exponent < 0 ? "E-" : "E+") +
         (std::abs(exponent) < 10 ? "0" : "") + std::to_string(std::abs(exponent));
}

}  // namespace korvane
