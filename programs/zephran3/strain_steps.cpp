/*
 * Spaces the strains of a curve evenly, rejecting input that would give no progress or too many
 * points.
 */
#include "zephran3/strain_steps.h"

namespace korvane::zephran3 {

std::optional<std::vector<double>> StrainSteps(float maximum, float points) {
  constexpr float kShortfall = 0.0001F;
  const double first = static_cast<double>(maximum) / points;
  if (!IsBeyond(first, kShortfall)) return std::nullopt;
  std::vector<double> strains;
  // For a maximum of 1 and 4 points the strains are 0.25, 0.4999, 0.7498 and 0.9997; the next,
  // 1.2496, ends the loop.
  for (std::size_t i = 0; i <= kMostCurvePoints; ++i) {
    const double strain = first + static_cast<double>(i) * (first - kShortfall);
    if (IsBeyond(strain, maximum)) return strains;
    strains.push_back(strain);
  }
  return std::nullopt;
}

}  // namespace korvane::zephran3
