#pragma once

#include "platform/platform.h"

namespace korvane::veskin3 {

/// Asks for a locality and its specimens, as tensor components or as factors and directions, and
/// stores them in the standard AMS data file that the user names.
void TypeAmsFile(Platform& platform);

}  // namespace korvane::veskin3
