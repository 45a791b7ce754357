#pragma once

#include "platform/platform.h"

namespace korvane::telvo3 {

/// Plots the principal directions of the chosen file on the net, and shows and writes their
/// statistics by the method of the main menu's entry.
void RunDirectionStatistics(Platform& platform);

}  // namespace korvane::telvo3
