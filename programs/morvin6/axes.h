#pragma once

#include <optional>
#include <span>
#include <vector>

#include "morvin6/curve.h"

namespace korvane::morvin6 {

struct TemperatureAxis {
  std::vector<int> ticks;  ///< the axis starts at the first
  int end = 0;
  Interval drawn;  ///< readings outside it are left out
};

/// Runs between the hundreds nearest to the ends of the range, within -200 and 800.
TemperatureAxis TemperatureAxisFor(Interval range);

/// Its numbers are in the unit shown: susceptibilities times `scale`.
struct SusceptibilityAxis {
  double bottom = 0;
  double top = 0;  ///< a fifth above the highest label, to leave room for the captions
  std::vector<double> labels;
  double scale = 1;  ///< 0.001 when the labels would exceed 9999

  bool IsInThousands() const { return scale != 1; }
};

/// Labelled at both ends and at the values between.
SusceptibilityAxis LabelledAxis(double bottom, std::vector<double> between, double top);

/// Encloses the values in multiples of the power of ten that their spread reaches.
SusceptibilityAxis AutomaticAxis(Interval values);

/// Encloses the values in whole numbers, as suits the nearly flat curve of a free furnace.
SusceptibilityAxis WholeNumberAxis(Interval values);

/// The lowest and highest value at these temperatures; none when no reading lies there.
std::optional<Interval> ValueRange(std::span<const Branches> curves, Interval temperatures);

}  // namespace korvane::morvin6
