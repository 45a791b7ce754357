#pragma once

#include "platform/platform.h"

namespace korvane::zephran3 {

/// Asks for a model and its parameters, computes its curves, and draws, writes or prints them.
void RunStrainModelling(Platform& platform);

}  // namespace korvane::zephran3
