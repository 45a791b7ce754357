#pragma once

#include <cstddef>
#include <optional>
#include <vector>

namespace korvane::zephran3 {

/// Far more than any plot or table needs; it keeps a mistyped number from filling the memory.
inline constexpr std::size_t kMostCurvePoints = 100'000;

/// Whether a computed number is beyond a typed limit. They are compared as the user sees them, so
/// 0.9 is not beyond a limit of 0.9.
inline bool IsBeyond(double value, float limit) {
  return static_cast<float>(value) > limit;
}

/// The strains of a curve of about `points` (at least 1) points. The first is maximum / points, and
/// each step is 0.0001 shorter than that, so the last falls just short of the maximum.
/// None when that leaves no step, or more than kMostCurvePoints.
std::optional<std::vector<double>> StrainSteps(float maximum, float points);

}  // namespace korvane::zephran3
