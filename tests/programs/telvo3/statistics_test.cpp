/*
 * Checks three ways of drawing confidence regions about the principal axes of a site's mean
 * tensor. Sites are simulated about a known tensor, and the regions are held against limits that
 * can be worked by hand, against the share of them that cover the true axis, or against the
 * functions in `reference`, which reach eigenvalues and axes by another road. The random source
 * goes by reference and advances with every draw, so the order of the calls decides which errors a
 * site gets.
 */
#include "telvo3/statistics.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "support/specimens.h"
#include "telvo3/bootstrap.h"
#include "telvo3/dravost.h"
#include "telvo3/ellwood_whitney.h"

namespace korvane::telvo3 {
namespace {

using Tensors = std::vector<Matrix3>;

// The two axes lie in one vertical plane at opposite azimuths, and 25 + 65 = 90, so they are
// perpendicular. The outline test builds its frame on that too.
constexpr Direction kK1{40, 25};
constexpr Direction kK3{220, 65};

Matrix3 Oblique(const Vector3& principal_values) {
  return MatrixOf(test::Specimen("", principal_values, kK1, kK3).tensor);
}

/// Specimens scattered about a tensor, and rounded as a file would hold them. The errors are the
/// same in every frame; with `coupling`, two components share some of theirs.
Tensors Site(const Matrix3& truth, int count, double sigma, GaussRandom& random,
             double coupling = 0) {
  Tensors tensors;
  for (int n = 0; n < count; ++n) {
    Vector<6> error;
    // Diagonal errors need twice the variance of the off-diagonal ones, hence the root of 2: only
    // that ratio survives a rotation of the frame.
    for (std::size_t c = 0; c < 6; ++c) error[c] = random() * sigma * (c < 3 ? std::sqrt(2) : 1);
    error[4] += coupling * error[3];
    tensors.push_back(MatrixOf(ComponentsOf(truth + TensorMatrixVector(error))));
  }
  return tensors;
}

double AngleBetween(const Vector3& a, const Vector3& b) {
  return test::AngleBetweenAxes(DirectionOf(a), DirectionOf(b));
}

/// Below 1 inside the region's cone, 1 on it.
double ReachOf(const AxisRegion& region, const Vector3& axis) {
  // Projects the axis on the plane that touches the sphere at the centre, where the cone becomes
  // an ellipse. An axis 10 degrees towards a semi-axis of 20 has the share tan 10 / tan 20 = 0.48.
  // Reversing the axis changes both products and leaves the share as it is.
  const auto share = [&](const SemiAxis& semi) {
    return Dot(axis, semi.towards) / Dot(axis, region.centre) / std::tan(Radians(semi.angle));
  };
  return std::hypot(share(region.major), share(region.minor));
}

/// A second way to the same numbers that shares no step with the program's: eigenvalues from the
/// characteristic cubic, and tilts by differentiating the eigenvectors numerically.
namespace reference {

Matrix3 Average(const Tensors& tensors) {
  Matrix3 sum;
  for (const Matrix3& tensor : tensors) sum += tensor;
  return sum / static_cast<double>(tensors.size());
}

// Eigenvalue `i` in descending order, for values that are not all equal. For the diagonal 3, 2, 1
// the mean is 2, p is 0.577 and the angle 90 degrees, so the cosines of 30, -90 and -210 degrees
// give 3, 2 and 1. The clamp keeps rounding from pushing the argument of acos past 1 where two
// values coincide.
double Value(const Matrix3& tensor, int i) {
  const double mean = tensor.Trace() / 3;
  const Matrix3 b = tensor - Matrix3::Identity() * mean;
  const double p = std::sqrt(MatMultiply(b, b).Trace() / 6);
  const double determinant = Dot(b.rows[0], Cross(b.rows[1], b.rows[2]));
  const double angle = std::acos(std::clamp(determinant / (2 * p * p * p), -1.0, 1.0));
  return mean + 2 * p * std::cos((angle - 2 * std::numbers::pi * i) / 3);
}

// The rows of the shifted tensor are all perpendicular to the eigenvector, so the cross product of
// two of them points along it. Rows can be parallel or zero, as the first is for the diagonal 3,
// 2, 1 with `i` 0, so the longest product is taken. Its sign is arbitrary.
Vector3 Axis(const Matrix3& tensor, int i) {
  const auto [a, b, c] = (tensor - Matrix3::Identity() * Value(tensor, i)).rows;
  const std::array normals = {Cross(a, b), Cross(b, c), Cross(c, a)};
  const Vector3 normal = *std::ranges::max_element(normals, {}, Length<3>);
  return Scaled(normal, 1 / Length(normal));
}

/// The covariance of the unit vector of axis `i`: its two larger eigenvalues are the squared tilts.
Matrix3 AxisCovariance(const Tensors& tensors, int i) {
  constexpr double kStep = 1e-3;
  const Matrix3 mean = Average(tensors);
  const Vector3 axis = Axis(mean, i);
  Matrix3 sum;
  for (const Matrix3& tensor : tensors) {
    // Only a thousandth of the deviation is applied, so that the axis responds linearly; the
    // division by the step restores the scale.
    const Vector3 moved = Axis(mean + (tensor - mean) * kStep, i);
    const double along = Dot(moved, axis);
    Vector3 tilt;
    // Dividing by `along` undoes a reversed sign and leaves a tilt perpendicular to the axis.
    for (std::size_t c = 0; c < 3; ++c) tilt[c] = (moved[c] / along - axis[c]) / kStep;
    sum += OuterProduct(tilt);
  }
  return sum / static_cast<double>(tensors.size() - 1);
}

// An outer product is the same for an axis and its reverse, so axes can be averaged without
// choosing their signs first.
Matrix3 OrientationTensor(Tensors tensors, int i) {
  for (Matrix3& tensor : tensors) tensor = OuterProduct(Axis(tensor, i));
  return Average(tensors);
}

}  // namespace reference

TEST(StatisticsTest, AnglesAgreeWithAnIndependentCalculationFromTheWeakestAnisotropyUp) {
  // Hotelling's T squared for 2 dimensions and 10 specimens is 2 * 9 / 8 * 4.459 = 10.033, here
  // divided by the 10 specimens.
  constexpr double kTSquaredOverTen = 1.0033;  // from the table value F(2, 8) = 4.459
  constexpr double kTolerance = 0.01;
  GaussRandom random;
  for (const double degree : {1.001, 1.002, 1.005, 1.02, 1.2, 3.0}) {
    for (const double scatter : {0.002, 0.02, 0.1}) {
      const Matrix3 truth = Oblique({degree, 0.4 + 0.6 * degree, 1});
      // The scatter grows with the anisotropy, so the angles stay comparable while the weakest
      // degrees put the most strain on the precision.
      const Tensors site = Site(truth, 10, scatter * (degree - 1), random, 2);
      const StatisticsResultTable dravost = ComputeDravostStatistics(site);
      const StatisticsResultTable ellwood = ComputeEllwoodWhitneyStatistics(site);
      for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(testing::Message() << "P " << degree << ", " << scatter << ", K" << i + 1);
        const Matrix3 mean = reference::Average(site);
        const Matrix3 spread = reference::AxisCovariance(site, i) * kTSquaredOverTen;
        const auto semi_angle = [&](int n) {
          return Degrees(std::atan(std::sqrt(reference::Value(spread, n))));
        };
        const AxisRegion& region = dravost.axes[i];
        EXPECT_NEAR(dravost.principal_values[i], reference::Value(mean, i), 1e-9);
        EXPECT_LT(AngleBetween(region.centre, reference::Axis(mean, i)), kTolerance);
        EXPECT_NEAR(region.major.angle, semi_angle(0), kTolerance);
        EXPECT_NEAR(region.minor.angle, semi_angle(1), kTolerance);
        EXPECT_LT(AngleBetween(region.major.towards, reference::Axis(spread, 0)), 0.1);

        const Matrix3 orientation = reference::OrientationTensor(site, i);
        const AxisRegion& circle = ellwood.axes[i];
        EXPECT_LT(AngleBetween(circle.centre, reference::Axis(orientation, 0)), kTolerance);
        EXPECT_NEAR(circle.major.angle, Degrees(std::acos(reference::Value(orientation, 0))),
                    kTolerance);
      }
    }
  }
}

TEST(StatisticsTest, SmallBootstrapRegionsFollowTheStandardErrorTowardsEachAxis) {
  // The error that couples K1 with K3 outweighs their wider gap, so for both of them the longer
  // semi-axis is not the one towards their neighbour K2.
  const Matrix3 error = TensorMatrixVector(Vector<6>{0, 0, 0, 2e-5, 4e-5, 16e-5});
  const Matrix3 mean = Matrix3::Diagonal({1.001, 1.0005, 1});
  // Half the tensors lie on each side, so their average is `mean` and the standard error of a
  // component is its error over the root of 99.
  Tensors site(50, mean + error);
  site.resize(100, mean - error);
  GaussRandom random;
  const StatisticsResultTable results = ComputeBootstrapStatistics(site, random);

  // To first order axis i tilts towards j by their shared error over the gap between their values.
  // Before the root of 99, K1 gets 16e-5 / 0.001 = 0.16 towards K3 and 2e-5 / 0.0005 = 0.04
  // towards K2, so its major semi-axis points at K3.
  const auto expect_towards = [&](const SemiAxis& semi, std::size_t i, std::size_t j) {
    const double tilt = error(i, j) / std::sqrt(99) / std::abs(mean(i, i) - mean(j, j));
    // 500 data sets know a standard deviation to 3%.
    EXPECT_NEAR(semi.angle / Degrees(2.448 * tilt), 1, 0.1) << i << " towards " << j;
    EXPECT_NEAR(std::abs(semi.towards[j]), 1, 1e-9) << i << " towards " << j;
  };
  expect_towards(results.axes[0].major, 0, 2);
  expect_towards(results.axes[0].minor, 0, 1);
  expect_towards(results.axes[1].major, 1, 2);
  expect_towards(results.axes[1].minor, 1, 0);
  expect_towards(results.axes[2].major, 2, 0);
  expect_towards(results.axes[2].minor, 2, 1);
}

/// The share of the regions of many simulated sites that hold their true axis.
double Coverage(int sites, int count, double coupling, auto compute) {
  const Matrix3 truth = Oblique({1.005, 1.003, 1});
  GaussRandom random;
  int covered = 0;
  for (int n = 0; n < sites; ++n) {
    const StatisticsResultTable results = compute(Site(truth, count, 1e-4, random, coupling));
    // Each site adds three regions to the tally, which is why the share is taken of 3 * sites.
    for (int i = 0; i < 3; ++i) covered += ReachOf(results.axes[i], reference::Axis(truth, i)) < 1;
  }
  return covered / (3.0 * sites);
}

TEST(StatisticsTest, RegionsCoverTheTrueAxisAboutAsOftenAsTheyClaim) {
  EXPECT_NEAR(Coverage(2000, 5, 2, ComputeDravostStatistics), 0.95, 0.015);
  EXPECT_NEAR(Coverage(1000, 30, 2, ComputeDravostStatistics), 0.95, 0.015);
  GaussRandom random;
  const auto bootstrap = [&](const Tensors& site) {
    return ComputeBootstrapStatistics(site, random);
  };
  EXPECT_NEAR(Coverage(300, 30, 0, bootstrap), 0.95, 0.035);
}

Vector<6> AnglesOf(const StatisticsResultTable& results) {
  const auto& [k1, k2, k3] = results.axes;
  return {k1.major.angle, k1.minor.angle, k2.major.angle,
          k2.minor.angle, k3.major.angle, k3.minor.angle};
}

auto AreNear(const Vector<6>& angles) {
  return testing::Pointwise(testing::DoubleNear(1e-4), angles);
}

TEST(StatisticsTest, NoScatterGivesZeroAndEqualValuesGiveNinetyDegrees) {
  // The angles run major, minor for K1, K2 and K3. Two equal values leave their axes free within
  // one plane, which gives 90 and 0, while the third axis stays fixed. The second case comes close
  // to the largest float, about 3.4e38.
  const std::vector<std::pair<Vector3, Vector<6>>> cases = {
      {{1.1, 1, 0.9}, {0, 0, 0, 0, 0, 0}},
      {{3e38, 2e38, -3e38}, {0, 0, 0, 0, 0, 0}},
      {{1.05, 1.05, 0.9}, {90, 0, 90, 0, 0, 0}},
      {{1.2, 0.9, 0.9}, {0, 0, 90, 0, 90, 0}},
      {{1, 1, 1}, {90, 90, 90, 90, 90, 90}}};
  GaussRandom random;
  for (const auto& [values, angles] : cases) {
    const Tensors site(7, Oblique(values));
    EXPECT_THAT(AnglesOf(ComputeDravostStatistics(site)), AreNear(angles));
    EXPECT_THAT(AnglesOf(ComputeBootstrapStatistics(site, random)), AreNear(angles));
    // Identical tensors yield identical axes, even where the values are equal, so these circles
    // have no width.
    EXPECT_THAT(AnglesOf(ComputeEllwoodWhitneyStatistics(site)), AreNear({}));
  }
}

TEST(StatisticsTest, BootstrapCutsAGirdleAtNinetyDegreesAndStillConfinesItsPole) {
  GaussRandom random;
  Tensors site = Site(Matrix3{}, 20, 0.01, random);
  // Moves the average onto the wanted tensor without touching the scatter. K1 and K2 are then
  // 0.0001 apart, far less than the errors, while K3 is 0.15 away.
  const Matrix3 shift = Oblique({1.0501, 1.05, 0.9}) - reference::Average(site);
  for (Matrix3& tensor : site) tensor += shift;
  const auto [k1, k2, k3] = ComputeBootstrapStatistics(site, random).axes;
  EXPECT_EQ(k1.major.angle, 90);
  EXPECT_EQ(k2.major.angle, 90);
  EXPECT_LT(std::max({k1.minor.angle, k2.minor.angle, k3.major.angle}), 5);
  EXPECT_LT(AngleBetween(k3.centre, UnitVector(kK3)), 0.01);
}

TEST(StatisticsTest, OutlineLiesOnTheConeInEvenStepsUpToNinetyDegrees) {
  const Vector3 centre = UnitVector(kK1);
  const Vector3 towards = UnitVector(kK3);
  for (const auto& [major, minor] : {std::pair(20, 5), {89, 1}, {90, 10}}) {
    const AxisRegion region{centre, {towards, 1.0 * major}, {Cross(centre, towards), 1.0 * minor}};
    const std::vector<Vector3> outline = ConfidenceOutline(region, 180);
    EXPECT_EQ(outline.front(), outline.back());
    EXPECT_NEAR(AngleBetween(outline[0], centre), major, 1e-6);
    for (std::size_t i = 1; i < outline.size(); ++i) {
      // 180 steps around 360 degrees allow 2 degrees each, which a cone of 90 degrees reaches
      // along its great circle.
      EXPECT_LT(AngleBetween(outline[i - 1], outline[i]), 2.001);
      if (i % 90 == 0) continue;  // at 90 degrees the tips are at infinity on the cone
      EXPECT_NEAR(ReachOf(region, outline[i]), 1, 1e-6) << major << ", point " << i;
    }
  }
}

}  // namespace
}  // namespace korvane::telvo3
