#pragma once

#include <string_view>
#include <vector>

#include "platform/graphics.h"

namespace korvane {

/// In pixels from the turtle's start, y growing downwards.
struct Stroke {
  Point from;
  Point to;
};

/// The strokes that a turtle string draws; Graphics::Turtle describes the commands.
std::vector<Stroke> TraceTurtle(std::string_view commands);

}  // namespace korvane
