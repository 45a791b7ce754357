#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "platform/console.h"

namespace korvane {

struct YesNoOption {
  std::string label;  ///< empty in a line that only parts others
  bool yes = false;
};

/// Lets the user set at least nine options with "Y", "N" and Enter, on the text screen.
///
/// The first five exclude one another; choosing the second to fifth hides all but the first nine
/// lines. Insert accepts and gives the number of lines shown last. Esc gives none, and leaves the
/// values as they stand. A list too long for the screen scrolls.
std::optional<int> YesNoOptionsScreen(Console& console, std::string_view title,
                                      std::span<YesNoOption> options);

}  // namespace korvane
