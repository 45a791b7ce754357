#include "platform/terminal/layout.h"

#include <algorithm>
#include <span>
#include <vector>

#include "platform/terminal/drawing.h"
#include "platform/terminal/labels.h"
#include "platform/terminal/rows.h"
#include "text/strings.h"

namespace korvane {
namespace {

/// A figure of at most so many columns is a legend: symbols that each belong to a row of text.
constexpr int kWidestLegend = 5;

/// The rows of pixels that one row of the terminal shows; `end` is one beyond.
struct Strip {
  int top = 0;
  int end = 0;
};

/// Adds strips that share some rows of pixels equally.
void Divide(Strip whole, int count, std::vector<Strip>& strips) {
  const int height = whole.end - whole.top;
  for (int i = 0; i < count; ++i) {
    strips.push_back({whole.top + i * height / count, whole.top + (i + 1) * height / count});
  }
}

/// Strips that keep beside each row of text what was drawn beside it.
std::vector<Strip> StripsFollowing(const std::vector<TextRow>& text, const Screen& screen,
                                   int rows) {
  std::vector<Strip> strips;
  int end = 0;
  for (const TextRow& row : text) {
    const int top = (row.screen_row - 1) * screen.CellHeight();
    Divide({end, top}, row.terminal_row - 1 - std::ssize(strips), strips);
    end = top + screen.CellHeight();
    strips.push_back({top, end});
  }
  Divide({end, screen.Height()}, rows - std::ssize(strips), strips);
  return strips;
}

PixelBox BoxOf(int column, Strip strip) {
  return {(column - 1) * Screen::kCellWidth, strip.top, column * Screen::kCellWidth - 1,
          strip.end - 1};
}

/// Draws figure by figure, a figure being what lies between two empty columns. A plot is squeezed
/// evenly, so that it keeps its shape, while a legend goes with its text.
void PlaceDrawing(const Screen& screen, const std::vector<TextRow>& text, TerminalGrid& grid) {
  const TerminalDrawing drawing(screen);
  const Strip whole{0, screen.Height()};
  const int rows = grid.Size().rows;
  std::vector<Strip> even;
  Divide(whole, rows, even);
  const std::vector<Strip> following = StripsFollowing(text, screen, rows);

  for (int first = 1, end = 1; first <= Screen::kColumns; first = ++end) {
    while (end <= Screen::kColumns && drawing.HasInk(BoxOf(end, whole))) ++end;
    const std::vector<Strip>& strips = end - first <= kWidestLegend ? following : even;
    for (int column = first; column < end; ++column) {
      for (int row = 1; row <= rows; ++row) {
        grid.At({row, column}) = drawing.CellFor(BoxOf(column, strips[row - 1]));
      }
    }
  }
}

void PlaceText(const Screen& screen, const TextRow& row, TerminalGrid& grid) {
  const auto has_character = [&](int i) {
    return i >= 0 && i < Screen::kColumns && row.cells[i].character != U' ';
  };
  for (int i = 0; i < Screen::kColumns; ++i) {
    const bool between_words = has_character(i - 1) && has_character(i + 1);
    if (!screen.IsGraphics() || has_character(i) || between_words) {
      grid.Row(row.terminal_row)[i] = row.cells[i];
    }
  }
  if (const auto cursor = screen.Cursor(); cursor && cursor->row == row.screen_row) {
    grid.cursor = {row.terminal_row, cursor->column};
  }
}

/// Keeps characters that a terminal does not show in exactly one column from shifting the row. A
/// word with double-width ones spreads into the blanks after it; what has no room becomes "?".
void FitCharacterWidths(std::span<Cell> cells) {
  for (auto cell = cells.begin(); cell != cells.end(); ++cell) {
    const int width = TerminalColumns(cell->character);
    if (width == 1) continue;
    const auto gap = std::ranges::find(cell, cells.end(), U' ', &Cell::character);
    if (width == 2 && cells.end() - gap > 1 && gap[1].character == U' ') {
      std::shift_right(cell, gap + 1, 1);
      (++cell)->character = TerminalGrid::kCovered;
    } else {
      cell->character = U'?';
    }
  }
}

}  // namespace

TerminalGrid LayOut(const Screen& screen, TerminalSize size) {
  TerminalGrid page({std::min(size.rows, screen.Rows()), Screen::kColumns});
  const std::vector<TextRow> text = FitRows(screen, size.rows);
  if (screen.IsGraphics()) PlaceDrawing(screen, text, page);
  for (const TextRow& row : text) PlaceText(screen, row, page);
  PlaceLabels(screen, page);

  TerminalGrid grid(size);
  const int columns = std::min(size.columns, Screen::kColumns);
  if (page.cursor) grid.cursor = {page.cursor->row, std::min(page.cursor->column, columns)};
  for (int row = 1; row <= page.Size().rows; ++row) {
    const std::span<Cell> cells = page.Row(row).first(columns);
    // An answer must not spread past the cursor that stands at its end.
    const int split = grid.cursor && grid.cursor->row == row ? grid.cursor->column - 1 : 0;
    FitCharacterWidths(cells.first(split));
    FitCharacterWidths(cells.subspan(split));
    std::ranges::copy(cells, grid.Row(row).begin());
  }
  return grid;
}

}  // namespace korvane
