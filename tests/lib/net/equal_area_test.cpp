/*
 * Checks the projection of directions onto the equal-area net, its place in pixels, and the way
 * back from a point to a direction.
 */
#include "net/equal_area.h"

#include <gtest/gtest.h>

namespace korvane {
namespace {

TEST(EqualArea, NorthIsUpAndUpwardDirectionsFallOnTheirOpposites) {
  // Components run north, east and down. The vector {-1, 0, -1} points upwards, so its opposite is
  // drawn, which plunges 45 degrees north: sqrt(2) * sin(22.5 degrees) is 0.5412.
  const std::vector<std::pair<Vector3, NetPoint>> cases = {{{0, 0, -2}, {0, 0}},
                                                           {{1, 0, 0}, {0, 1}},
                                                           {{0, 3, 0}, {1, 0}},
                                                           {{-1, 0, -1}, {0, 0.5412}},
                                                           {{0, 0, 0}, {0, 0}}};
  for (const auto& [vector, point] : cases) {
    EXPECT_NEAR(EqualAreaPoint(vector).x, point.x, 1e-4);
    EXPECT_NEAR(EqualAreaPoint(vector).y, point.y, 1e-4);
  }
  // A plunge of 30 degrees halves the hemisphere, and so the area of the net.
  const Point place = PixelNet{{500, 120}, 100}.PlaceOf({45, 30});
  EXPECT_NEAR(place.x, 550, 1e-9);
  EXPECT_NEAR(place.y, 70, 1e-9);
  const Direction back = DirectionOf(VectorAt({0.5, -0.5}));
  EXPECT_NEAR(back.declination, 135, 1e-9);
  EXPECT_NEAR(back.inclination, 30, 1e-9);
}

}  // namespace
}  // namespace korvane
