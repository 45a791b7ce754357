#pragma once

#include "anisotropy/direction.h"
#include "platform/graphics.h"

/// The lower-hemisphere equal-area net.
namespace korvane {

/// On the net of radius 1 about the origin: x to the east, y to the north.
using NetPoint = Point;

/// Where a direction falls on the net. An upward direction is replaced by its opposite; the vector
/// may have any length, and the zero vector falls in the centre.
NetPoint EqualAreaPoint(const Vector3& direction);
NetPoint EqualAreaPoint(Direction direction);

/// The unit vector that falls on a point of the net.
Vector3 VectorAt(NetPoint point);

/// A net on a screen whose coordinates are pixels.
struct PixelNet {
  Point centre;
  double radius = 0;

  Point PlaceOf(Direction direction) const;
};

}  // namespace korvane
