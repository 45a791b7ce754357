#pragma once

#include "platform/platform.h"

namespace korvane::nebrik3 {

/// Lists the anisotropy factors of the file that was chosen in the main menu, with their
/// statistics, on the screen, on the printer or in a file.
void RunFactorListing(Platform& platform);

}  // namespace korvane::nebrik3
