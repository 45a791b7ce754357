#pragma once

#include "platform/platform.h"

namespace korvane::korvane3 {

/// Shows the direction symbols with their codes, lets the user change those, and stores the table.
void EditSymbols(Platform& platform);

}  // namespace korvane::korvane3
