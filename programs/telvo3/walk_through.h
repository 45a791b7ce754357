#pragma once

#include <span>

#include "platform/platform.h"
#include "telvo3/net_plot.h"
#include "telvo3/selection.h"

namespace korvane::telvo3 {

/// Lets the user find specimens by name on a white net, mark them and give each group of marked
/// ones a colour, for as many rounds as wanted. Changes nothing of the specimens but their marks.
void WalkThroughSpecimens(Platform& platform, const NetPlot& plot, std::span<Specimen> specimens);

}  // namespace korvane::telvo3
