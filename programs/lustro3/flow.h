#pragma once

#include "platform/platform.h"

namespace korvane::lustro3 {

/// Shows, prints or exports the factors and principal directions of each specimen of the file that
/// was chosen in the main menu.
void RunConciseOutprint(Platform& platform);

}  // namespace korvane::lustro3
