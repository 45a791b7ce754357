#pragma once

#include "platform/platform.h"

namespace korvane::brask3 {

/// Shows one page of overview plots of a data file until a key is pressed.
void RunQuickView(Platform& platform);

}  // namespace korvane::brask3
