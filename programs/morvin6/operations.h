#pragma once

#include <string>

#include "morvin6/curve_file.h"
#include "morvin6/furnace.h"
#include "platform/platform.h"

/// The dialogues that derive one column of a curve file from others. Each works on its own copy of
/// the file and saves it once, so one that stops early or throws has changed nothing.
namespace korvane::morvin6 {

/// `outliers` becomes what the test before the smoothing finds.
void SmoothFurnaceCurve(Platform& platform, CurveFile file, OutlierList& outliers);

/// The dialog for the furnace file opens in `directory` and changes it.
void SubtractFreeFurnace(Platform& platform, CurveFile file, std::string& directory);

void NormCurveByMaximum(Platform& platform, CurveFile file);

void CalculateBulkSusceptibility(Platform& platform, CurveFile file);

/// Like the quick plot it remembers the file, together with `directory`.
void SeparateFerroPara(Platform& platform, CurveFile file, const std::string& directory);

}  // namespace korvane::morvin6
