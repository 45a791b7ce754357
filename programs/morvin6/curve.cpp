/*
 * Splits curves at their hottest reading and picks or interpolates readings.
 */
#include "morvin6/curve.h"

#include <algorithm>
#include <iterator>

namespace korvane::morvin6 {

std::size_t TurningPoint(std::span<const Reading> curve) {
  // The first of equal maxima wins: in 20, 700, 700, 30 the index is 1, and the second 700 opens
  // the cooling branch.
  return std::ranges::max_element(curve, {}, &Reading::temperature) - curve.begin();
}

Branches SplitAtTurningPoint(const Curve& curve) {
  const auto cooling = curve.begin() + TurningPoint(curve) + 1;
  return {{curve.begin(), cooling}, {cooling, curve.end()}};
}

Curve ReadingsWithin(std::span<const Reading> curve, Interval temperatures) {
  Curve within;
  std::ranges::copy_if(curve, std::back_inserter(within),
                       [&](Reading reading) { return temperatures.Holds(reading.temperature); });
  return within;
}

float LargestValue(const Curve& curve) {
  return std::ranges::max(curve, {}, &Reading::value).value;
}

// Between 100 degrees with 10 and 200 degrees with 20, 150 degrees gives 15. Temperatures outside
// the pair extrapolate.
float Interpolate(Reading from, Reading to, float temperature) {
  return from.value + (to.value - from.value) * (temperature - from.temperature) /
                          (to.temperature - from.temperature);
}

}  // namespace korvane::morvin6
