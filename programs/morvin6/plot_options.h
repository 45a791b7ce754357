#pragma once

#include <span>
#include <variant>

#include "morvin6/curve_file.h"
#include "morvin6/figure.h"
#include "platform/console.h"

namespace korvane::morvin6 {

enum class BranchChoice { Heating, Cooling, Both };

struct CurvePlotSettings {
  Column quantity = Column::Measured;
  BranchChoice branches = BranchChoice::Both;
  ColourMode colours = ColourMode::Coloured;
};

enum class NoPlot { OtherSpecimens, MainMenu };

/// The options screen of the complex plot. It offers the quantities that all the files have.
std::variant<CurvePlotSettings, NoPlot> ChoosePlotOptions(Console& console,
                                                          std::span<const CurveFile> files);

}  // namespace korvane::morvin6
