#pragma once

#include "platform/platform.h"

namespace korvane::tambro3 {

/// Separates the ferromagnetic fabric of the chosen file, and shows or prints the report.
void RunLowFieldSeparation(Platform& platform);

}  // namespace korvane::tambro3
