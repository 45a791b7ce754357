/*
 * Draws points, lines, boxes, circles and turtle shapes on a Screen. The drawing methods map their
 * points through ToPixels and hand them to a short-lived Pen, which knows nothing of the world
 * window: it drops what is not finite, rounds to pixels and sets them in its colour. A Stamp keeps
 * the pixels of a turtle string as offsets from its start, so that drawing it again needs only
 * additions.
 */
#include "platform/graphics.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <utility>

#include "platform/turtle.h"

namespace korvane {
namespace {

bool IsFinite(Point point) {
  return std::isfinite(point.x) && std::isfinite(point.y);
}

/// The nearest pixel coordinate, or one that is safely off the screen.
int Nearest(double coordinate) {
  // The clamp comes before the cast because converting a double beyond the range of int is
  // undefined. A NaN passes through the clamp, so it has to be kept out beforehand. Halves go up
  // on both sides of zero: 2.5 gives 3 and -2.5 gives -2.
  return static_cast<int>(std::floor(std::clamp(coordinate, -1e4, 1e4) + 0.5));
}

Pixel Nearest(Point point) {
  return {Nearest(point.x), Nearest(point.y)};
}

// Takes one step per pixel of the longer direction. From (0,0) to (4,2) it visits (0,0), (1,1),
// (2,1), (3,2) and (4,2). Equal ends are visited once, and the loop with its division by `steps`
// is not entered.
void ForEachPixelOfLine(Pixel from, Pixel to, auto visit) {
  const int across = to.x - from.x;
  const int down = to.y - from.y;
  const int steps = std::max(std::abs(across), std::abs(down));
  visit(from);
  for (int step = 1; step <= steps; ++step) {
    // Dividing last keeps ties exact, so a line has the same pixels from either end.
    const auto part = [&](int whole) { return 1.0 * step * whole / steps; };
    visit(Nearest(Point{from.x + part(across), from.y + part(down)}));
  }
}

/// Moves `end` along its line to where `axis` reaches the range; false when the line stays outside.
bool ClipEnd(Point& end, Point other, double Point::*axis, double low, double high) {
  const double edge = std::clamp(end.*axis, low, high);
  if (edge == end.*axis) return true;
  // Both ends lie beyond the same side. Otherwise, with x from -101 to 99 and a lowest value of
  // -1, the share is (-1 - 99) / (-101 - 99) = 0.5, and the new end lies halfway along.
  if (std::clamp(other.*axis, low, high) == edge) return false;
  // Measured from the other end, which keeps its precision when this one is very far away.
  const double share = (edge - other.*axis) / (end.*axis - other.*axis);
  end = {std::lerp(other.x, end.x, share), std::lerp(other.y, end.y, share)};
  end.*axis = edge;
  return IsFinite(end);
}

}  // namespace

Stamp::Stamp(std::string_view turtle_commands) {
  // Rounded about the start, so that a symmetric shape stays symmetric.
  const auto place = [](Point end) { return Nearest(Point{std::round(end.x), std::round(end.y)}); };
  for (const Stroke& stroke : TraceTurtle(turtle_commands)) {
    ForEachPixelOfLine(place(stroke.from), place(stroke.to),
                       [&](Pixel pixel) { offsets_.push_back(pixel); });
  }
  // Strokes that cross or retrace each other give the same pixel more than once; unique removes
  // only neighbours, so equal pixels have to be brought together first.
  std::ranges::sort(offsets_, {}, [](Pixel pixel) { return std::pair(pixel.y, pixel.x); });
  offsets_.erase(std::unique(offsets_.begin(), offsets_.end()), offsets_.end());
}

/// Draws in pixel coordinates.
class Graphics::Pen {
 public:
  Pen(Screen& screen, Colour colour, DashPattern pattern)
      : screen_(screen), colour_(colour), pattern_(pattern) {}

  void Dot(Point point) {
    if (IsFinite(point)) screen_.SetPixel(Nearest(point), colour_);
  }

  // Steps the pattern once per visited pixel and draws where its highest bit is set. With 0xFF00 a
  // fresh pen draws eight pixels, then skips eight. A segment wholly outside the screen leaves the
  // pattern where it was.
  void Line(Point from, Point to) {
    if (!Clip(from, to)) return;
    // The first pixel is the last of the segment before, and shares its place in the pattern.
    pattern_ = std::rotr(pattern_, 1);
    ForEachPixelOfLine(Nearest(from), Nearest(to), [&](Pixel pixel) {
      pattern_ = std::rotl(pattern_, 1);
      if ((pattern_ & 0x8000) != 0) screen_.SetPixel(pixel, colour_);
    });
  }

  void Print(Point start, const Stamp& stamp) {
    if (!IsFinite(start)) return;
    const Pixel origin = Nearest(start);
    for (const auto [x, y] : stamp.Offsets())
      screen_.SetPixel({origin.x + x, origin.y + y}, colour_);
  }

