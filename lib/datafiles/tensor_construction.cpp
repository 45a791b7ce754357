/*
 * Builds a tensor from two axes and two ratios: the axes give a perpendicular frame, the ratios
 * the principal values, and the values are then turned into the frame.
 */
#include "datafiles/tensor_construction.h"

#include <cmath>

namespace korvane {

std::optional<Matrix3> TensorFromPrincipalDirections(Direction k1_axis, Direction k3_axis,
                                                     double degree, double foliation, double root) {
  constexpr double kSineOfParallel = 1e-6;
  const Vector3 maximum = UnitVector(k1_axis);
  const Vector3 normal = Cross(UnitVector(k3_axis), maximum);
  // The condition is negated as a whole so that a NaN, which fails every comparison, also gives
  // none.
  if (!(Length(normal) > kSineOfParallel && degree > 0)) return std::nullopt;
  const Vector3 intermediate = Scaled(normal, 1 / Length(normal));
  const Matrix3 axes = Matrix3::FromColumns({maximum, intermediate, Cross(maximum, intermediate)});

  // T = 0 with P = 1.21 gives F = 1.1, the square root of P.
  if (foliation < 1) foliation = std::pow(degree, (foliation + 1) / 2);
  // This makes the product 1: P = 4 and F = 2 with root 1 give 2, 1 and 0.5.
  const double k3 = std::pow(degree * foliation, -1 / (3 * root));
  return TransformTensor(axes, Matrix3::Diagonal({std::pow(degree, 1 / root) * k3,
                                                  std::pow(foliation, 1 / root) * k3, k3}));
}

std::optional<Matrix3> DiamagneticTensor(Direction k1_axis, Direction k3_axis, double degree,
                                         double lineation) {
  // The magnitudes grow from K1 to K3 as reciprocals do, and among those L takes the place of F.
  const std::optional<Matrix3> magnitudes =
      TensorFromPrincipalDirections(k1_axis, k3_axis, degree, lineation, -1);
  // P = 4 and L = 2 give the magnitudes 0.5, 1 and 2, hence -0.5, -1 and -2.
  return magnitudes ? std::optional(*magnitudes * -1.0) : std::nullopt;
}

}  // namespace korvane
