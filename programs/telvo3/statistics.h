#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <vector>

#include "anisotropy/tensor.h"

/// What the three methods of averaging principal directions have in common.
namespace korvane::telvo3 {

/// Numbered as the main menu hands them over, and as the extensions of their reports.
enum class Method { Dravost = 1, EllwoodWhitney, Bootstrap };

/// Every method needs at least this many specimens.
inline constexpr std::size_t kFewestSpecimens = 5;

/// The semi-angle in a direction in which the data do not confine an axis, in degrees.
inline constexpr double kUnconfined = 90;

struct SemiAxis {
  Vector3 towards{};  ///< a unit vector at right angles to the region's centre
  double angle = 0;   ///< in degrees, from 0 to 90
};

/// An elliptical cone about a mean axis.
struct AxisRegion {
  Vector3 centre{};  ///< a unit vector in the lower hemisphere
  SemiAxis major;
  SemiAxis minor;

  /// From two perpendicular semi-axes in either order.
  static AxisRegion About(const Vector3& centre, const SemiAxis& one, const SemiAxis& other);
};

struct StatisticsResultTable {
  Vector3 principal_values{};      ///< of the mean tensor, where the method forms one
  std::array<AxisRegion, 3> axes;  ///< K1, K2 and K3
};

/// Once round the edge of a region in `steps` steps: unit vectors, the last one repeating the
/// first.
std::vector<Vector3> ConfidenceOutline(const AxisRegion& region, int steps);

/// The mean of some tensors, and how each of them departs from it.
struct MeanTensor {
  explicit MeanTensor(std::span<const Matrix3> tensors);

  /// Whether two principal values are equal as far as stored tensors can tell, so that any pair of
  /// axes in their plane would serve.
  bool HasEqualValues(std::size_t i, std::size_t j) const;

  PrincipalAxes axes;
  std::vector<Matrix3> deviations;  ///< in the frame of `axes`
};

/// The two principal axes beside axis `i`.
constexpr std::array<std::size_t, 2> OtherAxes(std::size_t i) {
  return {(i + 1) % 3, (i + 2) % 3};
}

}  // namespace korvane::telvo3
