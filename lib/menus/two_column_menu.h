#pragma once

#include <array>
#include <string_view>

#include "platform/console.h"

namespace korvane {

inline constexpr int kMenuSlots = 40;

/// Slots 1 to 20 make the left column and 21 to 40 the right one. An empty text parts groups.
using MenuSlots = std::array<std::string_view, kMenuSlots>;

/// Shows the title and the slots on a screen that the caller has cleared, with the bar on slot
/// `first`, and gives the number of the slot on which Enter is pressed. There is no other way out.
int TwoColumnMenu(Console& console, std::string_view title, const MenuSlots& slots, int first,
                  Colour background = Colour::LightCyan);

}  // namespace korvane
