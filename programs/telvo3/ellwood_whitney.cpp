/*
 * Gathers the principal axes of all tensors into three lists by rank and takes each list's mean
 * direction and scatter from its mean outer product.
 */
#include "telvo3/ellwood_whitney.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace korvane::telvo3 {

StatisticsResultTable ComputeEllwoodWhitneyStatistics(std::span<const Matrix3> tensors) {
  std::array<std::vector<Vector3>, 3> directions;
  for (const Matrix3& tensor : tensors) {
    const Matrix3 vectors = PrincipalAxesOf(tensor).vectors;
    for (std::size_t i = 0; i < 3; ++i) directions[i].push_back(vectors.Column(i));
  }

  StatisticsResultTable results;
  for (std::size_t i = 0; i < 3; ++i) {
    // A vector and its opposite have the same outer product, so the arbitrary sign of an axis does
    // not affect the mean.
    const auto [values, vectors] = PrincipalAxesOf(MeanOuterProduct(directions[i]));
    // For identical axes, rounding can leave the largest eigenvalue just above 1.
    const double scatter = Degrees(std::acos(std::min(values[0], 1.0)));
    results.axes[i] = {
        vectors.Column(0), {vectors.Column(1), scatter}, {vectors.Column(2), scatter}};
  }
  return results;
}

}  // namespace korvane::telvo3
