#pragma once

#include "platform/platform.h"

namespace korvane::morvin6 {

/// The program for thermomagnetic curves, from its title to the last entry of its main menu.
void RunCurveEvaluation(Platform& platform);

}  // namespace korvane::morvin6
