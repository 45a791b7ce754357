#pragma once

#include <span>

#include "telvo3/statistics.h"

namespace korvane::telvo3 {

/// Averages the K1, the K2 and the K3 axes of the tensors separately, by their orientation tensors,
/// so the three means need not be perpendicular. Each region is a circle of the scatter angle,
/// whose cosine is the largest eigenvalue: from 0 to 70.53 degrees. There are no principal values.
StatisticsResultTable ComputeEllwoodWhitneyStatistics(std::span<const Matrix3> tensors);

}  // namespace korvane::telvo3
