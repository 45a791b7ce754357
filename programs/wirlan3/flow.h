#pragma once

#include "platform/platform.h"

namespace korvane::wirlan3 {

/// Shows a copy of the main menu in which every entry leads to its chapter of the manual.
void RunManualViewer(Platform& platform);

}  // namespace korvane::wirlan3
