#pragma once

#include "morvin6/curve_file.h"
#include "platform/console.h"

/// What has been done to a file so far, at the top of an empty screen.
namespace korvane::morvin6 {

void ShowSpecimenState(Console& console, const CurveFile& file);
void ShowFurnaceFileState(Console& console, const CurveFile& file);

}  // namespace korvane::morvin6
