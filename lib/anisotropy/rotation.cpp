/*
 * Builds rotations that act on column vectors, composing each from turns about single axes. In a
 * product the rightmost turn is applied first.
 */
#include "anisotropy/rotation.h"

namespace korvane {

Matrix3 AxisRotationMatrix(const Vector3& axis, double angle) {
  const double sine = std::sin(Radians(angle));
  const double versine = 1 - std::cos(Radians(angle));
  Matrix3 rotation;
  for (std::size_t i = 0; i < 3; ++i) {
    const std::size_t j = (i + 1) % 3;
    const std::size_t k = (i + 2) % 3;
    rotation(i, k) = axis[i] * axis[k] * versine + axis[j] * sine;
    rotation(j, k) = axis[j] * axis[k] * versine - axis[i] * sine;
    // Each pass fills column k, which runs through 2, 0, 1, so all nine elements are set.
    rotation(k, k) = 1 - versine * (1 - axis[k] * axis[k]);
  }
  return rotation;
}

Matrix3 OrientationMatrix(OrientationParameters parameters, double azimuth, double dip) {
  constexpr Vector3 kWest = {0, -1, 0};
  // p3 counts against p1: a value of 9 turns the heading by -90 degrees but the spin by +90.
  const Matrix3 heading = AxisRotationMatrix(kDown, azimuth + (6 - parameters.p3) * 30);
  const Matrix3 tilt = AxisRotationMatrix(kWest, parameters.p2 != 0 ? 90 - dip : dip);
  const Matrix3 spin = AxisRotationMatrix(kDown, (parameters.p1 - 6) * 30);
  return MatMultiply(heading, MatMultiply(tilt, spin));
}

Matrix3 TectonicCorrectionMatrix(double dip_azimuth, double dip, Direction fold_axis) {
  const Matrix3 untilt = AxisRotationMatrix(UnitVector({dip_azimuth + 90, 0}), dip);
  if (fold_axis.inclination == 0) return untilt;
  // Untilting may shift the fold axis: from 40 to 55, say, which a turn of -15 undoes.
  const double trend = DirectionOf(MatVecMultiply(untilt, UnitVector(fold_axis))).declination;
  return MatMultiply(AxisRotationMatrix(kDown, fold_axis.declination - trend), untilt);
}

}  // namespace korvane
