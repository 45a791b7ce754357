#include "net/equal_area.h"

#include <cmath>

namespace korvane {

// The distance from the centre is sqrt(1 - down), which is the horizontal part of the unit vector
// over sqrt(1 + down). The second form needs no angle and does not cancel near the vertical.
NetPoint EqualAreaPoint(const Vector3& direction) {
  const double length = Length(direction);
  if (length == 0) return {};
  const auto [north, east, down] = Scaled(OrientDown(direction), 1 / length);
  const double shrink = std::sqrt(1 + down);
  return {east / shrink, north / shrink};
}

NetPoint EqualAreaPoint(Direction direction) {
  return EqualAreaPoint(UnitVector(direction));
}

Vector3 VectorAt(NetPoint point) {
  const double down = 1 - (point.x * point.x + point.y * point.y);
  const double stretch = std::sqrt(1 + down);
  return {point.y * stretch, point.x * stretch, down};
}

Point PixelNet::PlaceOf(Direction direction) const {
  const NetPoint point = EqualAreaPoint(direction);
  return {centre.x + radius * point.x, centre.y - radius * point.y};
}

}  // namespace korvane
