/*
 * Turns each label into a line of cells, tries the places around its lettering and writes it at
 * the cheapest one. Labels are handled in the order of the screen's list, and each is written
 * before the next is weighed, so a later label treats earlier ones as text to keep clear of. The
 * grid must therefore hold its drawing, text and cursor beforehand. Rows and columns count from 1.
 */
#include "platform/terminal/labels.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "text/strings.h"

namespace korvane {
namespace {

// What speaks against a place, measured in columns of displacement.
constexpr double kCostOfRow = 4;
// Shared among the characters, so a caption wholly on the drawing pays 1.2 in all, whatever its
// length: worth moving one column for, but not two.
constexpr double kCostOfHiddenDrawing = 1.2;
constexpr double kCostOfTouchingText = 20;
// Counted for each character hidden, and far above the longest shift in reach, about 3 * 4 + 12 =
// 24.
constexpr double kCostOfHiddenText = 1000;

constexpr int kRowsOfReach = 3;
constexpr int kColumnsOfReach = 12;

/// A label as a line of cells.
struct Caption {
  std::u32string text;
  Colour colour = Colour::White;
  /// From one character to the next: along a row, or down a column.
  Position step;
  /// Where the first character belongs; not rounded.
  double row = 0;
  double column = 0;

  int Length() const { return static_cast<int>(text.size()); }
  Position PlaceOf(int index, Position start) const {
    return {start.row + index * step.row, start.column + index * step.column};
  }
};

Caption CaptionOf(const Screen& screen, const Label& label, TerminalSize size) {
  Caption caption{DecodeUtf8(Trim(label.text)), label.colour};
  const PixelBox& box = label.box;
  const bool upright = caption.Length() > 2 && box.bottom - box.top > 2 * (box.right - box.left);
  caption.step = upright ? Position{1, 0} : Position{0, 1};
  // Cut before the centring below, and so that BestPlace finds at least one start at which the
  // whole caption fits.
  caption.text.resize(std::min(caption.Length(), upright ? size.rows : size.columns));

  // The strokes, without the padding blanks.
  const PixelBox ink = screen.LetteringWithin(label.box);
  const double half_length = (caption.Length() - 1) / 2.0;
  // The box includes its last pixel, hence the + 1; the + 0.5 turns a distance from the edge into
  // a cell number. With 240 pixels on 24 rows, ink from 20 to 29 has its centre at 25, which is
  // 2.5 rows down, and so belongs to row 3. Half the caption's length then leads back to its first
  // character.
  caption.row = (ink.top + ink.bottom + 1) / 2.0 * size.rows / screen.Height() + 0.5 -
                half_length * caption.step.row;
  caption.column = (ink.left + ink.right + 1) / 2.0 / Screen::kCellWidth + 0.5 -
                   half_length * caption.step.column;
  return caption;
}

bool HasText(const TerminalGrid& grid, Position position) {
  // CostOf also asks about the neighbours of cells at the left and right edges.
  if (position.column < 1 || position.column > grid.Size().columns) return false;
  const Cell& cell = grid.At(position);
  // The cursor's cell counts as text even when blank, so that labels keep off it.
  return position == grid.cursor || (cell.character != U' ' && !IsDrawing(cell));
}

double CostOf(const Caption& caption, Position start, const TerminalGrid& grid) {
  double cost =
      kCostOfRow * std::abs(start.row - caption.row) + std::abs(start.column - caption.column);
  for (int i = 0; i < caption.Length(); ++i) {
    const auto [row, column] = caption.PlaceOf(i, start);
    if (HasText(grid, {row, column})) cost += kCostOfHiddenText;
    if (HasText(grid, {row, column - 1}) || HasText(grid, {row, column + 1})) {
      cost += kCostOfTouchingText;
    }
    if (IsDrawing(grid.At({row, column}))) cost += kCostOfHiddenDrawing / caption.Length();
  }
  return cost;
}

Position BestPlace(const Caption& caption, const TerminalGrid& grid) {
  // The distance from the first cell to the last: 5 characters along a row of 80 columns reach 4
  // further, so 76 is the last start.
  const Position overhang = caption.PlaceOf(caption.Length() - 1, {0, 0});
  const Position last{grid.Size().rows - overhang.row, grid.Size().columns - overhang.column};
  const Position wanted{static_cast<int>(std::lround(caption.row)),
                        static_cast<int>(std::lround(caption.column))};
  Position best;
  double lowest = std::numeric_limits<double>::infinity();
  for (int down = -kRowsOfReach; down <= kRowsOfReach; ++down) {
    for (int across = -kColumnsOfReach; across <= kColumnsOfReach; ++across) {
      // Near an edge several offsets are clamped to the same place, which does no harm, as only a
      // strictly lower cost replaces the best.
      const Position place{std::clamp(wanted.row + down, 1, last.row),
                           std::clamp(wanted.column + across, 1, last.column)};
      if (const double cost = CostOf(caption, place, grid); cost < lowest) {
        lowest = cost;
        best = place;
      }
    }
  }
  return best;
}

void Write(const Caption& caption, Position start, TerminalGrid& grid) {
  const std::u32string& text = caption.text;
  for (int i = 0; i < caption.Length(); ++i) {
    // Runs of two or more blanks let the grid show through, while a single blank between words is
    // written. For the last character, i + 1 reads the string's terminator, which is no blank.
    const bool is_padding = text[i] == U' ' && (text[i - 1] == U' ' || text[i + 1] == U' ');
    if (is_padding) continue;
    Cell& cell = grid.At(caption.PlaceOf(i, start));
    cell = {text[i], {caption.colour, cell.colours.background}};
  }
}

}  // namespace

void PlaceLabels(const Screen& screen, TerminalGrid& grid) {
  for (const Label& label : screen.Labels()) {
    const Caption caption = CaptionOf(screen, label, grid.Size());
    if (!caption.text.empty()) Write(caption, BestPlace(caption, grid), grid);
  }
}

}  // namespace korvane
