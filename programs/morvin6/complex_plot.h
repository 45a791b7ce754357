#pragma once

#include "platform/platform.h"

namespace korvane::morvin6 {

/// Up to ten curves in one figure, with the quantity, the branches and the axes that the user asks
/// for; again and again until the user leaves.
void ComplexCurvePlot(Platform& platform);

}  // namespace korvane::morvin6
