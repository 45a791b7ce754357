/*
 * Finds confidence regions for the axes of the mean tensor by simulation. The scatter of the
 * measured tensors gives a standard deviation for each component, from which normal deviates build
 * many synthetic means. The principal axes of each are found anew, and their spread about the
 * measured axes gives the semi-angles.
 */
#include "telvo3/bootstrap.h"

#include <cmath>
#include <vector>

#include "anisotropy/eigen.h"

namespace korvane::telvo3 {
namespace {

constexpr int kDataSets = 500;
constexpr double kChiSquare95 = 5.9914646;  // with two degrees of freedom: -2 ln 0.05

// Needs at least two deviations, as the sum is divided by their count less one.
Vector<6> StandardDeviations(std::span<const Matrix3> deviations) {
  Vector<6> sums{};
  for (const Matrix3& deviation : deviations) {
    const Vector<6> components = TensorMatrixVector(deviation);
    for (std::size_t c = 0; c < sums.size(); ++c) sums[c] += components[c] * components[c];
  }
  for (double& sum : sums) sum = std::sqrt(sum / static_cast<double>(deviations.size() - 1));
  return sums;
}

/// The principal axes of the mean of each synthetic data set, in the frame of the measured mean.
std::vector<Matrix3> BootstrapPrincipalDirections(const MeanTensor& mean, GaussRandom& random) {
  const std::size_t count = mean.deviations.size();
  const Vector<6> sigma = StandardDeviations(mean.deviations);
  std::vector<Matrix3> directions(kDataSets);
  for (Matrix3& vectors : directions) {
    Vector<6> sum{};
    for (std::size_t specimen = 0; specimen < count; ++specimen) {
      // The sum of `count` deviates, divided by `count` below, scatters by sigma / sqrt(count):
      // for 25 specimens, by a fifth of sigma.
      for (std::size_t c = 0; c < sum.size(); ++c) sum[c] += random() * sigma[c];
    }
    const Matrix3 error = TensorMatrixVector(sum) / static_cast<double>(count);
    // Without the error this matrix is diagonal and its axes are the unit vectors. SemiAngle
    // relies on that frame when it reads column i as the disturbed axis i.
    vectors = JacobiEigen(Matrix3::Diagonal(mean.axes.values) + error).vectors;
  }
  return directions;
}

/// How far the 95% region of axis `i` reaches towards axis `j`.
double SemiAngle(std::span<const Matrix3> directions, std::size_t i, std::size_t j) {
  double along = 0;
  double across_squared = 0;
  for (const Matrix3& vectors : directions) {
    // An eigenvector may come out with either sign. The absolute value here and the square below
    // keep opposite ones from cancelling.
    along += std::abs(vectors(i, i)) / kDataSets;
    across_squared += vectors(j, i) * vectors(j, i) / kDataSets;
  }
  const double reach = std::sqrt(kChiSquare95 * across_squared);
  // With a mean `along` of 0.99 and a mean square across of 0.01, the reach is 0.245 and the angle
  // about 14.3 degrees. The comparison also keeps the argument of the arcsine below 1.
  return reach < along ? Degrees(std::asin(reach / along)) : kUnconfined;
}

}  // namespace

// The polar method.
double GaussRandom::operator()() {
  for (;;) {
    const double u = Uniform();
    const double v = Uniform();
    const double s = u * u + v * v;
    // Points outside the unit circle are drawn again, and so is s = 0, whose logarithm is not
    // finite.
    if (s > 0 && s < 1) return u * std::sqrt(-2 * std::log(s) / s);
  }
}

double GaussRandom::Uniform() {
  // The engine yields whole numbers from 0 to 2^32 - 1: 0 becomes -1 and 2^31 becomes 0.
  return static_cast<double>(engine_()) * 0x1p-31 - 1;
}

StatisticsResultTable ComputeBootstrapStatistics(std::span<const Matrix3> tensors,
                                                 GaussRandom& random) {
  const MeanTensor mean(tensors);
  const std::vector<Matrix3> directions = BootstrapPrincipalDirections(mean, random);
  StatisticsResultTable results{.principal_values = mean.axes.values};
  for (std::size_t i = 0; i < 3; ++i) {
    // Axes with equal principal values have no definite directions in their common plane, so the
    // simulated spread between them is not used.
    const auto towards = [&](std::size_t other) {
      return SemiAxis{mean.axes.vectors.Column(other), mean.HasEqualValues(i, other)
                                                           ? kUnconfined
                                                           : SemiAngle(directions, i, other)};
    };
    const auto [j, k] = OtherAxes(i);
    results.axes[i] = AxisRegion::About(mean.axes.vectors.Column(i), towards(j), towards(k));
  }
  return results;
}

}  // namespace korvane::telvo3
