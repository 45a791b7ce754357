#pragma once

#include <array>
#include <vector>

#include "platform/screen.h"

namespace korvane {

/// A row of a screen's text, and where a terminal shows it.
struct TextRow {
  int screen_row = 1;
  int terminal_row = 1;
  std::array<Cell, Screen::kColumns> cells;
};

/// Fits the text of a screen into a terminal of at least one row. Where there is room, every row
/// stays in its place. Otherwise rows are given up in this order: empty ones; mere rules; on a text
/// screen, short ones, which move up beside the row before; and last those farthest from the cursor
/// or the highlight, sparing the head of a list and the two at the bottom, which hold the key help.
/// Below a list on a drawing, that help keeps its place beside the drawing, and the list gives up
/// as many more rows as it takes.
std::vector<TextRow> FitRows(const Screen& screen, int terminal_rows);

}  // namespace korvane
