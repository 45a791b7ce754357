#pragma once

#include <string_view>

#include "brask3/quick_view_table.h"
#include "platform/platform.h"

/// The two halves of the page, on a graphics screen whose coordinates are pixels.
namespace korvane::brask3 {

/// The title, and on the left the shape against P and P against Km.
void DrawParameterPlots(Platform& platform, const QuickViewTable& table, std::string_view title);

/// On the right the geographic net and, when a specimen has a place on it, the palaeogeographic
/// one.
void DrawNets(Platform& platform, const QuickViewTable& table);

}  // namespace korvane::brask3
