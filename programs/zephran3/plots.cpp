/*
 * Turns model results into graphs of ln P and T, and a grain fabric into a dot diagram.
 * LargestLogDegree and LogDegreeLimit settle the ln P axis before anything is drawn; ShowCurves
 * then serves both graphs, with a member pointer choosing the quantity. Its wait for a key holds
 * the first graph until the second is due.
 */
#include "zephran3/plots.h"

#include <algorithm>
#include <chrono>
#include <cmath>

#include "grid_axes/grid_axes.h"
#include "net/equal_area.h"

namespace korvane::zephran3 {
namespace {

float LargestLogDegree(const std::vector<ModelCurve>& curves) {
  // Starting from 0 gives a usable axis even without points, as LogDegreeLimit(0) is 0.01.
  double largest = 0;
  for (const ModelCurve& curve : curves) {
    for (const ModelPoint& point : curve) largest = std::max(largest, point.log_degree);
  }
  return static_cast<float>(largest);
}

/// Every curve begins with `start`, if there is one.
void ShowCurves(Platform& platform, const ModelResults& results, const GridAxis& y_axis,
                double ModelPoint::*quantity, std::optional<Point> start) {
  constexpr int kYNameColumn = 1;
  const ModelParameters& parameters = results.parameters;
  const std::string_view x_name = parameters.strain == Strain::SimpleShear ? "gamma" : "ln S";
  DrawGridAxes(platform, {x_name, 0, parameters.maximum_strain}, y_axis, kYNameColumn);

  for (const ModelCurve& curve : results.curves) {
    std::vector<Point> line;
    if (start) line.push_back(*start);
    for (const ModelPoint& point : curve) line.push_back({point.strain, point.*quantity});
    platform.graphics.Polyline(line);
  }

  Console& console = platform.console;
  console.At(2, 10).Write(NameOf(parameters.model)).Write(" , ").Write(NameOf(parameters.strain));
  console.At(2, 60).Write("FILE: ").Write(kResultLabel);
  console.WaitKey();
}

}  // namespace

// Rounding alone could end below the largest value, so half a unit or one step is added: 2.4 gives
// 2.5, 0.34 gives 0.4 and 0.034 gives 0.04. A value that rounds up gains more, as 0.36 gives 0.5.
double LogDegreeLimit(float largest) {
  if (largest > 1) return std::round(largest) + 0.5;
  if (largest == 1 || largest == 0.1F) return largest;
  const double steps_per_unit = largest > 0.1F ? 10 : 100;
  return (std::round(largest * steps_per_unit) + 1) / steps_per_unit;
}

void DrawModelResults(Platform& platform, const ModelResults& results) {
  const double limit = LogDegreeLimit(LargestLogDegree(results.curves));
  ShowCurves(platform, results, {"ln P", 0, limit}, &ModelPoint::log_degree, Point{0, 0});
  // The undeformed rock is isotropic and has no T.
  ShowCurves(platform, results, {"T", -1, 1}, &ModelPoint::shape, std::nullopt);
}

void ShowGrainFabric(Platform& platform, const GrainFabric& fabric) {
  // Slightly wider than a pixel, which is 2.9334 / 640 = 0.0046 of the window, so a short line
  // serves as a dot.
  constexpr double kDotWidth = 0.005;
  Graphics& graphics = platform.graphics;
  graphics.Open(ScreenMode::Graphics640x350);
  // Width to height is 4:3, which keeps the unit circle round on a screen of that shape.
  graphics.SetWindow({.left = -1.4667, .bottom = -1.1, .right = 1.4667, .top = 1.1});
  graphics.Circle({0, 0}, 1);
  graphics.Line({-1, 0}, {1, 0});
  graphics.Line({0, -1}, {0, 1});
  for (const Direction axis : fabric) {
    const NetPoint point = EqualAreaPoint(axis);
    graphics.Line(point, {point.x + kDotWidth, point.y});
  }
  platform.console.Pause(std::chrono::seconds(1));
}

}  // namespace korvane::zephran3
