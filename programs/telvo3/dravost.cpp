#include "telvo3/dravost.h"

#include <algorithm>
#include <cmath>

#include "anisotropy/eigen.h"

namespace korvane::telvo3 {
namespace {

/// Hotelling's T squared over N, which scales the covariance of N samples of a two-dimensional
/// quantity to the 95% region of their mean.
double ConfidenceFactor(double n) {
  return 2 * (n - 1) * FQuantile95(n - 2) / (n * (n - 2));
}

/// The covariance of the tilts of axis `i` towards the two other axes. To first order a deviation d
/// tilts it towards axis j by d(i, j) / (Ki - Kj). A tilt between equal values is left at 0.
Matrix<2> TiltCovariance(const MeanTensor& mean, std::size_t i) {
  const auto [j, k] = OtherAxes(i);
  const auto leverage = [&](std::size_t other) {
    return mean.HasEqualValues(i, other) ? 0 : 1 / (mean.axes.values[i] - mean.axes.values[other]);
  };
  const double towards_j = leverage(j);
  const double towards_k = leverage(k);
  Matrix<2> sum;
  for (const Matrix3& deviation : mean.deviations) {
    sum += OuterProduct<2>({deviation(i, j) * towards_j, deviation(i, k) * towards_k});
  }
  return sum / static_cast<double>(mean.deviations.size() - 1);
}

double SemiAngle(double squared_tangent) {
  return Degrees(std::atan(std::sqrt(std::max(squared_tangent, 0.0))));
}

AxisRegion RegionOfAxis(const MeanTensor& mean, std::size_t i) {
  const std::array<std::size_t, 2> others = OtherAxes(i);
  const Matrix3& vectors = mean.axes.vectors;
  const Matrix<2> spread =
      TiltCovariance(mean, i) * ConfidenceFactor(static_cast<double>(mean.deviations.size()));

  if (mean.HasEqualValues(i, others[0]) || mean.HasEqualValues(i, others[1])) {
    const auto along_other = [&](std::size_t n) {
      return SemiAxis{vectors.Column(others[n]),
                      mean.HasEqualValues(i, others[n]) ? kUnconfined : SemiAngle(spread(n, n))};
    };
    return AxisRegion::About(vectors.Column(i), along_other(0), along_other(1));
  }

  const EigenSystem<2> ellipse = JacobiEigen(spread);
  const auto semi_axis = [&](std::size_t n) {
    Vector3 towards{};
    towards[others[0]] = ellipse.vectors(0, n);
    towards[others[1]] = ellipse.vectors(1, n);
    return SemiAxis{MatVecMultiply(vectors, towards), SemiAngle(ellipse.values[n])};
  };
  return {vectors.Column(i), semi_axis(0), semi_axis(1)};
}

}  // namespace

// With two degrees of freedom in the numerator the distribution inverts in closed form.
double FQuantile95(double n) {
  return n / 2 * std::expm1(-2 * std::log(0.05) / n);
}

StatisticsResultTable ComputeDravostStatistics(std::span<const Matrix3> tensors) {
  const MeanTensor mean(tensors);
  return {mean.axes.values, {RegionOfAxis(mean, 0), RegionOfAxis(mean, 1), RegionOfAxis(mean, 2)}};
}

}  // namespace korvane::telvo3
