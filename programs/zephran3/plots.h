#pragma once

#include "platform/platform.h"
#include "zephran3/model.h"
#include "zephran3/rotating_grains.h"

/// Both displays leave the graphics screen current.
namespace korvane::zephran3 {

/// The last tick of the ln P axis: a round number that is not below the largest value.
double LogDegreeLimit(float largest);

/// Draws ln P and then T against the strain, each until a key is pressed.
void DrawModelResults(Platform& platform, const ModelResults& results);

/// Shows the axes of the grains on an equal-area net for a second.
void ShowGrainFabric(Platform& platform, const GrainFabric& fabric);

}  // namespace korvane::zephran3
