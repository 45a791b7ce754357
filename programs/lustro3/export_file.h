#pragma once

#include <span>
#include <string>

#include "lustro3/source.h"

namespace korvane::lustro3 {

/// The contents of an AEX file: a heading and a line for each specimen, turned by `codes`.
/// The `columns` are places among the OfferedParameters. Blanks part all values, so that other
/// programs can split a line at them.
std::string AsciiExportFile(const Source& source, const ReferenceCodes& codes,
                            std::span<const int> columns);

}  // namespace korvane::lustro3
