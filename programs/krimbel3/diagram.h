#pragma once

#include <optional>
#include <string>
#include <vector>

#include "anisotropy/direction.h"
#include "platform/platform.h"

namespace korvane::krimbel3 {

struct ElementDirections {
  std::string file_name;
  std::string label;
  std::vector<Direction> directions;  ///< at least one
  std::optional<std::string> note;    ///< over the heading
};

/// Asks for the smoothing factor, scans the net into "scratch.aaa", colours it in bands and offers
/// to add the directions. The diagram stays on the graphics screen.
void ContourFabricElement(Platform& platform, const ElementDirections& element);

}  // namespace korvane::krimbel3
