#pragma once

#include <span>

#include "gundra3/axis_description.h"
#include "gundra3/plot_values.h"
#include "platform/console.h"

namespace korvane::gundra3 {

/// Tells the user how far the points reach and asks for whatever the plot kind leaves open, until
/// both axes have an extent and hold their marks.
Axes PrepareAxes(Console& console, const PlotRequest& request, std::span<const Point> points);

}  // namespace korvane::gundra3
