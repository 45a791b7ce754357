#include "morvin6/furnace.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace korvane::morvin6 {
namespace {

/// One branch of the furnace curve as a function of temperature. Real temperatures step back at
/// times, so several pairs of readings may enclose one; the search goes on from the pair used last.
class FurnaceBranch {
 public:
  /// The readings end at the turning point.
  static FurnaceBranch Heating(std::span<const Reading> readings) {
    return {readings, 1, readings.front(), readings.back()};
  }

  /// The readings start at the turning point. Beyond the third from either end, its value serves.
  /// None when that leaves nothing between: the last readings of a run that was only heated often
  /// step back a little, and their value must not be taken for that of the whole way down.
  static std::optional<FurnaceBranch> Cooling(std::span<const Reading> readings) {
    constexpr std::size_t kMargin = 2;
    const std::size_t last = readings.size() - 1;
    if (last <= 2 * kMargin) return std::nullopt;
    return FurnaceBranch{readings, -1, readings[kMargin], readings[last - kMargin]};
  }

  float ValueAt(float temperature) {
    if (!Precedes(start_.temperature, temperature)) return start_.value;
    if (!Precedes(temperature, end_.temperature)) return end_.value;
    // The first reading precedes the temperature and a later one follows it, so a pair is found.
    while (Precedes(temperature, readings_[pair_].temperature) ||
           !Precedes(temperature, readings_[pair_ + 1].temperature)) {
      pair_ = (pair_ + 1) % (readings_.size() - 1);
    }
    return Interpolate(readings_[pair_], readings_[pair_ + 1], temperature);
  }

 private:
  FurnaceBranch(std::span<const Reading> readings, float direction, Reading start, Reading end)
      : readings_(readings), direction_(direction), start_(start), end_(end) {}

  bool Precedes(float temperature, float other) const {
    return direction_ * temperature < direction_ * other;
  }

  std::span<const Reading> readings_;
  float direction_;
  Reading start_;
  Reading end_;
  std::size_t pair_ = 0;
};

}  // namespace

OutlierList FindOutliers(const Curve& curve) {
  // In binary, two decimal values exactly 0.5 apart can differ by slightly more.
  constexpr double kLargestStep = 0.5 + 1e-3;
  OutlierList outliers;
  for (int point = 1; point < std::ssize(curve); ++point) {
    if (std::abs(curve[point].value - curve[point - 1].value) > kLargestStep) {
      outliers.push_back(point);
    }
  }
  return outliers;
}

OutlierList AfterDeletion(OutlierList outliers, int deleted) {
  std::erase(outliers, deleted);
  for (int& point : outliers) {
    if (point > deleted) --point;
  }
  return outliers;
}

Curve RunningMeanSmoothing(const Curve& curve) {
  Curve smoothed = curve;
  const auto smooth = [&](std::size_t begin, std::size_t end) {
    for (std::size_t centre = begin + 2; centre + 2 < end; ++centre) {
      double sum = 0;
      for (std::size_t i = centre - 2; i <= centre + 2; ++i) sum += curve[i].value;
      smoothed[centre].value = static_cast<float>(sum / 5);
    }
  };
  const std::size_t cooling = TurningPoint(curve) + 1;
  smooth(0, cooling);
  smooth(cooling, curve.size());
  return smoothed;
}

double SmoothingDeviation(const Curve& measured, const Curve& smoothed) {
  double sum = 0;
  for (std::size_t i = 0; i < measured.size(); ++i) {
    sum += std::pow(measured[i].value - smoothed[i].value, 2);
  }
  return std::sqrt(sum / static_cast<double>(measured.size() - 1));
}

Curve SubtractFurnaceCurve(const Curve& specimen, const Curve& furnace) {
  const std::span readings(furnace);
  const std::size_t furnace_turn = TurningPoint(readings.subspan(1)) + 1;
  FurnaceBranch heating = FurnaceBranch::Heating(readings.first(furnace_turn + 1));
  FurnaceBranch cooling = FurnaceBranch::Cooling(readings.subspan(furnace_turn)).value_or(heating);

  // The specimen's turning point is corrected as the first of its cooling branch.
  const std::size_t first_cooling = TurningPoint(specimen);
  Curve corrected = specimen;
  for (std::size_t i = 0; i < corrected.size(); ++i) {
    corrected[i].value -= (i < first_cooling ? heating : cooling).ValueAt(corrected[i].temperature);
  }
  return corrected;
}

}  // namespace korvane::morvin6
