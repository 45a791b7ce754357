#include "fitting/straight_line.h"

#include <algorithm>
#include <cmath>

namespace korvane {
namespace {

/// Sums of products about the means. Plain sums of squares would cancel when the fit is good.
struct CentredSums {
  DataPair mean;
  double xx = 0;
  double xy = 0;
  double yy = 0;
};

// The means are updated pair by pair, which leaves the sums exactly 0 for equal values.
CentredSums SumsOf(std::span<const DataPair> pairs) {
  CentredSums sums;
  double count = 0;
  for (const auto [x, y] : pairs) {
    const double dx = x - sums.mean.x;
    const double dy = y - sums.mean.y;
    ++count;
    sums.mean = {sums.mean.x + dx / count, sums.mean.y + dy / count};
    sums.xx += dx * (x - sums.mean.x);
    sums.xy += dx * (y - sums.mean.y);
    sums.yy += dy * (y - sums.mean.y);
  }
  return sums;
}

}  // namespace

std::optional<StraightLine> LinearLeastSquares(std::span<const DataPair> pairs) {
  const auto [mean, xx, xy, yy] = SumsOf(pairs);
  if (pairs.size() < 3 || !(xx > 0)) return std::nullopt;
  const double slope = xy / xx;
  double residual_sum = 0;
  for (const auto [x, y] : pairs) residual_sum += std::pow(y - mean.y - slope * (x - mean.x), 2);

  const auto count = static_cast<double>(pairs.size());
  const double deviation = std::sqrt(residual_sum / (count - 2));
  return StraightLine{.intercept = mean.y - slope * mean.x,
                      .slope = slope,
                      .intercept_error = deviation * std::sqrt(1 / count + mean.x * mean.x / xx),
                      .slope_error = deviation / std::sqrt(xx)};
}

std::optional<double> CorrelationCoefficient(std::span<const DataPair> pairs) {
  const auto [mean, xx, xy, yy] = SumsOf(pairs);
  if (!(xx > 0 && yy > 0)) return std::nullopt;
  return std::clamp(xy / (std::sqrt(xx) * std::sqrt(yy)), -1.0, 1.0);
}

}  // namespace korvane
