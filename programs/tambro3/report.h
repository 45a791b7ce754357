#pragma once

#include <string>

#include "anisotropy/factor_selection.h"
#include "tambro3/separation.h"
#include "text/column_writer.h"

namespace korvane::tambro3 {

struct Report {
  std::string base_name;
  Separation separation;
  FactorSelection factors;
};

/// The screen takes 23 close rows; the printer has a margin and empty lines between them.
enum class Medium { Screen, Printer };

void WriteReport(ColumnWriter& out, const Report& report, Medium medium);

}  // namespace korvane::tambro3
