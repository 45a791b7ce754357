#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include "anisotropy/factor_selection.h"
#include "platform/console.h"
#include "telvo3/statistics.h"

/// The results in figures: beside the net, and in a file.
namespace korvane::telvo3 {

struct Report {
  std::string title;
  std::string system_name;
  std::optional<std::string> system_note;  ///< under the name of the system
  std::size_t specimen_count = 0;
  Method method = Method::Dravost;
  StatisticsResultTable results;
  FactorSelection factors;
};

/// In the columns from 60 on of the graphics screen.
void ShowResultTable(Console& console, const Report& report);

/// Beside the data file, under its name with the extension AS1, AS2 or AS3.
void WriteStatisticsReportFile(const Files& files, std::string_view data_path,
                               const Report& report);

}  // namespace korvane::telvo3
