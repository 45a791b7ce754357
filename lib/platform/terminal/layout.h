#pragma once

#include "platform/screen.h"
#include "platform/terminal/grid.h"

namespace korvane {

/// The screen as a terminal of at least one row and column shows it, in its upper left corner.
///
/// Where there is room, text stands at exactly its row and column. In a lower terminal rows are
/// given up as FitRows says and the drawing is squeezed; in a narrower one the right side is cut.
TerminalGrid LayOut(const Screen& screen, TerminalSize size);

}  // namespace korvane
