#pragma once

#include "platform/platform.h"

namespace korvane::gundra3 {

/// Plots two quantities of every specimen against each other, and lets the user mark points.
void RunParameterPlot(Platform& platform);

}  // namespace korvane::gundra3
