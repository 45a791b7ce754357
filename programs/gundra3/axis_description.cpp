/*
 * Turns a scale and the user's typed answers into the labelled ticks of an axis, and checks a
 * finished pair of axes. The first tick serves as the minimum and the last as the maximum, so the
 * order in which ticks are added matters. Both tick lists must be filled before the check, which
 * reads their ends.
 */
#include "gundra3/axis_description.h"

#include <algorithm>
#include <cmath>

#include "anisotropy/engineering.h"
#include "text/numbers.h"
#include "text/strings.h"

namespace korvane::gundra3 {
namespace {

// The number's text starts with the place of its sign, which the prefix replaces: -4 gives "E-04"
// and 12 gives "E+12".
std::string PowerOfTenLabel(double exponent) {
  return std::string(exponent < 0 ? "E-" : "E+") + (std::abs(exponent) <= 9 ? "0" : "") +
         NumberText(exponent).substr(1);
}

Tick TypedTick(Scale scale, const std::string& answer) {
  // An answer that cannot be read as a number counts as 0.
  const auto value = static_cast<float>(ParseNumberField(answer).value_or(0));
  if (scale == Scale::Engineering) return {value, FormatEngineering(value, 3)};
  if (scale == Scale::PowersOfTen) return {value, PowerOfTenLabel(value)};
  return {value, answer};
}

/// With as many decimals as the maximum seems to have.
Tick OriginTick(int value, std::string_view typed_maximum) {
  // A typed "1.25" is 4 wide and gives "1.00"; a bare "2" would give -1 zeros, which is raised to
  // 1.
  const int zeros = std::clamp(Width(typed_maximum) - 2, 1, 9);
  return {static_cast<double>(value), std::to_string(value) + "." + std::string(zeros, '0')};
}

bool Holds(const AxisDescription& axis, const Tick& tick) {
  return tick.value >= axis.Minimum() && tick.value <= axis.Maximum();
}

}  // namespace

std::optional<std::vector<Tick>> PresetTicks(Scale scale) {
  switch (scale) {
    case Scale::Symmetric:
      return {{{-1, "-1.0"}, {-0.5, "-0.5"}, {0, "  0"}, {0.5, " 0.5"}, {1, " 1.0"}}};
    case Scale::Angle: return {{{0, "  0"}, {30, " 30"}, {60, " 60"}, {90, " 90"}}};
    case Scale::Ratio: return {{{0, " 0"}, {0.5, "0.5"}, {1, "1.0"}, {1.5, "1.5"}, {2, "2.0"}}};
    default: return std::nullopt;
  }
}

std::vector<Tick> TypedTicks(Scale scale, std::span<const std::string> answers) {
  std::vector<Tick> ticks;
  if (scale == Scale::FromOne) ticks.push_back(OriginTick(1, answers.back()));
  if (scale == Scale::FromZero) ticks.push_back(OriginTick(0, answers.back()));
  for (const std::string& answer : answers) ticks.push_back(TypedTick(scale, answer));
  return ticks;
}

std::optional<std::string_view> ComplaintAbout(const Axes& axes) {
  const auto& [x, y] = axes;
  const auto is_off_x = [&](const Tick& tick) { return !Holds(axes.x, tick); };
  // Equal or reversed ends are caught here, before the marks of y are compared with them.
  if (x.Extent() <= 0 || y.Extent() <= 0 || std::ranges::any_of(x.ticks, is_off_x)) {
    return "wrong input, repeat please";
  }
  for (const Tick& tick : y.ticks) {
    // On a y axis from 1 to 1.5, a mark at 2 gets the message with the capital Y.
    if (tick.value < y.Minimum()) return "wrong input, repeat please y";
    if (tick.value > y.Maximum()) return "wrong input, repeat please Y";
  }
  return std::nullopt;
}

}  // namespace korvane::gundra3
