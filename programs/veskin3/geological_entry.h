#pragma once

#include "platform/platform.h"

namespace korvane::veskin3 {

/// Asks for a locality and the field data of its specimens, and stores them in the geological file
/// that the user names.
void TypeGeologicalFile(Platform& platform);

}  // namespace korvane::veskin3
