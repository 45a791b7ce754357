#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "platform/console.h"
#include "platform/screen.h"

namespace korvane {

/// A point in the coordinates of the world window, or in pixels when none is set.
struct Point {
  double x = 0;
  double y = 0;
};

/// The world coordinates of the outermost pixels of the screen; y grows upwards.
struct WorldWindow {
  double left = 0;
  double bottom = 0;
  double right = 0;
  double top = 0;
};

/// Sixteen pixels of a line, the highest bit first; those of a 0 bit are left as they are.
using DashPattern = std::uint16_t;
inline constexpr DashPattern kSolid = 0xFFFF;

/// The pixels of a turtle string, found once for a shape that is drawn many times.
/// Graphics::Turtle describes the commands.
class Stamp {
 public:
  explicit Stamp(std::string_view turtle_commands);

  /// From the turtle's start, each pixel once.
  const std::vector<Pixel>& Offsets() const { return offsets_; }

 private:
  std::vector<Pixel> offsets_;
};

/// Drawing on the graphics screens. Everything is clipped to the screen: any coordinate is safe,
/// and what has one that is not finite is not drawn.
class Graphics {
 public:
  /// No colour means the console's foreground colour.
  using Ink = std::optional<Colour>;

  Graphics(Screen& screen, Console& console) : screen_(screen), console_(console) {}

  /// An empty screen in a graphics mode, white on black, with coordinates in pixels.
  /// Console::SetMode goes back to text.
  void Open(ScreenMode mode = ScreenMode::Graphics640x480);

  void SetWindow(WorldWindow window) { window_ = window; }
  /// Goes back to coordinates in pixels, y growing downwards.
  void ClearWindow() { window_.reset(); }

  /// Where a point lies on the screen, in pixels; not rounded and not clipped.
  Point ToPixels(Point point) const;

  void Dot(Point point, Ink ink = {});
  void Line(Point from, Point to, Ink ink = {}, DashPattern pattern = kSolid);
  /// The pattern runs on round the corners, so a curve of short segments is still dashed.
  void Polyline(std::span<const Point> points, Ink ink = {}, DashPattern pattern = kSolid);
  void Box(Point corner, Point opposite, Ink ink = {});
  void FillBox(Point corner, Point opposite, Ink ink = {});
  /// The radius is in units of the x axis. The circle looks round on a 4:3 display in both modes.
  void Circle(Point centre, double radius, Ink ink = {});

  /// Draws a turtle string from `start`; lengths are in pixels, and blanks and ";" are ignored.
  ///
  ///     U D L R <n>   up, down, left, right (n is 1 when left out)
  ///     E F G H <n>   up-right, down-right, down-left, up-left, n across and n high
  ///     M<x>,<y>      by x to the right and y down; both carry a sign
  ///     TA<degrees>   turns the moves that follow, anticlockwise
  ///     B, N          before a move: do not draw; come back afterwards
  ///
  /// Throws std::invalid_argument for any other command.
  void Turtle(Point start, std::string_view commands, Ink ink = {});
  /// The same for a string that has been traced already.
  void Turtle(Point start, const Stamp& stamp, Ink ink = {});

 private:
  class Pen;

  Pen PenFor(Ink ink, DashPattern pattern = kSolid);

  Screen& screen_;
  Console& console_;
  std::optional<WorldWindow> window_;
};

}  // namespace korvane
