#pragma once

#include <optional>
#include <span>

namespace korvane {

struct DataPair {
  double x = 0;
  double y = 0;
};

/// y = intercept + slope x, with the standard errors of both.
struct StraightLine {
  double intercept = 0;
  double slope = 0;
  double intercept_error = 0;
  double slope_error = 0;
};

/// The least-squares line of y on x. None for fewer than three pairs, or when all x are equal.
std::optional<StraightLine> LinearLeastSquares(std::span<const DataPair> pairs);

/// From -1 to 1. None when all x or all y are equal.
std::optional<double> CorrelationCoefficient(std::span<const DataPair> pairs);

}  // namespace korvane
