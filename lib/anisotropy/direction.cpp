/*
 * Converts between vectors with the components north, east and down and pairs of declination and
 * inclination, column by column for matrices.
 */
#include "anisotropy/direction.h"

namespace korvane {

double ArcTan2(double y, double x) {
  // Negative zero equals 0 and is replaced by positive zero; otherwise atan2(-0.0, -1) would give
  // -pi instead of pi.
  return std::atan2(y == 0 ? 0 : y, x == 0 ? 0 : x);
}

Vector3 UnitVector(Direction direction) {
  const double declination = Radians(direction.declination);
  const double inclination = Radians(direction.inclination);
  return {std::cos(declination) * std::cos(inclination),
          std::sin(declination) * std::cos(inclination), std::sin(inclination)};
}

Direction DirectionOf(const Vector3& vector) {
  const auto [north, east, down] = vector;
  double declination = Degrees(ArcTan2(east, north));
  if (declination < 0) declination += 360;
  // A value a hair below 360, such as 359.99999999, becomes 360 when stored as a float, so it is
  // wrapped here.
  if (static_cast<float>(declination) == 360) declination = 0;
  return {declination, Degrees(ArcTan2(down, std::hypot(north, east)))};
}

std::array<Direction, 3> VectorsToDecInc(const Matrix3& vectors) {
  return {DirectionOf(vectors.Column(0)), DirectionOf(vectors.Column(1)),
          DirectionOf(vectors.Column(2))};
}

Vector3 OrientDown(const Vector3& vector) {
  return vector[2] < 0 ? Scaled(vector, -1) : vector;
}

Matrix3 OrientVectorsDown(const Matrix3& vectors) {
  return Matrix3::FromColumns({OrientDown(vectors.Column(0)), OrientDown(vectors.Column(1)),
                               OrientDown(vectors.Column(2))});
}

}  // namespace korvane
