#pragma once

#include "morvin6/curve_file.h"
#include "platform/platform.h"

namespace korvane::morvin6 {

/// Shows the stored result of the separation, and on request prints it or writes it to a CUC file.
void ResolutionOutprint(Platform& platform, const CurveFile& file);

}  // namespace korvane::morvin6
