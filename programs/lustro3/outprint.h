#pragma once

#include "lustro3/source.h"
#include "platform/console.h"

/// The concise outprint: a block for each specimen, turned by its own fabric codes.
namespace korvane::lustro3 {

/// Lets the user scroll through the blocks until Esc.
void BrowseOutprint(Console& console, const Source& source);

/// Ten blocks to a page, the title on the first.
TextReport OutprintPrintout(const Source& source);

}  // namespace korvane::lustro3
