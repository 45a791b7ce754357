#pragma once

#include <span>

#include "telvo3/statistics.h"

namespace korvane::telvo3 {

/// The upper 5% point of the F distribution with 2 and `n` degrees of freedom; n is at least 1.
double FQuantile95(double n);

/// The principal values and axes of the mean tensor, each axis with its 95% confidence region from
/// the covariance of the tensors. The theory is linear, so a wide region is only a rough guide.
StatisticsResultTable ComputeDravostStatistics(std::span<const Matrix3> tensors);

}  // namespace korvane::telvo3
