#pragma once

#include <optional>
#include <span>
#include <vector>

#include "platform/screen.h"

namespace korvane {

struct TerminalSize {
  int rows = 0;
  int columns = 0;

  bool operator==(const TerminalSize&) const = default;
};

/// What a terminal shows, cell by cell.
class TerminalGrid {
 public:
  /// Stands in the cell that the double-width character before it covers.
  static constexpr char32_t kCovered = 0;

  explicit TerminalGrid(TerminalSize size = {})
      : size_(size), rows_(size.rows, std::vector<Cell>(size.columns)) {}

  TerminalSize Size() const { return size_; }
  std::span<Cell> Row(int row) { return rows_[row - 1]; }
  std::span<const Cell> Row(int row) const { return rows_[row - 1]; }
  Cell& At(Position position) { return Row(position.row)[position.column - 1]; }
  const Cell& At(Position position) const { return Row(position.row)[position.column - 1]; }

  std::optional<Position> cursor;

 private:
  TerminalSize size_;
  std::vector<std::vector<Cell>> rows_;
};

/// The braille character without dots; each of the low eight bits adds one.
inline constexpr char32_t kBraille = 0x2800;

/// The bit of a dot in a braille character, two dots across and four down, counted from 0.
constexpr unsigned BrailleDot(int across, int down) {
  return 1U << (down < 3 ? 3 * across + down : 6 + across);
}

/// Whether a cell shows a piece of a drawing, in braille or block characters, rather than text.
constexpr bool IsDrawing(const Cell& cell) {
  return (cell.character & ~0xFFU) == kBraille ||
         (cell.character >= U'▀' && cell.character <= U'▟');
}

}  // namespace korvane
