#pragma once

#include <string_view>

#include "platform/platform.h"

/// A pair of axes on the 640 by 350 screen whose names stand on the text grid, and whose numbers
/// are lettered in one face: the y numbers level with their ticks, the x numbers centred under
/// theirs.
namespace korvane {

/// Has ticks at both values and midway, and runs on beyond the last for a fifth of their distance.
struct GridAxis {
  std::string_view name;
  double first_tick = 0;
  double last_tick = 1;
};

/// Opens an empty graphics screen, draws the axes and leaves their coordinates as the world window.
/// Needs the fonts of Platform::RequireFonts, and leaves a face of its own selected.
/// The name of the y axis starts at `y_name_column` of row 2; the rest of that row is free for a
/// title. Returns the length of the x axis.
double DrawGridAxes(Platform& platform, const GridAxis& x, const GridAxis& y, int y_name_column);

}  // namespace korvane
