#pragma once

#include <cstddef>
#include <random>
#include <span>

#include "telvo3/statistics.h"

namespace korvane::telvo3 {

/// The program refuses to bootstrap a larger selection.
inline constexpr std::size_t kMostBootstrapSpecimens = 100;

/// Standard normal deviates. Every new source gives the same ones, on every machine: the standard
/// fixes the numbers of its engines, though not those of its distributions.
class GaussRandom {
 public:
  double operator()();

 private:
  /// From -1 up to, but not including, 1.
  double Uniform();

  std::mt19937 engine_;
};

/// The principal values and axes of the mean tensor, each axis with a 95% confidence region after
/// Constable & Tauxe. It comes from 500 synthetic data sets, whose components in the principal
/// frame are independent and normal, so its semi-axes point to the two other principal axes.
///
/// The measured scatter is taken for the true one, which makes the regions of a small selection
/// too narrow. A region that would be wider than the hemisphere ends at 90 degrees.
StatisticsResultTable ComputeBootstrapStatistics(std::span<const Matrix3> tensors,
                                                 GaussRandom& random);

}  // namespace korvane::telvo3
