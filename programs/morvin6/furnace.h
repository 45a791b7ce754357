#pragma once

#include <vector>

#include "morvin6/curve.h"

/// The signal of the empty furnace or cryostat: testing it, smoothing it and subtracting it.
namespace korvane::morvin6 {

/// Point numbers, counted from 1 and ascending.
using OutlierList = std::vector<int>;

/// The points that differ from the next one by more than 0.5.
OutlierList FindOutliers(const Curve& curve);

/// The numbers that the same measurements have once a point is deleted.
OutlierList AfterDeletion(OutlierList outliers, int deleted);

/// The mean of five points, in each branch by itself. The two points at either end of a branch
/// stay as they are. The curve must not be empty.
Curve RunningMeanSmoothing(const Curve& curve);

/// The root of the summed squared differences over n - 1, for n of at least 2.
double SmoothingDeviation(const Curve& measured, const Curve& smoothed);

/// The specimen less the furnace's value at the same temperature of the same branch. Beyond the
/// ends of a branch its end value serves; a furnace with fewer than five points after its turning
/// point serves with its heating branch for both. The furnace curve must have at least two points.
Curve SubtractFurnaceCurve(const Curve& specimen, const Curve& furnace);

}  // namespace korvane::morvin6
