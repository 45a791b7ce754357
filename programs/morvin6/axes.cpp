/*
 * Chooses round ends, ticks and labels for the two axes of a figure. A temperature range is first
 * rounded to hundreds and then gets a step that suits its span. The susceptibility axes differ in
 * how they pick bottom, middle and top, but both builders here hand these to LabelledAxis, which
 * sorts, scales and adds headroom. ValueRange finds the extremes in the branches that are passed
 * to it.
 */
#include "morvin6/axes.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "text/numbers.h"

namespace korvane::morvin6 {
namespace {

constexpr int kColdest = -200;
constexpr int kHottest = 800;

double InHundreds(float temperature) {
  return std::clamp<double>(temperature, kColdest, kHottest) / 100;
}

// Works in hundreds: 20 to 697 gives 0.2 and 6.97, hence 0 and 700. A range of 310 to 340 would
// give 300 twice and becomes 300 to 400.
std::pair<int, int> RoundedEnds(Interval range) {
  const double lower = InHundreds(range.lower);
  const double upper = InHundreds(range.upper);
  double low = RoundHalfUp(lower);
  double high = RoundHalfUp(upper);
  if (low == high) {  // nothing would be drawn, so a narrow range is rounded outwards
    // The cap keeps a full hundred free below the limit, so a range lying wholly at 800 becomes
    // 700 to 800.
    low = std::min(std::floor(lower), InHundreds(kHottest) - 1);
    high = std::max(std::ceil(upper), low + 1);
  }
  return {static_cast<int>(low) * 100, static_cast<int>(high) * 100};
}

}  // namespace

TemperatureAxis TemperatureAxisFor(Interval range) {
  const auto [low, high] = RoundedEnds(range);
  const int span = high - low;
  const int step = span <= 350 ? 50 : span <= 800 ? 100 : 200;

  TemperatureAxis axis;
  // The bound lets the last tick reach or pass the upper end: -200 to 700 has step 200 and ends
  // with a tick at 800.
  for (int tick = low; tick < high + step; tick += step) axis.ticks.push_back(tick);
  axis.end = high + (low == 0 && high == kHottest ? step * 3 / 2 : step);
  // A run to a nominal 700 degrees overshoots it.
  const int last_drawn = axis.ticks.back() == 700 ? 750 : axis.ticks.back();
  axis.drawn = {static_cast<float>(low), static_cast<float>(last_drawn)};
  return axis;
}

SusceptibilityAxis LabelledAxis(double bottom, std::vector<double> between, double top) {
  const double scale = top > 9999 ? 0.001 : 1;
  std::vector<double> labels = std::move(between);
  labels.insert(labels.end(), {bottom, top});
  std::ranges::sort(labels);
  // Duplicates must go before scaling; a middle value may coincide with an end.
  labels.erase(std::unique(labels.begin(), labels.end()), labels.end());
  for (double& label : labels) label *= scale;
  // With 0 and 12000 the scale is 0.001, the highest label 12 and the top 14.4.
  return {bottom * scale, (top + (top - bottom) / 5) * scale, labels, scale};
}

SusceptibilityAxis AutomaticAxis(Interval values) {
  const bool is_flat = values.lower == values.upper;
  // The floor of 1 keeps the logarithm finite for a curve that is 0 throughout.
  const double spread = is_flat ? std::max(std::abs(values.upper), 1.0F)
                                : static_cast<double>(values.upper) - values.lower;
  const double unit = std::pow(10, std::floor(std::log10(spread)));
  // In single precision, so that a stored 0.7 counts as seven tenths and not as a little less.
  const auto units_in = [&](float value) { return std::floor(static_cast<float>(value / unit)); };
  // Values from 23 to 187 have unit 100 and give labels 0, 100 and 200. A flat curve at 50 has
  // unit 10 and gets one more unit below, hence 40, 50 and 60.
  const double bottom = units_in(values.lower) - (is_flat ? 1.0 : 0.0);
  const double top = units_in(values.upper) + 1.0;
  return LabelledAxis(bottom * unit, {(bottom + top) / 2 * unit}, top * unit);
}

SusceptibilityAxis WholeNumberAxis(Interval values) {
  const double lower = values.lower;
  const double upper = values.upper;
  // For 12.3 to 14.1 the labels are 12, 14 and 15.
  return LabelledAxis(std::floor(lower), {std::floor((lower + upper) / 2) + 1},
                      std::floor(upper) + 1);
}

std::optional<Interval> ValueRange(std::span<const Branches> curves, Interval temperatures) {
  std::optional<Interval> range;
  const auto include = [&](const Curve& branch) {
    for (const auto [temperature, value] : ReadingsWithin(branch, temperatures)) {
      const Interval so_far = range.value_or(Interval{value, value});
      range = {std::min(so_far.lower, value), std::max(so_far.upper, value)};
    }
  };
  for (const Branches& curve : curves) {
    include(curve.heating);
    include(curve.cooling);
  }
  return range;
}

}  // namespace korvane::morvin6
