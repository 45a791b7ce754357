#pragma once

#include <array>
#include <numbers>

#include "anisotropy/matrix.h"

namespace korvane {

constexpr double Radians(double degrees) {
  return degrees * (std::numbers::pi / 180);
}

constexpr double Degrees(double radians) {
  return radians * (180 / std::numbers::pi);
}

/// In degrees. For a lineation these are its trend and plunge.
struct Direction {
  double declination = 0;  ///< clockwise from north
  double inclination = 0;  ///< positive downwards

  bool operator==(const Direction&) const = default;
};

/// The angle of the point (x, y) in radians, from -pi to pi: 0 at the origin and pi on the
/// negative x axis, whatever the sign of a zero.
double ArcTan2(double y, double x);

Vector3 UnitVector(Direction direction);

/// Of a vector of any length. The declination is at least 0 and below 360, also in single
/// precision, and 0 for a vertical vector.
Direction DirectionOf(const Vector3& vector);

/// The direction of each column.
std::array<Direction, 3> VectorsToDecInc(const Matrix3& vectors);

/// The vector, or its opposite when it points upwards.
Vector3 OrientDown(const Vector3& vector);

/// The same for each column.
Matrix3 OrientVectorsDown(const Matrix3& vectors);

}  // namespace korvane
