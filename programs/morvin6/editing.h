#pragma once

#include "morvin6/curve_file.h"
#include "morvin6/furnace.h"
#include "platform/platform.h"

/// Viewing and correcting the primary data. Every change is saved at once.
namespace korvane::morvin6 {

/// Lets the user correct a specimen's bulk susceptibility, volume, mass and density, and then view
/// its points.
void EditAuxiliaryData(Platform& platform, CurveFile file);

/// Pages through the points and deletes those that the user names. The numbers of the outliers
/// stand out, and the list follows the deletions.
void ViewCurveRecords(Platform& platform, CurveFile file, OutlierList& outliers);

}  // namespace korvane::morvin6
