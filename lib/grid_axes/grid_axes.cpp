#include "grid_axes/grid_axes.h"

#include <array>
#include <cmath>

#include "text/numbers.h"
#include "text/strings.h"

namespace korvane {
namespace {

constexpr int kXLabelRow = 24;
constexpr int kYNameRow = 2;
constexpr int kYLabelFace = 1;  // of the faces that Platform::RequireFonts loads: 14 pixels high

/// The ticks have the same places on every plot: how far each lies from the first tick to the last,
/// and the column nearest to it.
struct Tick {
  double share;
  int x_label_column;
};
constexpr std::array<Tick, 3> kTicks = {{{0, 6}, {0.5, 37}, {1, 67}}};

double ValueAt(const GridAxis& axis, double share) {
  return std::lerp(axis.first_tick, axis.last_tick, share);
}

/// A tick of the y axis may lie anywhere within a row of text, so its number is lettered level with
/// it instead, from the left edge of the screen.
void DrawYLabel(Platform& platform, const WorldWindow& window, double value) {
  Graphics& graphics = platform.graphics;
  Lettering& lettering = platform.lettering;
  const double middle = graphics.ToPixels({0, value}).y;
  graphics.ClearWindow();
  lettering.Draw({0, middle - lettering.FigureMiddle()}, NumberText(value));
  graphics.SetWindow(window);
}

}  // namespace

double DrawGridAxes(Platform& platform, const GridAxis& x, const GridAxis& y, int y_name_column) {
  Console& console = platform.console;
  Graphics& graphics = platform.graphics;
  const Point origin{x.first_tick, y.first_tick};
  const Point end{ValueAt(x, 1.2), ValueAt(y, 1.2)};
  const double width = end.x - origin.x;
  const double height = end.y - origin.y;
  const WorldWindow window{origin.x - width / 10, origin.y - height / 8, end.x, end.y};
  graphics.Open(ScreenMode::Graphics640x350);
  graphics.SetWindow(window);

  // A character erases the drawing under its cell, so all text goes first.
  console.At(kXLabelRow, Screen::kColumns - Width(x.name)).Write(x.name);
  console.At(kYNameRow, y_name_column).Write(y.name);
  platform.lettering.SelectFace(kYLabelFace);
  for (const Tick& tick : kTicks) {
    console.At(kXLabelRow, tick.x_label_column).Write(NumberText(ValueAt(x, tick.share)));
    DrawYLabel(platform, window, ValueAt(y, tick.share));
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
