/*
 * Draws through the platform's graphics on a test desk and reads the screen back, as pixel counts,
 * positions or small sketches. The fixture opens graphics mode before each test body, and a test
 * that needs another mode or world window sets it itself. Calls without a colour paint in the
 * console's foreground, white unless a test changes it.
 */
#include <gmock/gmock.h>

#include <cmath>
#include <limits>

#include "support/desk.h"

namespace korvane::test {
namespace {

using testing::ElementsAre;

class GraphicsTest : public testing::Test, public Desk {
 protected:
  GraphicsTest() { graphics.Open(); }

  /// A part of the screen, row by row, with "#" for whatever is not black.
  std::vector<std::string> Sketch(PixelBox box) const {
    std::vector<std::string> rows;
    for (int y = box.top; y <= box.bottom; ++y) {
      rows.emplace_back();
      for (int x = box.left; x <= box.right; ++x) {
        rows.back() += Drawn().PixelAt({x, y}) == Colour::Black ? '.' : '#';
      }
    }
    return rows;
  }

  std::vector<Pixel> WhitePixels() const {
    std::vector<Pixel> pixels;
    for (int y = 0; y < Drawn().Height(); ++y) {
      for (int x = 0; x < Screen::kWidth; ++x) {
        if (Drawn().PixelAt({x, y}) == Colour::White) pixels.push_back({x, y});
      }
    }
    return pixels;
  }

