#include "telvo3/statistics.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace korvane::telvo3 {

AxisRegion AxisRegion::About(const Vector3& centre, const SemiAxis& one, const SemiAxis& other) {
  return one.angle >= other.angle ? AxisRegion{centre, one, other} : AxisRegion{centre, other, one};
}

// Seen along its axis, the curve in which an elliptical cone meets the unit sphere is an ellipse
// with the sines of the semi-angles for semi-axes. Unlike the cone's plane section, that ellipse
// stays finite and evenly paced up to 90 degrees.
std::vector<Vector3> ConfidenceOutline(const AxisRegion& region, int steps) {
  const Matrix3 frame =
      Matrix3::FromColumns({region.major.towards, region.minor.towards, region.centre});
  const double major = Radians(region.major.angle);
  const double minor = Radians(region.minor.angle);
  std::vector<Vector3> outline;
  outline.reserve(steps + 1);
  for (int step = 0; step <= steps; ++step) {
    const double turn = Radians(360.0 * (step % steps) / steps);
    const double c = std::cos(turn);
    const double s = std::sin(turn);
    const double height = std::hypot(c * std::cos(major), s * std::cos(minor));
    outline.push_back(MatVecMultiply(frame, {c * std::sin(major), s * std::sin(minor), height}));
  }
  return outline;
}

// Normed components lie near 1 and differ by as little as 1e-4, so every method sums its products
// from these deviations: a plain sum of squares would cancel to noise, or below zero.
MeanTensor::MeanTensor(std::span<const Matrix3> tensors) {
  const Matrix3 mean = MeanOf(tensors);
  axes = PrincipalAxesOf(mean);
  const Matrix3 to_principal_frame = axes.vectors.Transposed();
  deviations.reserve(tensors.size());
  for (const Matrix3& tensor : tensors) {
    deviations.push_back(TransformTensor(to_principal_frame, tensor - mean));
  }
}

// Rounding the components to single precision alone parts two equal values by up to this much.
bool MeanTensor::HasEqualValues(std::size_t i, std::size_t j) const {
  constexpr double kResolution = 2 * std::numeric_limits<float>::epsilon();
  const double size = std::max(std::abs(axes.values[0]), std::abs(axes.values[2]));
  return std::abs(axes.values[i] - axes.values[j]) <= kResolution * size;
}

}  // namespace korvane::telvo3
