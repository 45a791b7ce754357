/*
 * Draws the two halves of the page from a finished table, in fixed pixel positions with y growing
 * downwards. The degree axis is worked out once and shared by both plots: it runs across in the
 * upper one and upwards in the lower one. Markers are placed through the axes' ShareOf in the
 * plots and through PlaceOf in the nets.
 */
#include "brask3/page.h"

#include <algorithm>
#include <array>
#include <string>

#include "anisotropy/engineering.h"
#include "fabric/specimen_system.h"
#include "net/equal_area.h"
#include "net/note.h"
#include "text/numbers.h"

namespace korvane::brask3 {
namespace {

constexpr double kLeft = 50;  // of both parameter plots
constexpr double kRight = 250;
// The centres are 220 pixels apart and the radii 100, which leaves 20 pixels between the circles.
constexpr PixelNet kGeographicNet{{500, 120}, 100};
constexpr PixelNet kPalaeogeographicNet{{500, 340}, 100};

void DrawPointMarker(Graphics& graphics, Point at) {
  graphics.FillBox({at.x - 2, at.y - 2}, {at.x + 2, at.y + 2});
}

void DrawOpenMarker(Graphics& graphics, Point at) {
  graphics.Box({at.x - 2, at.y - 2}, {at.x + 2, at.y + 2});
}

// A value halfway along the axis lands at 50 + 200 * 0.5 = 150. Values outside the ticks are not
// clipped, so the axis must span the rows.
double XOf(const AxisTicks& axis, double value) {
  return kLeft + (kRight - kLeft) * axis.ShareOf(value);
}

// The low tick of DegreeAxis is exactly 1, so the exact comparison picks it out.
std::string DegreeLabel(double degree) {
  return degree == 1 ? "  1" : NumberText(degree);
}

void DrawLeftTick(Platform& platform, double y, std::string_view label) {
  platform.graphics.Line({kLeft, y}, {kLeft + 5, y});
  platform.lettering.Draw({20, platform.lettering.TopLevelWith(y)}, label);
}

void DrawShapePlot(Platform& platform, const QuickViewTable& table, const AxisTicks& degrees) {
  constexpr std::array<std::string_view, 5> kLabels = {"-1.0", "-0.5", "   0", " 0.5", " 1.0"};
  // Shape 1 lies at y = 30, 0 at 115 and -1 at 200. The degree ticks from 110 to 120 therefore
  // cross the zero line.
  const auto y_of = [](double shape) { return 200 - 85 * (shape + 1); };
  Graphics& graphics = platform.graphics;

  graphics.Line({kLeft, y_of(0)}, {kRight, y_of(0)});
  for (const double degree : {degrees.low, degrees.middle, degrees.high}) {
    const double x = XOf(degrees, degree);
    graphics.Line({x, 110}, {x, 120});
    platform.lettering.Draw({x - 15, 120}, DegreeLabel(degree));
  }
  platform.lettering.Draw({270, 110}, "P");

  graphics.Line({kLeft, y_of(-1)}, {kLeft, y_of(1)});
  for (int i = 0; i < std::ssize(kLabels); ++i) {
    // Steps of a half from -1 to 1, in the same order as the labels.
    DrawLeftTick(platform, y_of(0.5 * i - 1), kLabels[i]);
  }
  platform.lettering.Draw({25, 5}, table.shape == ShapeParameter::U ? "U" : "T");

  for (const QuickViewRow& row : table.rows) {
    DrawPointMarker(graphics, {XOf(degrees, row.degree), y_of(row.shape)});
  }
}

void DrawMeanPlot(Platform& platform, const QuickViewTable& table, const AxisTicks& degrees) {
  constexpr double kBottom = 430;
  // The lowest degree lies at 430 and the highest at 260, as the share is subtracted from the
  // bottom.
  const auto y_of = [&](double degree) { return kBottom - 170 * degrees.ShareOf(degree); };
  const AxisTicks means = MeanAxis(table.rows);
  Graphics& graphics = platform.graphics;

  graphics.Line({kLeft, kBottom}, {kRight, kBottom});
  for (const double mean : {means.low, means.middle, means.high}) {
    const double x = XOf(means, mean);
    graphics.Line({x, kBottom}, {x, kBottom - 5});
    platform.lettering.Draw({x - 15, 440}, FormatEngineering(mean, 3));
  }
  platform.lettering.Draw({300, 440}, "Km");

  graphics.Line({kLeft, kBottom}, {kLeft, y_of(degrees.high)});
  for (const double degree : {degrees.low, degrees.middle, degrees.high}) {
    DrawLeftTick(platform, y_of(degree), DegreeLabel(degree));
  }
  platform.lettering.Draw({30, 240}, "P");

  for (const QuickViewRow& row : table.rows) {
    DrawPointMarker(graphics, {XOf(means, row.mean), y_of(row.degree)});
  }
}

void DrawNet(Platform& platform, const PixelNet& net, std::string_view name) {
  const auto [x, y] = net.centre;
  platform.graphics.Line({x - net.radius, y}, {x + net.radius, y});
  platform.graphics.Line({x, y - net.radius}, {x, y + net.radius});
  platform.graphics.Circle(net.centre, net.radius);
  platform.lettering.Draw({x - net.radius, y - net.radius}, name);
}

void DrawAxes(Graphics& graphics, const PixelNet& net, const ExtremeAxes& axes) {
  DrawPointMarker(graphics, net.PlaceOf(axes.maximum));
  // Two circles, one inside the other, mark the minimum, and a filled box the maximum. DrawNets
  // uses a single circle for the foliation pole and an open box for the lineation, so the four
  // marks stay distinct.
  for (const int radius : {2, 1}) graphics.Circle(net.PlaceOf(axes.minimum), radius);
}

}  // namespace

void DrawParameterPlots(Platform& platform, const QuickViewTable& table, std::string_view title) {
  // A long title gives way to the name of the net.
  constexpr int kTitleEnd = 392;
  constexpr int kTitleRoom = 332;
  const std::string shown = platform.lettering.CutToFit(title, kTitleRoom);
  // Short titles start at 290; one wider than 102 pixels moves left so that it ends at 392, just
  // before the net's name at 400. A title of 200 pixels starts at 192, and one that fills the room
  // of 332 starts at 60.
  const int left = std::min(kTitleEnd - platform.lettering.WidthOf(shown), 290);
  platform.lettering.Draw({static_cast<double>(left), 20}, shown);
  const AxisTicks degrees = DegreeAxis(table.rows);
  DrawShapePlot(platform, table, degrees);
  DrawMeanPlot(platform, table, degrees);
}

void DrawNets(Platform& platform, const QuickViewTable& table) {
  Graphics& graphics = platform.graphics;
  DrawNet(platform, kGeographicNet, "GEO");
  // Specimens that were not turned are still drawn on this net, so their number goes into the
  // note.
  if (const auto note =
          NotTurnedNote(std::ranges::count_if(table.rows, &QuickViewRow::not_turned))) {
    LetterNetNote(platform.lettering, kGeographicNet, *note);
  }
  for (const QuickViewRow& row : table.rows) {
    DrawAxes(graphics, kGeographicNet, row.geographic);
    if (row.foliation_pole) graphics.Circle(kGeographicNet.PlaceOf(*row.foliation_pole), 2);
    if (row.lineation) DrawOpenMarker(graphics, kGeographicNet.PlaceOf(*row.lineation));
  }

  const auto is_rotated = [](const QuickViewRow& row) { return row.palaeogeographic.has_value(); };
  // Also true for an empty table, which gets the geographic net alone.
  if (std::ranges::none_of(table.rows, is_rotated)) return;
  DrawNet(platform, kPalaeogeographicNet, "PA1");
  for (const QuickViewRow& row : table.rows) {
    // Rows without a reference frame are passed over here, though their axes are on the geographic
    // net.
    if (row.palaeogeographic) DrawAxes(graphics, kPalaeogeographicNet, *row.palaeogeographic);
  }
}

}  // namespace korvane::brask3
