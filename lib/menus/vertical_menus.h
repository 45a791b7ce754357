#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/console.h"

/// The menus of one column, at column 10. Both leave the colours grey on black, and neither wraps,
/// beeps or heeds Esc.
namespace korvane {

struct HotkeyMenuLayout {
  std::string_view title;
  int top = 1;    ///< the row of the title; entry e stands at row top + e + 2
  int first = 1;  ///< the entry on which the bar starts
};

/// Shows entries with the hot keys 1 to 9, 0 and A to Z, and gives the number of the one chosen by
/// its key or by the bar and Enter. The key "0" gives 10 even in a shorter menu. A list too long
/// for the screen scrolls.
int HotkeyMenu(Console& console, HotkeyMenuLayout layout, const std::vector<std::string>& entries);

/// The same, but asks again until the answer is one of the entries.
int ChooseEntry(Console& console, HotkeyMenuLayout layout, const std::vector<std::string>& entries);

/// Some lines of a longer list, of which element i stands at row top + i.
struct MenuBlock {
  int top = 0;
  int first = 1;
  int last = 1;
  int start = 1;  ///< the line on which the bar starts, from first to last
};

/// Draws a block with the line before it and the line after it, and gives the index of the line
/// chosen. None when the user leaves the block upwards, which the block at line 1 does not allow.
std::optional<int> BlockMenu(Console& console, MenuBlock block, std::span<const std::string> lines);

}  // namespace korvane
