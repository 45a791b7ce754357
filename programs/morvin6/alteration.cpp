#include "morvin6/alteration.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace korvane::morvin6 {
namespace {

/// Follows a branch from its cold end to the turning point. The temperatures asked for must ascend,
/// from above the first reading's to no more than the last one's.
class Ascent {
 public:
  explicit Ascent(Curve readings) : readings_(std::move(readings)) {}

  float ValueAt(float temperature) {
    while (readings_[above_].temperature < temperature) ++above_;
    return Interpolate(readings_[above_ - 1], readings_[above_], temperature);
  }

 private:
  Curve readings_;
  std::size_t above_ = 1;
};

}  // namespace

std::optional<Alteration> AlterationIndex(const Curve& corrected) {
  constexpr int kMostDegrees = 1000;
  const std::size_t turn = TurningPoint(corrected);
  const float hottest = corrected[turn].temperature;
  const float cold_end = std::max(corrected.front().temperature, corrected.back().temperature);
  if (cold_end == hottest) return std::nullopt;

  Ascent heating({corrected.begin(), corrected.begin() + turn + 1});
  Ascent cooling({corrected.rbegin(), corrected.rend() - turn});
  std::optional<Alteration> alteration;
  for (int degree = 1; degree <= kMostDegrees; ++degree) {
    const float temperature = std::floor(cold_end) + static_cast<float>(degree);
    if (temperature > hottest) break;
    const float index = (cooling.ValueAt(temperature) - heating.ValueAt(temperature)) /
                        corrected.front().value * 100;
    if (!std::isfinite(index)) return std::nullopt;
    if (!alteration) alteration = {index, index, temperature};
    if (std::abs(index) > std::abs(alteration->largest)) {
      alteration = {alteration->at_cold_end, index, temperature};
    }
  }
  return alteration;
}

}  // namespace korvane::morvin6
