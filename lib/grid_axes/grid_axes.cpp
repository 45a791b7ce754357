#include "grid_axes/grid_axes.h"

#include <array>
#include <cmath>

#include "text/numbers.h"
#include "text/strings.h"

namespace korvane {
namespace {

constexpr int kXLabelRow = 24;
constexpr int kYNameRow = 2;

/// The ticks have the same places on every plot: the cells nearest to them, and how far each lies
/// from the first tick to the last.
struct Tick {
  double share;
  int x_label_column;
  int y_label_row;
};
constexpr std::array<Tick, 3> kTicks = {{{0, 6, 23}, {0.5, 37, 14}, {1, 67, 5}}};

double ValueAt(const GridAxis& axis, double share) {
  return std::lerp(axis.first_tick, axis.last_tick, share);
}

}  // namespace

double DrawGridAxes(Platform& platform, const GridAxis& x, const GridAxis& y, int y_name_column) {
  Console& console = platform.console;
  Graphics& graphics = platform.graphics;
  const Point origin{x.first_tick, y.first_tick};
  const Point end{ValueAt(x, 1.2), ValueAt(y, 1.2)};
  const double width = end.x - origin.x;
  const double height = end.y - origin.y;
  graphics.Open(ScreenMode::Graphics640x350);
  graphics.SetWindow({origin.x - width / 10, origin.y - height / 8, end.x, end.y});

  // A character erases the drawing under its cell, so all text goes first.
  console.At(kXLabelRow, Screen::kColumns - Width(x.name)).Write(x.name);
  console.At(kYNameRow, y_name_column).Write(y.name);
  for (const Tick& tick : kTicks) {
    console.At(kXLabelRow, tick.x_label_column).Write(NumberText(ValueAt(x, tick.share)));
    console.At(tick.y_label_row, 1).Write(NumberText(ValueAt(y, tick.share)));
  }

  graphics.Line(origin, {end.x, origin.y});
  graphics.Line(origin, {origin.x, end.y});
  for (const Tick& tick : kTicks) {
    const Point at{ValueAt(x, tick.share), ValueAt(y, tick.share)};
    graphics.Line({at.x, origin.y}, {at.x, origin.y + height / 50});
    graphics.Line({origin.x, at.y}, {origin.x + width / 60, at.y});
  }
  return width;
}

}  // namespace korvane
