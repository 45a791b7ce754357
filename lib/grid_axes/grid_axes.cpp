#include "grid_axes/grid_axes.h"

#include <array>
#include <cmath>

#include "text/numbers.h"
#include "text/strings.h"

namespace korvane {
namespace {

constexpr int kXNameRow = 24;
constexpr int kYNameRow = 2;
constexpr int kLabelFace = 1;  // of the faces that Platform::RequireFonts loads: 14 pixels high

/// How far each tick lies from the first to the last.
constexpr std::array<double, 3> kTicks = {0, 0.5, 1};

double ValueAt(const GridAxis& axis, double share) {
  return std::lerp(axis.first_tick, axis.last_tick, share);
}

/// A tick of the y axis may lie anywhere within a row of text, so its number is lettered level with
/// it instead, from the left edge of the screen.
void DrawYLabel(Platform& platform, const WorldWindow& window, double value) {
  Graphics& graphics = platform.graphics;
  Lettering& lettering = platform.lettering;
  const double tick = graphics.ToPixels({0, value}).y;
  graphics.ClearWindow();
  lettering.Draw({0, lettering.TopLevelWith(tick)}, NumberText(value));
  graphics.SetWindow(window);
}

/// In the face of the y numbers, centred under its tick, level with the middle of the row of the
/// x axis's name.
void DrawXLabel(Platform& platform, const WorldWindow& window, double value, int row_height) {
  Graphics& graphics = platform.graphics;
  Lettering& lettering = platform.lettering;
  const std::string figures(Trim(NumberText(value)));
  const double tick = graphics.ToPixels({value, 0}).x;
  const double middle = (kXNameRow - 0.5) * row_height;
  graphics.ClearWindow();
  lettering.Draw({lettering.LeftCentredOn(tick, figures), middle - lettering.FigureMiddle()},
                 figures);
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
  console.At(kXNameRow, Screen::kColumns - Width(x.name)).Write(x.name);
  console.At(kYNameRow, y_name_column).Write(y.name);
  platform.lettering.SelectFace(kLabelFace);
  for (const double share : kTicks) {
    DrawXLabel(platform, window, ValueAt(x, share), platform.CurrentScreen().CellHeight());
    DrawYLabel(platform, window, ValueAt(y, share));
  }

  graphics.Line(origin, {end.x, origin.y});
  graphics.Line(origin, {origin.x, end.y});
  for (const double share : kTicks) {
    const Point at{ValueAt(x, share), ValueAt(y, share)};
    graphics.Line({at.x, origin.y}, {at.x, origin.y + height / 50});
    graphics.Line({origin.x, at.y}, {origin.x + width / 60, at.y});
  }
  return width;
}

}  // namespace korvane
