#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "fabric/letters.h"
#include "platform/platform.h"
#include "telvo3/selection.h"

/// What the user is asked before a plot.
namespace korvane::telvo3 {

struct PlottingOptions {
  CoordinateSystem system;
  bool regions = false;        ///< mean axes with their regions, the table and the report
  std::array<bool, 3> axes{};  ///< whether K1, K2 and K3 are plotted

  /// The letters of the fabric elements to draw; none outside the geographic system.
  std::string poles;
  std::string circles;
  std::string lineations;
};

/// Lists the letters of a file and asks for up to two reference codes, which come in upper case.
/// A file without foliations has none, and nothing is asked.
std::vector<std::string> AskSystemCodes(Console& console, std::string_view title,
                                        const StructureLetters& letters,
                                        const SymbolTable& symbols);

/// Shows the check list until it is accepted with a coordinate system; none when it is left with
/// Esc. Either way the choice of regions and axes is kept in "anitelvo.sav" for the next time.
std::optional<PlottingOptions> PlottingOptionsDialog(Platform& platform,
                                                     const std::vector<std::string>& codes,
                                                     const StructureLetters& letters,
                                                     const SymbolTable& symbols);

}  // namespace korvane::telvo3
