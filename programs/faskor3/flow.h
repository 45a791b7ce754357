#pragma once

#include "platform/platform.h"

namespace korvane::faskor3 {

/// Shows, and may print, the orientation tensors of the foliations and lineations of the file that
/// was chosen in the main menu.
void RunOrientationTensor(Platform& platform);

}  // namespace korvane::faskor3
