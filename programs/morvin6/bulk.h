#pragma once

#include <optional>
#include <vector>

#include "morvin6/curve_file.h"

namespace korvane::morvin6 {

/// The methods for which the specimen's auxiliary data are given.
std::vector<BulkMethod> PossibleBulkMethods(const CurveFile& file);

/// The specimen's volume in cm3 as a method finds it. None when it is 0 or undefined.
std::optional<float> BulkFactor(const CurveFile& file, BulkMethod method);

/// The same, but throws Refusal in place of giving none.
float RequireBulkFactor(const CurveFile& file, BulkMethod method);

/// The bulk susceptibility that a total susceptibility stands for.
float BulkOf(float total, float factor);
Curve BulkOf(const Curve& total, float factor);

}  // namespace korvane::morvin6
