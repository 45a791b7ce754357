#pragma once

#include <span>
#include <vector>

#include "lustro3/parameters.h"
#include "platform/console.h"

namespace korvane::lustro3 {

/// Shows the specimens' fabric letters and asks for the codes by which to turn them all. Asks
/// nothing when there are no letters.
ReferenceCodes AskExportCodes(Console& console, std::span<const AmsSpecimenRecord> specimens);

/// Lets the user pick the columns of the file, as places in `offered`, in their order. A parameter
/// may come more than once.
std::vector<int> ParameterExportSelection(Console& console, std::span<const ParameterName> offered);

}  // namespace korvane::lustro3
