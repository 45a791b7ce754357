/*
 * Checks the calculations behind the strain models directly, without screen or files. It goes from
 * the demagnetising factor of one grain and the spacing of strain points to whole curves of
 * deforming grains and to fabrics of rotating ones, and ends with the scale of the graph. Expected
 * values are known limits, closed formulas or one model checked against another, so a change in a
 * shared function can fail several tests.
 */
#include <gmock/gmock.h>

#include <cmath>

#include "zephran3/deforming_grain.h"
#include "zephran3/plots.h"
#include "zephran3/rotating_grains.h"
#include "zephran3/spheroid.h"
#include "zephran3/strain_steps.h"

namespace korvane::zephran3 {
namespace {

using enum GrainShape;
using enum Strain;
using testing::DoubleNear;
using testing::Pointwise;

// The function gives how far the factor along the axis falls below the sphere's 1/3, hence the
// subtraction. Logarithms of the axis ratio run from a disc, factor 1, to a needle, factor 0, and
// huge values must not end in NaN.
TEST(Spheroid, MeetsTheDemagnetisingFactorsFromDiscToNeedle) {
  const std::pair<double, double> factors[] = {{-1e30, 1},   {std::log(0.5), 0.527200},
                                               {0, 1.0 / 3}, {std::log(2), 0.173564},
                                               {30, 0},      {1e30, 0}};
  for (const auto& [log_ratio, factor] : factors) {
    EXPECT_NEAR(1.0 / 3 - DemagnetisingDeficit(log_ratio), factor, 1e-6) << log_ratio;
  }
  // For ratio 2 the factors are 0.173564 along the axis and (1 - 0.173564) / 2 = 0.413218 across
  // it, so susceptibility 1 gives 1.413218 / 1.173564 = 1.2042.
  EXPECT_NEAR(GrainAnisotropyDegree(std::log(2), 1), 1.2042, 1e-4);
  EXPECT_NEAR(GrainAnisotropyDegree(std::log(0.5), 1), 1.2352, 1e-4);
}

TEST(Spheroid, IsPreciseNearTheSphereAndHasNoStepWhereTheSeriesEnds) {
  for (const double sign : {-1, 1}) {
    // The deficit rises by 4/15 per unit of the logarithm here. Dividing by 1e-12 exposes digits
    // lost by subtracting nearly equal numbers.
    EXPECT_NEAR(DemagnetisingDeficit(sign * 1e-12) / (sign * 1e-12), 4.0 / 15, 1e-10);
    // Compares both sides of 0.05, between which the true value changes by only about 3e-15.
    EXPECT_NEAR(DemagnetisingDeficit(sign * (0.05 - 1e-14)), DemagnetisingDeficit(sign * 0.05),
                1e-13);
  }
}

TEST(StrainSteps, FallJustShortOfTheMaximumOrAreRefused) {
  // Stands in for a refusal, so that an unexpected one fails the comparison instead of throwing.
  const std::vector<double> none;
  // The first strain is 1 / 4 and the later steps are 0.0001 shorter, 0.2499, which ends at
  // 0.9997.
  EXPECT_THAT(StrainSteps(1, 4).value_or(none),
              Pointwise(DoubleNear(1e-9), {0.25, 0.4999, 0.7498, 0.9997}));
  EXPECT_THAT(StrainSteps(0.3F, 1).value_or(none), Pointwise(DoubleNear(1e-7), {0.3}));
  EXPECT_EQ(StrainSteps(3e38F, 1).value_or(none).size(), 1);
  // At 0.001 in 10 points the step would be 0.0001 - 0.0001 = 0 and the strain would not advance.
  for (const float maximum : {-1.0F, 0.0F, 0.001F, 0.00100001F}) {
    EXPECT_FALSE(StrainSteps(maximum, 10)) << maximum;
  }
}

void ExpectPoint(const ModelPoint& point, const ModelPoint& expected, double tolerance) {
  EXPECT_NEAR(point.strain, expected.strain, tolerance);
  EXPECT_NEAR(point.log_degree, expected.log_degree, tolerance);
  EXPECT_NEAR(point.shape, expected.shape, tolerance);
}

TEST(DeformingGrain, AGrainAsStiffAsItsMatrixIsPassive) {
  const std::pair<Strain, ModelPoint> cases[] = {{Shortening, {0.9, 0.2708, 1}},
                                                 {Lengthening, {0.9, 0.2294, -1}}};
  for (const auto& [strain, last] : cases) {
    // These are the strains that the ductile model reaches by itself at ratio 1: 0.15, then steps
    // of 0.375.
    const ModelCurve passive = PassiveCurve(strain, 1, std::array{0.15, 0.525, 0.9});
    const ModelCurve ductile = DuctileCurve(strain, 1, 1, 0.9F).value_or(ModelCurve{});
    ASSERT_EQ(ductile.size(), 3);
    for (std::size_t i = 0; i < ductile.size(); ++i) ExpectPoint(ductile[i], passive[i], 1e-12);
    ExpectPoint(passive.back(), last, 1e-4);
  }
}

// A viscous sphere at first takes 5 / (2 ratio + 3) of the strain of the rock.
TEST(DeformingGrain, AStiffGrainStartsAtTheRateOfAViscousSphere) {
  for (const Strain strain : {Shortening, Lengthening}) {
    for (const double ratio : {100.0, 1e4, 1e20}) {
      const ModelCurve curve = DuctileCurve(strain, 1, ratio, 1).value_or(ModelCurve{});
      // The grain's own first strain is 0.15 / ratio, so the rock's is that divided by 5 / (2
      // ratio + 3). Ratio 100 gives 0.0015 * 203 / 5 = 0.0609.
      EXPECT_NEAR(curve.at(0).strain, 0.15 / ratio * (2 * ratio + 3) / 5, 2e-5) << ratio;
    }
  }
}

TEST(DeformingGrain, EndsAtTheLimitOfTheGrainOrIsRefused) {
  // The curve stops at the grain's limit, not at 1000: 16 points reach 0.15 + 15 * 0.375 = 5.775.
  EXPECT_EQ(DuctileCurve(Shortening, 1, 1, 1000).value_or(ModelCurve{}).size(), 16);
  EXPECT_FALSE(DuctileCurve(Shortening, 1, 1e9, 1e9));
}

TEST(RotatingGrains, StartAlmostIsotropic) {
  const GrainFabric fabric = GenerateIsotropicFabric();
  ASSERT_EQ(fabric.size(), 316);
  // The 316 grains are four equal quadrants of 79, each beginning with its steepest direction
  // here.
  for (const int quadrant : {0, 1, 2, 3}) {
    EXPECT_NEAR(fabric[79 * quadrant].declination, 45 + 90 * quadrant, 1e-9);
    EXPECT_NEAR(fabric[79 * quadrant].inclination, 84.27, 0.005);
  }
  const auto expect_diagonal = [&](GrainShape shape, const Vector3& diagonal) {
    // Row lengths of the difference cover the off-diagonal terms too, which must vanish.
    const Matrix3 error =
        CreateSusceptibilityTensor(fabric, 2, shape) - Matrix3::Diagonal(diagonal);
    for (const Vector3& row : error.rows) EXPECT_LT(Length(row), 1e-4);
  };
  expect_diagonal(Prolate, {1.0007, 1.0007, 0.9985});
  expect_diagonal(Oblate, {0.9994, 0.9994, 1.0012});
}

TEST(RotatingGrains, EndlessStrainOfLinesAndPlanesGivesTheAnisotropyOfOneGrain) {
  for (const Strain strain : {PureShear, SimpleShear}) {
    for (const GrainShape shape : {Oblate, Prolate}) {
      const GrainFabric fabric = LinePlaneModel(GenerateIsotropicFabric(), strain, 1e30, shape);
      const auto point = PointOfTensor(1, CreateSusceptibilityTensor(fabric, 3, shape));
      ExpectPoint(point.value_or(ModelPoint{}), {1, std::log(3), shape == Oblate ? 1.0 : -1.0},
                  1e-9);
      // Lines turn into the direction of stretching, north; the poles of planes turn away from it.
      const Vector3 end = shape == Prolate ? Vector3{1, 0, 0} : Vector3{0, 1, 0};
      // An axis has no sign, so either end may point along the expected direction.
      EXPECT_NEAR(std::abs(Dot(UnitVector(fabric.front()), end)), 1, 1e-9);
    }
  }
}

TEST(RotatingGrains, RigidGrainsComeBackAfterHalfAnOrbitOfSimpleShear) {
  constexpr double kRatio = 3;
  // A rigid spheroid in simple shear turns once in a strain of 2 pi (r + 1 / r); for ratio 3, half
  // of that is about 10.47.
  const double half_orbit = std::numbers::pi * (kRatio + 1 / kRatio);
  const GrainFabric before = GenerateIsotropicFabric();
  const GrainFabric after = ViscousModel(before, SimpleShear, half_orbit, Prolate, kRatio);
  for (std::size_t i = 0; i < before.size(); ++i) {
    // Half an orbit turns an axis end for end, which is the same line. The product is taken with
    // its sign, so the same end must be stored as before.
    EXPECT_NEAR(Dot(UnitVector(before[i]), UnitVector(after[i])), 1, 1e-12) << i;
  }
}

TEST(LogDegreeLimit, IsARoundNumberAboveTheCurves) {
  // A height that is itself a step stays, as 1 and 0.1 do, while 2 goes up to 2.5. Zero still gets
  // 0.01, so the axis has a length to divide by.
  const std::pair<float, double> cases[] = {{1.3F, 1.5},    {2, 2.5}, {0.34F, 0.4}, {0.36F, 0.5},
                                            {0.034F, 0.04}, {1, 1},   {0.1F, 0.1},  {0, 0.01}};
  for (const auto& [largest, limit] : cases) EXPECT_NEAR(LogDegreeLimit(largest), limit, 1e-7);
}

}  // namespace
}  // namespace korvane::zephran3
