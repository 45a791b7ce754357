#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "gundra3/plot_kinds.h"

namespace korvane::gundra3 {

struct Tick {
  double value = 0;
  std::string label;
};

struct AxisDescription {
  std::string name;
  std::vector<Tick> ticks;  ///< the minimum, the marks between, and the maximum

  double Minimum() const { return ticks.front().value; }
  double Maximum() const { return ticks.back().value; }
  double Extent() const { return Maximum() - Minimum(); }
};

struct Axes {
  AxisDescription x;
  AxisDescription y;
};

/// The ticks of a scale that asks nothing; none for the others.
std::optional<std::vector<Tick>> PresetTicks(Scale scale);

/// The ticks for the user's answers, which end with the maximum. They begin with the minimum where
/// the scale has none of its own.
std::vector<Tick> TypedTicks(Scale scale, std::span<const std::string> answers);

/// The message for axes that cannot be drawn.
std::optional<std::string_view> ComplaintAbout(const Axes& axes);

}  // namespace korvane::gundra3
