/*
 * Plots pairs of values as small circles in a grid whose ranges are taken from the data, then
 * waits for a key.
 */
#include "tambro3/correlation_plot.h"

#include <algorithm>
#include <cmath>

#include "grid_axes/grid_axes.h"

namespace korvane::tambro3 {
namespace {

GridAxis AxisAround(std::string_view name, std::span<const DataPair> pairs,
                    double DataPair::*coordinate) {
  const auto [lowest, highest] = std::ranges::minmax(pairs, {}, coordinate);
  // The floor plus one, unlike a ceiling, never gives an empty range: values from 2.3 to 3 get an
  // axis from 2 to 4, and values that are all 3 get one from 3 to 4.
  return {name, std::floor(lowest.*coordinate), std::floor(highest.*coordinate) + 1};
}

}  // namespace

void PlotCorrelation(Platform& platform, std::string_view x_name, std::string_view y_name,
                     std::span<const DataPair> pairs) {
  constexpr int kYNameColumn = 2;
  const double width = DrawGridAxes(platform, AxisAround(x_name, pairs, &DataPair::x),
                                    AxisAround(y_name, pairs, &DataPair::y), kYNameColumn);
  for (const auto [x, y] : pairs) platform.graphics.Circle({x, y}, 0.005 * width);
  platform.console.WaitKey();
}

}  // namespace korvane::tambro3
