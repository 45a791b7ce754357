#pragma once

#include "platform/platform.h"

namespace korvane::quintel3 {

/// Splits the AMS of each specimen of the chosen remanence file into an ASF and an ASP file.
void RunParaFerroSeparation(Platform& platform);

}  // namespace korvane::quintel3
