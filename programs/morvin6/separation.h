#pragma once

#include <optional>

#include "morvin6/curve_file.h"

/// Splitting a susceptibility into a paramagnetic part that follows the Curie law and the rest.
namespace korvane::morvin6 {

/// The susceptibility at 20 degrees and its parts, with their standard errors.
struct Components {
  float total = 0;
  float ferro = 0;
  float ferro_error = 0;
  float para = 0;
  float para_error = 0;
};

struct Separation {
  Interval interval;
  Components constant;  ///< with a ferromagnetic part that does not depend on temperature
  Components sloped;    ///< with one that is a straight line in temperature

  /// The paramagnetic part of the constant model.
  double ParaAt(double temperature) const;
};

/// None for fewer than three readings, or when they have one temperature.
std::optional<Components> FitFerroConst(const Curve& readings);

/// None for fewer than four readings or three distinct temperatures.
std::optional<Components> FitFerroSloped(const Curve& readings);

/// Fits both models to the readings in the interval, out of the heating branch and the one point
/// after it. None unless both fits exist.
std::optional<Separation> FitBothModels(const Curve& corrected, Interval interval);

/// Sets the parameters and the ferromagnetic columns; without a factor the bulk one stays as it is.
void StoreSeparation(CurveFile& file, const Separation& separation,
                     std::optional<float> bulk_factor);

Separation StoredSeparation(const CurveFile& file);

}  // namespace korvane::morvin6
