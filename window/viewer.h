#pragma once

#include "platform/channel.h"
#include "raster/raster.h"

namespace korvane::window {

/// Opens the window and serves the programs at the other end of the channel, until the last of
/// them ends or the user closes it. Throws Failure, before it has sent anything, when no window
/// opens.
void RunViewer(const Channel& channel, const Rasteriser& rasteriser);

}  // namespace korvane::window
