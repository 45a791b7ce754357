/*
 * Checks the window's size and scaling arithmetic on plain pixel buffers, with no display needed.
 */
#include "window/canvas.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace korvane::window {
namespace {

TEST(Canvas, TheWindowOpensAtTheLargestWholeMultipleThatFits) {
  // (480 - 48) / 480 is 0, which the minimum of one lifts to a full frame.
  EXPECT_EQ(OpeningSize({640, 480}), (Size{640, 480}));
  EXPECT_EQ(OpeningSize({1280, 960}), (Size{640, 480})) << "no room for a title bar";
  EXPECT_EQ(OpeningSize({1920, 1040}), (Size{1280, 960}));
  EXPECT_EQ(OpeningSize({1440, 2560}), (Size{1280, 960}));
}

TEST(Canvas, NoThinLineIsLostAtAnySize) {
  for (const Size size : {Size{641, 481}, {1000, 701}, {633, 900}, {301, 200}}) {
    for (const int line : {0, 1, 2, 3, 91, 213, 478, 479}) {
      Picture picture{640, 480, std::vector<Colour>(640 * 480)};
      // Each case sets a single pixel on the diagonal from corner to corner, so skipping either
      // its row or its column would leave the canvas wholly black.
      picture.pixels[line * 640 + line * 639 / 479] = Colour::Blue;
      Canvas canvas(size);
      canvas.Paint(picture, ScreenMode::Graphics640x480);
      EXPECT_NE(*std::max_element(canvas.Pixels().begin(), canvas.Pixels().end()), 0U)
          << "row " << line << " at " << size.width << " by " << size.height;
    }
  }
}

}  // namespace
}  // namespace korvane::window
