#pragma once

#include <span>
#include <string_view>

#include "fitting/straight_line.h"
#include "platform/platform.h"

namespace korvane::tambro3 {

/// Draws at least one pair between axes that end on whole numbers, and waits for a key.
/// Leaves the graphics screen current, so that a series of plots does not flicker.
void PlotCorrelation(Platform& platform, std::string_view x_name, std::string_view y_name,
                     std::span<const DataPair> pairs);

}  // namespace korvane::tambro3
