#pragma once

#include "platform/platform.h"

namespace korvane::korvane3 {

/// Shows the main menu until an entry starts its program, or the user ends the suite.
void RunMainMenu(Platform& platform);

}  // namespace korvane::korvane3
