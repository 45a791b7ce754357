/*
 * Checks the eigenvalue solver, the tensor layout and the rotation matrices against answers known
 * beforehand. The solver tests build a matrix from planted axes and values, so the input itself is
 * the expected result. The rotation tests carry directions through UnitVector, a matrix and
 * DirectionOf, with x to the north, y to the east and z downwards.
 */
#include "anisotropy/tensor.h"

#include <gmock/gmock.h>

#include <limits>
#include <random>

#include "anisotropy/eigen.h"
#include "anisotropy/rotation.h"
#include "support/specimens.h"

namespace korvane {
namespace {

using test::AngleBetweenAxes;
using testing::DoubleNear;
using testing::ElementsAre;
using testing::Pointwise;

auto IsNear(const Vector3& expected, double tolerance = 1e-12) {
  return Pointwise(DoubleNear(tolerance), expected);
}

TEST(JacobiEigen, RecoversPlantedValuesAndAxesHoweverWeakOrLargeTheTensor) {
  // The fixed seed repeats the same angles in every run, in steps of 0.1 from 0 to 359.9 degrees.
  std::mt19937 random(1);
  const auto angle = [&] { return static_cast<double>(random() % 3600) / 10; };
  // The squares of 3e200 and 3e-200 leave the range of a double, so a solver that squares elements
  // without scaling them fails on the last two tensors.
  for (const Vector3& values : {Vector3{1.0003, 1.0002, 0.9995}, Vector3{1.0005, 1, 0.9995},
                                Vector3{3, 2, 1}, Vector3{2, 1, -1}, Vector3{-1, -2, -3},
                                Vector3{3e200, 2e200, 1e200}, Vector3{3e-200, 2e-200, 1e-200}}) {
    for (int trial = 0; trial < 200; ++trial) {
      const Matrix3 axes = AxisRotationMatrix(UnitVector({angle(), angle()}), angle());
      const EigenSystem<3> eigen = JacobiEigen(TransformTensor(axes, Matrix3::Diagonal(values)));
      ASSERT_THAT(eigen.values, IsNear(values, 1e-13 * std::abs(values[0])));
      for (std::size_t i = 0; i < 3; ++i) {
        // An eigenvector may come out with either sign. The length of the cross product is the
        // sine of the angle between two unit vectors and is the same for both signs.
        ASSERT_LT(Length(Cross(eigen.vectors.Column(i), axes.Column(i))), 1e-8);
      }
    }
  }
}

TEST(JacobiEigen, OnlySortsADiagonalMatrixAndKeepsTheOrderOfEqualValues) {
  const EigenSystem<3> eigen = JacobiEigen(Matrix3::Diagonal({1, 3, 2}));
  EXPECT_THAT(eigen.values, ElementsAre(3, 2, 1));
  // The value 3 stood at index 1, so the first column is the y axis; z and x follow for 2 and 1.
  EXPECT_EQ(eigen.vectors, Matrix3::FromColumns({{{0, 1, 0}, {0, 0, 1}, {1, 0, 0}}}));
  EXPECT_EQ(JacobiEigen(Matrix3::Identity()).vectors, Matrix3::Identity());
  EXPECT_THAT(JacobiEigen(Matrix3{}).values, ElementsAre(0, 0, 0));
}

TEST(JacobiEigen, TurnsEqualDiagonalElementsBy45Degrees) {
  for (const double coupling : {1.0, -1.0}) {
    const EigenSystem<2> eigen = JacobiEigen(Matrix<2>{{{{2, coupling}, {coupling, 2}}}});
    EXPECT_THAT(eigen.values, ElementsAre(DoubleNear(3, 1e-14), DoubleNear(1, 1e-14)));
    // The eigenvector of 3 is (1, coupling) / sqrt(2) or its opposite, and the product of its
    // elements is coupling / 2 for both.
    EXPECT_NEAR(eigen.vectors(0, 0) * eigen.vectors(1, 0), coupling / 2, 1e-14);
  }
}

TEST(JacobiEigen, RefusesWhatIsNotFinite) {
  using Limits = std::numeric_limits<double>;
  EXPECT_THROW(JacobiEigen(Matrix3::Diagonal({1, Limits::quiet_NaN(), 1})), std::domain_error);
  EXPECT_THROW(JacobiEigen(Matrix3::Diagonal({1, Limits::infinity(), 1})), std::domain_error);
}

TEST(Tensor, ComponentsStandInTheirStoredOrder) {
  const Matrix3 matrix{{{{11, 12, 13}, {12, 22, 23}, {13, 23, 33}}}};
  EXPECT_THAT(ComponentsOf(matrix), ElementsAre(11, 22, 33, 12, 23, 13));
  EXPECT_EQ(MatrixOf({11, 22, 33, 12, 23, 13}), matrix);
}

TEST(Tensor, PrincipalAxesPointDownwardsAlsoAfterARotation) {
  const PrincipalAxes axes =
      SpecimenPrincipalDirections(test::Specimen("A", {1.1, 1, 0.9}, {30, -20}, {30, 70}));
  // The first axis was given as 30/-20, which points upwards; its other end is 210/20.
  EXPECT_NEAR(axes.Directions()[0].declination, 210, 1e-3);
  EXPECT_NEAR(axes.Directions()[0].inclination, 20, 1e-3);
  // Half a turn about north takes 210/20 to 150/-20, which is again reversed, to 330/20.
  const Direction turned = axes.Rotated(AxisRotationMatrix({1, 0, 0}, 180)).Directions()[0];
  EXPECT_NEAR(turned.declination, 330, 1e-3);
  EXPECT_NEAR(turned.inclination, 20, 1e-3);
}

TEST(Direction, DeclinationRunsFromZeroToJustBelow360) {
  const std::vector<std::pair<Vector3, Direction>> cases = {
      {{1, 0, 0}, {0, 0}},     {{0, 2, 0}, {90, 0}},       {{-1, -0.0, 0}, {180, 0}},
      {{0, -1, 1}, {270, 45}}, {{-0.0, -0.0, 1}, {0, 90}}, {{0, 0, -1}, {0, -90}},
      {{1, -1e-9, 0}, {0, 0}}};
  // A bare atan2 gives -180 for the negative zeros, and the last vector lies 5.7e-8 degrees west
  // of north, yet 0 is expected there and not a value near 360.
  for (const auto& [vector, expected] : cases) {
    EXPECT_NEAR(DirectionOf(vector).declination, expected.declination, 1e-12);
    EXPECT_NEAR(DirectionOf(vector).inclination, expected.inclination, 1e-12);
  }
}

TEST(Rotation, OrientationMatrixFollowsTheFieldConventions) {
  struct Case {
    OrientationParameters parameters;
    Direction first_axis;
    Direction second_axis;
  };
  for (const auto& [parameters, first_axis, second_axis] :
       {Case{{6, 0, 6}, {40, 30}, {130, 0}}, Case{{6, 1, 6}, {40, 60}, {130, 0}},
        Case{{6, 0, 12}, {220, 30}, {310, 0}}, Case{{9, 0, 6}, {130, 0}, {220, -30}}}) {
    // Against the first case, a second parameter of 1 makes the plunge 90 - 30 = 60, a third of 12
    // adds 180 to the azimuth, and a first of 9 puts the measured line, reversed to 220/-30, on
    // the second axis.
    const Matrix3 matrix = OrientationMatrix(parameters, 40, 30);
    EXPECT_THAT(matrix.Column(0), IsNear(UnitVector(first_axis)));
    EXPECT_THAT(matrix.Column(1), IsNear(UnitVector(second_axis)));
    EXPECT_THAT(matrix.Column(2), IsNear(Cross(matrix.Column(0), matrix.Column(1))));
  }
}

TEST(Rotation, TectonicCorrectionLevelsThePlaneAndKeepsTheTrendOfAPlungingAxis) {
  EXPECT_THAT(MatVecMultiply(TectonicCorrectionMatrix(70, 30, {123, 0}), UnitVector({70, 30})),
              IsNear(UnitVector({70, 0})));

  // This axis lies in the plane that dips 60 degrees to the north.
  const Direction axis{60, Degrees(std::atan(std::tan(Radians(60)) / 2))};
  // The plunge is the apparent dip at a trend of 60: tan 60 times cos 60 is 0.866, or 40.9
  // degrees. A turn about the strike alone would level the plane but change this trend.
  const Matrix3 correction = TectonicCorrectionMatrix(0, 60, axis);
  EXPECT_THAT(MatVecMultiply(correction, UnitVector(axis)), IsNear(UnitVector({60, 0})));
  const Direction pole = DirectionOf(MatVecMultiply(correction, UnitVector({180, 30})));
  EXPECT_NEAR(AngleBetweenAxes(pole, {0, 90}), 0, 1e-10);
}

}  // namespace
}  // namespace korvane
