#include "telvo3/net_plot.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <utility>
#include <vector>

#include "net/equal_area.h"
#include "net/note.h"

namespace korvane::telvo3 {
namespace {

/// The codes of K1, K2 and K3 in the symbol table.
constexpr std::array<char, 3> kAxisCodes = {'1', '2', '3'};

/// In pixels, up to the letter of the arrow.
constexpr int kTitleRoom = 430;
/// The height of the screen of the net, in pixels.
constexpr int kNetHeight = 480;

constexpr double kPixelsAcross = (Screen::kWidth - 1) / (kNetWindow.right - kNetWindow.left);
constexpr PixelNet kNetInPixels{
    {-kNetWindow.left * kPixelsAcross,
     kNetWindow.top / (kNetWindow.top - kNetWindow.bottom) * (kNetHeight - 1)},
    kPixelsAcross};

/// In pixels from the centre of a mean: the farthest that a large symbol reaches, its ring and its
/// border, and the border of a region's line.
constexpr double kRingedMeanReach = 9.5 + 3 + 1;

/// Below this size unit the shapes of the symbols run together: at 1 the square and the disc are
/// the same block of 3 by 3 pixels.
constexpr int kSmallestUnit = 2;

/// The size unit of the symbol of a mean whose region lies within the reach of a ring round it,
/// from the nearest point of the region's outline, in pixels from the pixel of the mean. At the
/// colour plot's size the line of a region hardly larger than the symbol runs along part of its
/// edge, and white on white the two would merge. The largest symbol that the line keeps clear of
/// is drawn instead, so that the symbol's black border parts them all round: each point of the
/// outline lies farther than the symbol's reach by a pixel's diagonal, beyond which a pixel touches
/// none of the symbol's, and by half a diagonal more, as far as a point may lie from the centre of
/// its pixel. On the examples this gives, in every case, the largest unit at which no pixel of the
/// line touches the symbol. A line that comes nearer even to the smallest symbol, as a sliver
/// through its mean does, or a region no larger than a pixel, or one that hugs its mean closely,
/// passes over the symbol of the colour plot's size as it does there.
int UnitWithin(double nearest_reach, SymbolNumber symbol) {
  constexpr double kClearance = 1.5 * std::numbers::sqrt2;
  for (int unit = kNormalSymbolUnit; unit >= kSmallestUnit; --unit) {
    if (nearest_reach > SymbolReach(symbol, unit) + kClearance) return unit;
  }
  return kNormalSymbolUnit;
}

struct Arrow {
  Point tip;
  std::array<Point, 3> ends;  ///< of the shaft and the two barbs
};

constexpr Arrow kNorthArrow{{0.95, 0.85}, {{{0.95, 0.7}, {0.9, 0.8}, {1, 0.8}}}};
constexpr Arrow kEastArrow{{1, 0.85}, {{{0.85, 0.85}, {0.95, 0.9}, {0.95, 0.8}}}};

/// Every shift by whole pixels but none, up to half a pixel beyond `reach`: the neighbours of a
/// pixel are those within 1.
std::vector<Pixel> ShiftsWithin(int reach) {
  std::vector<Pixel> shifts;
  for (int x = -reach; x <= reach; ++x) {
    for (int y = -reach; y <= reach; ++y) {
      if ((x != 0 || y != 0) && x * x + y * y <= reach * (reach + 1)) shifts.push_back({x, y});
    }
  }
  return shifts;
}

bool IsAmong(const std::string& letters, char letter) {
  return letters.find(letter) != std::string::npos;
}

}  // namespace

NetPlot::NetPlot(Platform& platform, std::string title, std::optional<std::string> note,
                 const PlottingOptions& options, const SymbolTable& symbols)
    : graphics_(platform.graphics),
      lettering_(platform.lettering),
      title_(std::move(title)),
      note_(std::move(note)),
      options_(options),
      symbols_(symbols) {}

void NetPlot::DrawStereonetFrame(Colour lines, Colour background) const {
  graphics_.SetWindow(kNetWindow);
  graphics_.FillBox({-1.05, -1.05}, {1.05, 1.05}, background);
  graphics_.Line({-1, 0}, {1, 0}, lines);
  graphics_.Line({0, -1}, {0, 1}, lines);
  graphics_.Circle({0, 0}, 1, lines);
  DrawTitles(lines);
  DrawTicks(lines);
  if (note_) {
    lettering_.SelectFace(5);
    graphics_.ClearWindow();
    LetterNetNote(lettering_, kNetInPixels, *note_, lines);
    graphics_.SetWindow(kNetWindow);
    lettering_.SelectFace(2);
  }
}

void NetPlot::PlotSpecimen(const Specimen& specimen, Colour colour) const {
  for (std::size_t i = 0; i < 3; ++i) {
    if (!options_.axes[i]) continue;
    PlotNetSymbol(graphics_, specimen.directions[i], kAxisCodes[i], SymbolSize::Normal, colour,
                  symbols_);
  }
  for (const FabricSet& set : specimen.record.fabric) PlotFabricElement(set, colour);
  for (const FabricSet& set : specimen.record.fabric) PlotLineation(set, colour);
}

void NetPlot::ShowSpecimens(std::span<const Specimen> specimens) const {
  graphics_.Open();
  DrawStereonetFrame(Colour::White, Colour::Black);
  for (const Specimen& specimen : specimens) PlotSpecimen(specimen, Colour::White);
}

void NetPlot::DrawMeanAxes(Method method, const StatisticsResultTable& results,
                           MeanStyle style) const {
  const auto is_shown = [&](std::size_t axis) { return options_.regions && options_.axes[axis]; };
  for (std::size_t i = 0; i < 3; ++i) {
    if (!is_shown(i)) continue;
    DrawMeanSymbol(method, results.axes[i], i, style,
                   style.border ? MeanPart::Ring : MeanPart::Symbol);
    if (!style.border) DrawRegion(method, results.axes[i], style.colours[i], {0, 0});
  }
  if (!style.border) return;
  // The bordered regions come after the rings, so that no ring hides one, and their lines come
  // last: where a line crosses a symbol, it marks it, as the lines of the colour plot do, and over
  // a symbol of its colour it cuts nothing. Every border goes before every line, so that no border
  // cuts the line of another region, and before every symbol, so that none cuts a symbol.
  for (std::size_t i = 0; i < 3; ++i) {
    if (!is_shown(i)) continue;
    // One pixel of the net, which is as high as it is wide.
    constexpr double kPixel = (kNetWindow.top - kNetWindow.bottom) / (kNetHeight - 1);
    for (const Pixel shift : ShiftsWithin(1)) {
      DrawRegion(method, results.axes[i], *style.border, {shift.x * kPixel, shift.y * kPixel});
    }
  }
  for (std::size_t i = 0; i < 3; ++i) {
    if (is_shown(i)) DrawMeanSymbol(method, results.axes[i], i, style, MeanPart::Symbol);
  }
  for (std::size_t i = 0; i < 3; ++i) {
    if (is_shown(i)) DrawRegion(method, results.axes[i], style.colours[i], {0, 0});
  }
}

void NetPlot::DrawMeanSymbol(Method method, const AxisRegion& region, std::size_t axis,
                             MeanStyle style, MeanPart part) const {
  const SymbolNumber symbol = symbols_.SymbolOf(kAxisCodes[axis]);
  const Colour colour = style.colours[axis];
  const NetPoint mean = EqualAreaPoint(region.centre);
  if (!style.border) return PlotSymbol(graphics_, kNetWindow, mean, symbol, colour, style.size);

  // A ring that follows the outline of the symbol, a gap away and bordered itself: alone the
  // symbol would pass for a specimen's mark of its axis, and in a region hardly larger than itself
  // it would look like the symbols of the other axes. A region that lies within the reach of the
  // ring would run all round along the symbol and hide its shape; there the symbol keeps the size
  // of the colour plot, or a smaller one that the region's line keeps clear of, and its region
  // surrounds it as it does there. It is drawn in pixels from the pixel of the mean, so that every
  // copy lies whole pixels away.
  const bool has_room = FarthestReach(method, region) > kRingedMeanReach;
  constexpr WorldWindow kPixels{0, kNetHeight - 1, Screen::kWidth - 1, 0};
  graphics_.SetWindow(kNetWindow);
  const Point place = graphics_.ToPixels(mean);
  const Point centre{std::floor(place.x + 0.5), std::floor(place.y + 0.5)};
  const std::optional<int> unit =
      has_room ? std::nullopt
               : std::optional(UnitWithin(NearestReach(method, region, centre), symbol));
  const auto plot = [&](Pixel shift, Colour ink) {
    const Point at{centre.x + shift.x, centre.y + shift.y};
    if (!unit) return PlotSymbol(graphics_, kPixels, at, symbol, ink, style.size);
    PlotSymbolAtUnit(graphics_, kPixels, at, symbol, ink, *unit);
  };
  if (part == MeanPart::Symbol) {
    for (const Pixel shift : ShiftsWithin(1)) plot(shift, *style.border);
    plot({0, 0}, colour);
  } else if (has_room) {
    for (const auto& [reach, ink] : {std::pair(3, *style.border), {2, colour}}) {
      for (const Pixel shift : ShiftsWithin(reach)) plot(shift, ink);
    }
  }
  graphics_.SetWindow(kNetWindow);
}

double NetPlot::FarthestReach(Method method, const AxisRegion& region) {
  const NetPoint mean = EqualAreaPoint(region.centre);
  double farthest = 0;
  for (const Vector3& point : OutlineOf(method, region)) {
    const NetPoint at = EqualAreaPoint(point);
    farthest = std::max(farthest, std::hypot(at.x - mean.x, at.y - mean.y) * kPixelsAcross);
  }
  return farthest;
}

double NetPlot::NearestReach(Method method, const AxisRegion& region, Point centre) const {
  double nearest = std::numeric_limits<double>::infinity();
  for (const Vector3& point : OutlineOf(method, region)) {
    const Point at = graphics_.ToPixels(EqualAreaPoint(point));
    nearest = std::min(nearest, std::hypot(at.x - centre.x, at.y - centre.y));
  }
  return nearest;
}

void NetPlot::DrawRegion(Method method, const AxisRegion& region, Colour colour,
                         Point shift) const {
  if (method == Method::Dravost) {
    DrawSolidOutline(region, colour, shift);
  } else {
    DrawDottedOutline(region, colour, shift);
  }
}

void NetPlot::DrawTitles(Colour colour) const {
  const bool tectonic = options_.system.kind == CoordinateSystem::Kind::Tectonic;
  lettering_.SelectFace(2);
  // Level with the title rather than with the heading of the table beside the net: a terminal
  // shows the letter in one row with the text, and would make it a heading of the table.
  lettering_.Draw({0.92, 1.04}, tectonic ? "L" : "N", colour);
  lettering_.Draw({-1, 1.05}, lettering_.CutToFit(title_, kTitleRoom), colour);
  lettering_.Draw({-1, 0.95}, options_.system.name, colour);

  // A tectonic system turns its lineation to the east.
  const Arrow& arrow = tectonic ? kEastArrow : kNorthArrow;
  for (const Point from : arrow.ends) graphics_.Line(from, arrow.tip, colour);
}

void NetPlot::DrawTicks(Colour colour) const {
  constexpr double kTick = 0.02;
  for (int tens = 1; tens < 9; ++tens) {
    const double radius = EqualAreaPoint(Direction{.inclination = 10.0 * tens}).y;
    for (const double along : {radius, -radius}) {
      graphics_.Line({along, -kTick}, {along, kTick}, colour);
      graphics_.Line({-kTick, along}, {kTick, along}, colour);
    }
  }
  for (int azimuth = 0; azimuth < 360; azimuth += 10) {
    const Point rim{std::sin(Radians(azimuth)), std::cos(Radians(azimuth))};
    graphics_.Line(rim, {rim.x * (1 + kTick), rim.y * (1 + kTick)}, colour);
  }
}

void NetPlot::PlotFabricElement(const FabricSet& set, Colour colour) const {
  const std::optional<Plane> plane = FoliationOf(set);
  if (!plane) return;
  const char letter = set.code.foliation;
  if (IsAmong(options_.poles, letter)) {
    PlotNetSymbol(graphics_, plane->Upright().Pole(), letter, SymbolSize::Normal, colour, symbols_);
  }
  if (IsAmong(options_.circles, letter)) DrawGreatCircle(*plane, colour);
}

void NetPlot::PlotLineation(const FabricSet& set, Colour colour) const {
  const std::optional<Direction> lineation = LineationOf(set);
  if (lineation && IsAmong(options_.lineations, set.code.lineation)) {
    PlotNetSymbol(graphics_, *lineation, set.code.lineation, SymbolSize::Normal, colour, symbols_);
  }
}

// From one end of the strike line through the line of dip to the other; a horizontal plane is the
// whole rim.
void NetPlot::DrawGreatCircle(Plane plane, Colour colour) const {
  if (std::fmod(plane.dip, 180) == 0) return graphics_.Circle({0, 0}, 1, colour);
  constexpr int kSteps = 36;  // the chords stay within half a pixel of the arc
  const Matrix3 frame =
      Matrix3::FromColumns({UnitVector({plane.dip_azimuth - 90, 0}),
                            OrientDown(UnitVector({plane.dip_azimuth, plane.dip})), Vector3{}});
  std::array<Point, kSteps + 1> arc;
  for (int step = 0; step <= kSteps; ++step) {
    const double pitch = Radians(180.0 * step / kSteps);
    arc[step] = EqualAreaPoint(MatVecMultiply(frame, {std::cos(pitch), std::sin(pitch), 0}));
  }
  graphics_.Polyline(arc, colour);
}

std::vector<Vector3> NetPlot::OutlineOf(Method method, const AxisRegion& region) {
  return ConfidenceOutline(region, method == Method::Dravost ? 180 : 360);
}

void NetPlot::DrawSolidOutline(const AxisRegion& region, Colour colour, Point shift) const {
  const std::vector<Vector3> outline = OutlineOf(Method::Dravost, region);
  for (std::size_t i = 1; i < outline.size(); ++i) {
    const NetPoint from = EqualAreaPoint(outline[i - 1]);
    const NetPoint to = EqualAreaPoint(outline[i]);
    // Where the outline crosses the horizontal it goes on at the opposite side of the net.
    if (std::hypot(to.x - from.x, to.y - from.y) < 1) {
      graphics_.Line({from.x + shift.x, from.y + shift.y}, {to.x + shift.x, to.y + shift.y},
                     colour);
    }
  }
}

void NetPlot::DrawDottedOutline(const AxisRegion& region, Colour colour, Point shift) const {
  for (const Vector3& point : OutlineOf(Method::Bootstrap, region)) {
    const NetPoint at = EqualAreaPoint(point);
    graphics_.Dot({at.x + shift.x, at.y + shift.y}, colour);
  }
}

}  // namespace korvane::telvo3