  Graphics& graphics = platform.graphics;
};

TEST_F(GraphicsTest, TheWorldWindowSpansTheOutermostPixelsWithYUpwards) {
  for (const auto& [mode, bottom] :
       {std::pair{ScreenMode::Graphics640x480, 479}, {ScreenMode::Graphics640x350, 349}}) {
    graphics.Open(mode);
    // Three world units span 639 pixel steps, 213 each, so x = 0 falls on column 213 when the left
    // edge is -1. World y = 10 is the bottom edge, hence the last row.
    graphics.SetWindow({.left = -1, .bottom = 10, .right = 2, .top = 20});
    graphics.Box({-1, 10}, {2, 20});
    console.SetForeground(Colour::Green);
    graphics.Dot({0, 10});
    EXPECT_EQ(Drawn().PixelAt({213, bottom}), Colour::Green);
    EXPECT_EQ(CountPixels(Drawn(), Colour::White), 2 * (639 + bottom) - 1);
    EXPECT_EQ(CountPixels(Drawn(), Colour::White, {1, 1, 638, bottom - 1}), 0);
  }
}

TEST_F(GraphicsTest, DashesLeaveTheirGapsAloneAndRunOnRoundCorners) {
  // The dot lies in a gap of the dashed line: 0xE0F0, read from its highest bit, gives
  // ###.....####...., and pixel 5 must stay lit.
  graphics.Dot({5, 0});
  graphics.Line({0, 0}, {19, 0}, {}, 0xE0F0);
  // The pattern neither restarts at a corner nor counts it twice. The corner (5, 1) ends a lit
  // pair, so (5, 2) and (6, 2) are dark and (7, 2) is lit again.
  graphics.Polyline(std::vector<Point>{{0, 1}, {2, 1}, {5, 1}, {5, 2}, {19, 2}}, {}, 0xCCCC);
  EXPECT_THAT(Sketch({0, 0, 20, 2}), ElementsAre("###..#..####....###..",  //
                                                 "##..##...............",  //
                                                 ".......##..##..##..#."));
}

TEST_F(GraphicsTest, ALineDrawnBackwardsInBlackErasesItself) {
  // With half as many rows as columns, the odd columns fall exactly between two rows, so rounding
  // has to pick the same row from either end.
  for (int length = 2; length < 200; length += 2) {
    graphics.Line({0, 0}, {1.0 * length, length / 2.0});
    graphics.Line({1.0 * length, length / 2.0}, {0, 0}, Colour::Black);
    ASSERT_EQ(CountPixels(Drawn(), Colour::White, {0, 0, length, length}), 0) << length;
  }
}

TEST_F(GraphicsTest, CirclesAreRoundAndClosedInBothModes) {
  for (const ScreenMode mode : {ScreenMode::Graphics640x480, ScreenMode::Graphics640x350}) {
    for (const double radius : {1.0, 2.0, 3.4, 5.0, 7.0, 11.0, 24.5, 57.0, 200.0}) {
      SCOPED_TRACE(radius);
      graphics.Open(mode);
      const int last_row = Drawn().Height() - 1;
      // Ten pixels make one world unit across, so radius / 10 is radius pixels, and the centre
      // lands on column 300, row 170.
      graphics.SetWindow({0, 0, 63.9, 1.0 * last_row});
      graphics.Circle({30, last_row - 170.0}, radius / 10);
      const double pixel_height = 480.0 / Drawn().Height();
      const std::vector<Pixel> pixels = WhitePixels();
      EXPECT_GE(pixels.size(), 4 * radius);
      for (const auto [x, y] : pixels) {
        ASSERT_NEAR(std::hypot(x - 300, (y - 170) * pixel_height), radius, 0.6 * pixel_height);
        // The circle of radius 200 runs off the top of the 480-row mode, so a pixel in row 0 may
        // lack a neighbour. Elsewhere the 3 stands for the pixel and two neighbours.
        if (y == 0) continue;
        ASSERT_GE(CountPixels(Drawn(), Colour::White, {x - 1, y - 1, x + 1, y + 1}), 3)
            << "a gap at " << x << ", " << y;
      }
    }
  }
}

TEST_F(GraphicsTest, TurtleStringsMoveTurnAndReturn) {
  graphics.Turtle({2, 2}, "NU2 ND2 NL2 R2");
  graphics.Turtle({8, 2}, "bu2; f2; g2; h2; e2");
  // TA90 turns the directions a quarter anticlockwise: R4 climbs from (16, 4) to (16, 0), and U, a
  // single step without a number, goes left to (15, 0).
  graphics.Turtle({14, 2}, "BM-2,+2 M+4,+0 TA90 R4 U");
  EXPECT_THAT(Sketch({0, 0, 16, 4}), ElementsAre("..#.....#......##",  //
                                                 "..#....#.#......#",  //
                                                 "#####.#...#.....#",  //
                                                 "..#....#.#......#",  //
                                                 "..#.....#...#####"));
  for (const char* commands : {"U2 X", "B", "M+3U2"}) {
    EXPECT_THROW(graphics.Turtle({}, commands), std::invalid_argument) << commands;
  }
}

TEST_F(GraphicsTest, WhatReachesFarOffTheScreenIsClipped) {
  graphics.Line({-1e30, 7}, {1e30, 7}, Colour::Red);
  graphics.Line({1e300, 1e300}, {100, 100}, Colour::Green);
  // Across the screen so large a circle departs from a straight line by about 320 * 320 / 2e9
  // pixels, so its top fills the whole of row 20.
  graphics.Circle({320, 1e9 + 20}, 1e9, Colour::Blue);
  graphics.FillBox({1e30, 2}, {630, -1e30}, Colour::Cyan);
  EXPECT_EQ(CountPixels(Drawn(), Colour::Red, {0, 7, 639, 7}), 640);
  EXPECT_EQ(CountPixels(Drawn(), Colour::Green), 380);
  EXPECT_EQ(Drawn().PixelAt({479, 479}), Colour::Green);
  EXPECT_EQ(CountPixels(Drawn(), Colour::Blue, {0, 20, 639, 20}), 640);
  EXPECT_EQ(CountPixels(Drawn(), Colour::Cyan), 30);
}

TEST_F(GraphicsTest, NoCoordinateOrWindowIsHarmful) {
  using Limits = std::numeric_limits<double>;
  platform.RequireFonts();
  const auto draw_at = [&](Point point) {
    graphics.Dot(point);
    graphics.Line(point, {point.y, point.x});
    graphics.FillBox(point, point);
    graphics.Circle(point, 5);
    graphics.Circle({5, 5}, point.x);
    graphics.Turtle(point, "U3R3");
    platform.lettering.Draw(point, "K1");
  };
  // 3e9 exceeds a 32-bit int, and in C++ converting a double to an integer type that cannot hold
  // it is undefined, as it is for a NaN.
  for (const double far : {Limits::quiet_NaN(), Limits::infinity(), Limits::max(), 3e9, -3e9}) {
    draw_at({far, far});
    draw_at({far, -2e9});
  }
  graphics.Line({5, 5}, {Limits::quiet_NaN(), 5});
  graphics.SetWindow({1, 1, 1, 1});
  draw_at({1, 2});
  EXPECT_EQ(WhitePixels().size(), 0U);
}

TEST_F(GraphicsTest, TextAndFilledBoxesEraseEachOther) {
  graphics.FillBox({0, 0}, {31, 15}, Colour::Red);
  console.Write("abc");
  EXPECT_EQ(CountPixels(Drawn(), Colour::Red), 8 * 16);
  // The box covers the 8-pixel cell of "b" wholly but only half of the cells of "a" and "c", and a
  // character is lost only with its whole cell.
  graphics.FillBox({4, 0}, {19, 15}, Colour::Black);
  EXPECT_EQ(Drawn().RowText(1), "a c");
}

}  // namespace
}  // namespace korvane::test