  /// Takes the flat arcs column by column and the steep ones row by row, so the work is bounded
  /// by the size of the screen whatever the radii.
  void Ellipse(Point centre, double radius_x, double radius_y) {
    centre = {std::floor(centre.x + 0.5), std::floor(centre.y + 0.5)};
    const auto arcs = [](int count, double middle, double along, double across, auto plot) {
      // The reach is where the ellipse slopes at 45 degrees, plus half a pixel so that the two
      // passes meet. For a circle of radius 10 it is 7.07 + 0.5 = 7.57, so each pass covers
      // offsets from -7 to 7.
      const double reach = along * (along / std::hypot(along, across)) + 0.5;
      const int last = std::min(Nearest(middle + reach), count - 1);
      for (int i = std::max(Nearest(middle - reach), 0); i <= last; ++i) {
        const double share = (i - middle) / along;
        // Nearest can give a column just past the reach, such as 8 for 7.57. A share beyond 1
        // would put a negative number under the square root.
        if (std::abs(i - middle) > reach || std::abs(share) > 1) continue;
        const double offset = std::round(across * std::sqrt(1 - share * share));
        plot(i, -offset);
        plot(i, offset);
      }
    };
    arcs(Screen::kWidth, centre.x, radius_x, radius_y, [&](double x, double dy) {
      Dot({x, centre.y + dy});
    });
    arcs(screen_.Height(), centre.y, radius_y, radius_x, [&](double y, double dx) {
      Dot({centre.x + dx, y});
    });
  }

  void Fill(Point corner, Point opposite) {
    if (!IsFinite(corner) || !IsFinite(opposite)) return;
    // The corners may come in any order, and a world window whose y grows upwards swaps top and
    // bottom.
    screen_.Fill({Nearest(std::min(corner.x, opposite.x)), Nearest(std::min(corner.y, opposite.y)),
                  Nearest(std::max(corner.x, opposite.x)), Nearest(std::max(corner.y, opposite.y))},
                 colour_);
  }

 private:
  bool Clip(Point& from, Point& to) const {
    // The range goes one pixel beyond the screen on both sides, so an end made by the cut is not
    // itself visible.
    const auto clip = [&](double Point::*axis, int size) {
      return ClipEnd(from, to, axis, -1, size) && ClipEnd(to, from, axis, -1, size);
    };
    return IsFinite(from) && IsFinite(to) && clip(&Point::x, Screen::kWidth) &&
           clip(&Point::y, screen_.Height());
  }

  Screen& screen_;
  Colour colour_;
  DashPattern pattern_;
};

void Graphics::Open(ScreenMode mode) {
  console_.SetMode(mode);
  console_.SetColours(kWhiteOnBlack).Clear();
  ClearWindow();
}

Point Graphics::ToPixels(Point point) const {
  if (!window_) return point;
  const auto [left, bottom, right, top] = *window_;
  // Left maps to 0 and right to the last column: in a window from 0 to 10 on 640 columns, x = 5
  // gives 319.5.
  return {(point.x - left) / (right - left) * (Screen::kWidth - 1),
          (top - point.y) / (top - bottom) * (screen_.Height() - 1)};
}

void Graphics::Dot(Point point, Ink ink) {
  PenFor(ink).Dot(ToPixels(point));
}

void Graphics::Line(Point from, Point to, Ink ink, DashPattern pattern) {
  PenFor(ink, pattern).Line(ToPixels(from), ToPixels(to));
}

void Graphics::Polyline(std::span<const Point> points, Ink ink, DashPattern pattern) {
  // One pen serves all segments, because it carries the pattern from each to the next.
  Pen pen = PenFor(ink, pattern);
  if (points.size() == 1) pen.Dot(ToPixels(points.front()));
  for (std::size_t i = 1; i < points.size(); ++i) {
    pen.Line(ToPixels(points[i - 1]), ToPixels(points[i]));
  }
}

void Graphics::Box(Point corner, Point opposite, Ink ink) {
  const std::array<Point, 5> outline = {
      corner, {opposite.x, corner.y}, opposite, {corner.x, opposite.y}, corner};
  Polyline(outline, ink);
}

void Graphics::FillBox(Point corner, Point opposite, Ink ink) {
  PenFor(ink).Fill(ToPixels(corner), ToPixels(opposite));
}

void Graphics::Circle(Point centre, double radius, Ink ink) {
  const Point middle = ToPixels(centre);
  const double radius_x = std::abs(ToPixels({centre.x + radius, centre.y}).x - middle.x);
  // Written as a negation so that a radius that is NaN is turned away too.
  if (!IsFinite(middle) || !(radius_x < 1e12)) return;
  if (radius_x < 0.5) return Dot(centre, ink);
  constexpr double kHeightWithSquarePixels = Screen::kWidth * 3.0 / 4;
  // The vertical radius shrinks with the number of rows: at 640 columns, a radius of 48 becomes 35
  // rows high on a screen of 350 rows.
  PenFor(ink).Ellipse(middle, radius_x, radius_x * screen_.Height() / kHeightWithSquarePixels);
}

void Graphics::Turtle(Point start, std::string_view commands, Ink ink) {
  Turtle(start, Stamp(commands), ink);
}

void Graphics::Turtle(Point start, const Stamp& stamp, Ink ink) {
  PenFor(ink).Print(ToPixels(start), stamp);
}

Graphics::Pen Graphics::PenFor(Ink ink, DashPattern pattern) {
  return {screen_, ink.value_or(console_.Colours().foreground), pattern};
}

}  // namespace korvane
