#pragma once

#include <optional>

#include "morvin6/curve_file.h"
#include "morvin6/separation.h"
#include "platform/platform.h"

/// The plots of one file, which choose their axes by themselves.
namespace korvane::morvin6 {

/// Asks for a file and shows both branches, with the alteration index where it has a meaning.
void QuickCurvePlot(Platform& platform);

/// Shows the corrected heating branch, asks for an interval and shows what was fitted in it.
/// None when the user wants no fit; throws Refusal when the interval allows none.
std::optional<Separation> FitInPlot(Platform& platform, const CurveFile& file);

/// Shows a free furnace as measured and as smoothed.
void PlotSmoothing(Platform& platform, const CurveFile& file, const Curve& smoothed);

}  // namespace korvane::morvin6
