#pragma once

#include <cstddef>
#include <span>
#include <vector>

/// Temperatures are in degrees Celsius and susceptibilities in units of 1E-6 throughout.
namespace korvane::morvin6 {

struct Reading {
  float temperature = 0;
  float value = 0;
};

/// In the order of measurement.
using Curve = std::vector<Reading>;

/// Both ends belong to it.
struct Interval {
  float lower = 0;
  float upper = 0;

  bool Holds(float number) const { return lower <= number && number <= upper; }
  bool operator==(const Interval&) const = default;
};

/// The turning point is the last of the heating branch.
struct Branches {
  Curve heating;
  Curve cooling;
};

/// The index of the first reading at the highest temperature; 0 for an empty curve.
std::size_t TurningPoint(std::span<const Reading> curve);

/// The curve must not be empty.
Branches SplitAtTurningPoint(const Curve& curve);

Curve ReadingsWithin(std::span<const Reading> curve, Interval temperatures);

/// The curve must not be empty.
float LargestValue(const Curve& curve);

/// The value on the straight line through two readings of different temperatures.
float Interpolate(Reading from, Reading to, float temperature);

/// The curve with each value replaced by what `value_of` gives for its reading.
Curve Mapped(Curve curve, const auto& value_of) {
  for (Reading& reading : curve) reading.value = static_cast<float>(value_of(reading));
  return curve;
}

}  // namespace korvane::morvin6
