#pragma once

#include "platform/platform.h"

namespace korvane::veskin3 {

/// Performs the one operation on a data file that the main menu has asked for.
void RunEditor(Platform& platform);

}  // namespace korvane::veskin3
