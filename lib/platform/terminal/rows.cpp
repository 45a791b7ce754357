#include "platform/terminal/rows.h"

#include <algorithm>
#include <cstdlib>
#include <string_view>

namespace korvane {
namespace {

using Rows = std::vector<TextRow>;

constexpr int kHelpRows = 2;
constexpr int kGapBetweenJoinedRows = 2;

bool IsBlank(const Cell& cell) {
  return cell.character == U' ';
}

bool HasCursor(const Screen& screen, const TextRow& row) {
  const std::optional<Position> cursor = screen.Cursor();
  return cursor && cursor->row == row.screen_row;
}

/// The focus that a list has named, or a bar on a text screen.
bool IsHighlighted(const Screen& screen, const TextRow& row) {
  if (screen.FocusRow() == row.screen_row) return true;
  return !screen.IsGraphics() && std::ranges::any_of(row.cells, [&](const Cell& cell) {
    return cell.colours.background != row.cells.front().colours.background;
  });
}

/// Gives up rows that hold nothing but the filler, from the bottom, so that most stay in place.
void DropRowsOf(std::u32string_view filler, const Screen& screen, int room, Rows& rows) {
  const auto is_filler = [&](const Cell& cell) {
    return filler.find(cell.character) != std::u32string_view::npos;
  };
  for (auto row = rows.end(); row != rows.begin() && std::ssize(rows) > room;) {
    --row;
    if (std::ranges::all_of(row->cells, is_filler) && !HasCursor(screen, *row) &&
        !IsHighlighted(screen, *row)) {
      row = rows.erase(row);
    }
  }
}

/// The cells from the first character to the last, as indices; `end` is one beyond.
struct Extent {
  std::ptrdiff_t begin = 0;
  std::ptrdiff_t end = 0;
};

Extent ExtentOf(const TextRow& row) {
  const auto& cells = row.cells;
  const auto end = std::find_if_not(cells.rbegin(), cells.rend(), IsBlank).base();
  return {std::find_if_not(cells.begin(), end, IsBlank) - cells.begin(), end - cells.begin()};
}

/// Writes the text of a row after that of another; false when there is no room.
bool Append(const TextRow& lower, TextRow& upper) {
  const auto [begin, end] = ExtentOf(lower);
  const std::ptrdiff_t start = std::max(begin, ExtentOf(upper).end + kGapBetweenJoinedRows);
  if (start + end - begin > Screen::kColumns) return false;
  std::copy(lower.cells.begin() + begin, lower.cells.begin() + end, upper.cells.begin() + start);
  return true;
}

void JoinShortRows(const Screen& screen, int room, Rows& rows) {
  for (std::size_t i = 1; i < rows.size() && std::ssize(rows) > room; ++i) {
    if (HasCursor(screen, rows[i - 1]) || HasCursor(screen, rows[i])) continue;
    if (Append(rows[i], rows[i - 1])) rows.erase(rows.begin() + i);
  }
}

/// The screen row that the user is looking at.
int FocusOf(const Screen& screen, const Rows& rows) {
  if (const std::optional<Position> cursor = screen.Cursor()) return cursor->row;
  const auto highlight = std::find_if(
      rows.rbegin(), rows.rend(), [&](const TextRow& row) { return IsHighlighted(screen, row); });
  return highlight != rows.rend() ? highlight->screen_row : screen.Rows();
}

void DropFarthestRows(const Screen& screen, int room, Rows& rows) {
  const int focus = FocusOf(screen, rows);
  const auto remoteness = [&](const TextRow& row) {
    if (row.screen_row == focus) return -1;
    const bool is_help = &rows.back() - &row < kHelpRows;
    const bool heads_list = screen.FocusRow() && &row == &rows.front();
    const bool is_spared = is_help || heads_list || IsHighlighted(screen, row);
    return is_spared ? 0 : std::abs(row.screen_row - focus);
  };
  while (std::ssize(rows) > room) rows.erase(std::ranges::max_element(rows, {}, remoteness));
}

/// The row of a terminal with `room` rows beside which the evenly squeezed drawing shows what was
/// drawn beside a row of the screen.
int SqueezedRow(const Screen& screen, int screen_row, int room) {
  return (2 * screen_row - 1) * room / (2 * screen.Rows()) + 1;
}

/// The key help below a list on a drawing keeps its place beside what was drawn beside it, such as
/// the numbers of an axis; the list gives up more of its rows instead.
int RoomBesideDrawing(const Screen& screen, int terminal_rows, const Rows& rows) {
  if (!screen.IsGraphics() || !screen.FocusRow() || std::ssize(rows) < kHelpRows) {
    return terminal_rows;
  }
  const int help = SqueezedRow(screen, rows[rows.size() - kHelpRows].screen_row, terminal_rows);
  return std::min(terminal_rows, help - 1 + kHelpRows);
}

/// Puts each row as near as the others allow to its place on the evenly squeezed drawing.
void SpreadOverDrawing(const Screen& screen, int room, Rows& rows) {
  int above = 0;
  for (TextRow& row : rows) {
    const int squeezed = SqueezedRow(screen, row.screen_row, room);
    const int rows_below = &rows.back() - &row;
    above = row.terminal_row = std::clamp(squeezed, above + 1, room - rows_below);
  }
}

}  // namespace

std::vector<TextRow> FitRows(const Screen& screen, int terminal_rows) {
  Rows rows;
  for (int row = 1; row <= screen.Rows(); ++row) {
    TextRow& text = rows.emplace_back(TextRow{row, row});
    for (int i = 0; i < Screen::kColumns; ++i) text.cells[i] = screen.CellAt({row, i + 1});
  }
  if (terminal_rows >= screen.Rows()) return rows;

  DropRowsOf(U" ", screen, screen.IsGraphics() ? 0 : terminal_rows, rows);
  DropRowsOf(U" -=_*─═", screen, terminal_rows, rows);
  if (!screen.IsGraphics()) JoinShortRows(screen, terminal_rows, rows);
  DropFarthestRows(screen, RoomBesideDrawing(screen, terminal_rows, rows), rows);

  if (screen.IsGraphics()) {
    SpreadOverDrawing(screen, terminal_rows, rows);
  } else {
    for (int place = 0; TextRow & row : rows) row.terminal_row = ++place;
  }
  return rows;
}

}  // namespace korvane
