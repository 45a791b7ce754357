#pragma once

#include "platform/platform.h"

namespace korvane::krimbel3 {

/// Asks for a fabric element and draws the density of its directions on the equal-area net.
void RunContourDiagram(Platform& platform);

}  // namespace korvane::krimbel3
