#pragma once

#include "platform/screen.h"
#include "platform/terminal/grid.h"

namespace korvane {

/// Writes the labels of a graphics screen into a grid that already shows its drawing, over the
/// grid's whole height, and its text. Each goes where its lettering is, or to the nearest place
/// where it hides no other text.
void PlaceLabels(const Screen& screen, TerminalGrid& grid);

}  // namespace korvane
