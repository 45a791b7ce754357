#pragma once

#include <optional>

#include "morvin6/curve.h"

namespace korvane::morvin6 {

/// Cooling less heating, in per cent of the curve's first value.
struct Alteration {
  float at_cold_end = 0;
  float largest = 0;      ///< in magnitude, with its sign
  float temperature = 0;  ///< the lowest at which it is largest
};

/// Compares the branches at the whole degrees that both pass through, 1000 at most. None when there
/// is no such degree, or the first value is 0. The curve must not be empty.
std::optional<Alteration> AlterationIndex(const Curve& corrected);

}  // namespace korvane::morvin6
