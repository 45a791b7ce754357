/*
 * Compares two terminal grids row by row and builds the escape sequences that turn the first into
 * the second. Each row that differs yields one cursor movement and one run of cells, with colour
 * codes only where the colours change. The terminal kind decides how colours are coded and whether
 * drawing characters are reduced to half blocks.
 */
#include "platform/terminal/codes.h"

#include <algorithm>
#include <array>
#include <optional>
#include <span>
#include <string_view>

#include "text/strings.h"

namespace korvane {
namespace {

constexpr std::string_view kHideCursor = "\x1B[?25l";
constexpr std::string_view kShowCursor = "\x1B[?25h";

std::string MoveTo(Position position) {
  return "\x1B[" + std::to_string(position.row) + ';' + std::to_string(position.column) + 'H';
}

/// The nearest of the fixed colours 16 to 255. The first sixteen follow the user's theme, in which
/// black on a bright background may be unreadable.
std::string FixedColour(Colour colour) {
  constexpr std::array kIndices = {16,  19, 34, 37, 124, 127, 130, 248,
                                   240, 63, 83, 87, 203, 207, 227, 231};
  return std::to_string(kIndices[static_cast<std::size_t>(colour)]);
}

/// The last digit of a basic colour code, in which red and blue have changed places.
char BasicColour(Colour colour) {
  // Colour 1 gives 4 and colour 4 gives 1; colour 12 shares the digit of colour 4.
  return "04261537"[static_cast<std::size_t>(colour) % 8];
}

std::string ColourCodes(TextColours colours, TerminalKind kind) {
  const auto [foreground, background] = colours;
  if (kind == TerminalKind::Emulator) {
    return "\x1B[0;38;5;" + FixedColour(foreground) + ";48;5;" + FixedColour(background) + 'm';
  }
  // The leading 0 resets the attributes, so the result does not depend on what was sent before.
  // Only the foreground has bright codes, 9x in place of 3x; a bright background is shown in its
  // darker counterpart.
  return std::string(foreground >= Colour::DarkGrey ? "\x1B[0;9" : "\x1B[0;3") +
         BasicColour(foreground) + ";4" + BasicColour(background) + 'm';
}

/// The half or full block that covers a braille or quarter-block character.
char32_t HalfBlockFor(char32_t character) {
  if (character < kBraille) {
    constexpr std::u32string_view kQuarters = U"▘▝▖▗▞▚▛▜▙▟";
    constexpr std::u32string_view kHalves = U"▀▀▄▄▄▀▀▀▄▄";
    const std::size_t index = kQuarters.find(character);
    // Half and full blocks are not in the list and are returned unchanged.
    return index < kQuarters.size() ? kHalves[index] : character;
  }
  constexpr unsigned kUpper =
      BrailleDot(0, 0) | BrailleDot(1, 0) | BrailleDot(0, 1) | BrailleDot(1, 1);
  constexpr unsigned kLeft =
      BrailleDot(0, 0) | BrailleDot(0, 1) | BrailleDot(0, 2) | BrailleDot(0, 3);
  // The order of the tests decides: dots that fit into the upper or lower half are never tried as
  // a left or right one. The value 0x41, the top and bottom dots on the left, spans both halves
  // and becomes the left block.
  const unsigned dots = character - kBraille;
  if ((dots & ~kUpper) == 0) return U'▀';
  if ((dots & kUpper) == 0) return U'▄';
  if ((dots & ~kLeft) == 0) return U'▌';
  return (dots & kLeft) == 0 ? U'▐' : U'█';
}

std::string CellCodes(std::span<const Cell> cells, TerminalKind kind) {
  std::string codes;
  std::optional<TextColours> colours;
  for (const Cell& cell : cells) {
    // The double-width character before it has already moved the terminal's cursor past this cell.
    if (cell.character == TerminalGrid::kCovered) continue;
    if (colours != cell.colours) codes += ColourCodes(cell.colours, kind);
    colours = cell.colours;
    const bool coarse = kind == TerminalKind::LinuxConsole && IsDrawing(cell);
    codes += EncodeUtf8(std::u32string{coarse ? HalfBlockFor(cell.character) : cell.character});
  }
  return codes;
}

}  // namespace

std::string UpdateCodes(const TerminalGrid& shown, const TerminalGrid& wanted, TerminalKind kind) {
  std::string codes;
  for (int row = 1; row <= wanted.Size().rows; ++row) {
    const std::span<const Cell> cells = wanted.Row(row);
    std::size_t first = 0;
    std::size_t end = cells.size();
    // Equal sizes are also what makes it valid to index the shown row. If only the cells at index
    // 10 and 14 differ, the run goes from 10 up to 15, unchanged cells between them included.
    if (shown.Size() == wanted.Size()) {
      while (first < end && cells[first] == shown.Row(row)[first]) ++first;
      while (first < end && cells[end - 1] == shown.Row(row)[end - 1]) --end;
    }
    if (first == end) continue;
    codes += MoveTo({row, static_cast<int>(first) + 1});
    codes += CellCodes(cells.subspan(first, end - first), kind);
  }
  if (codes.empty() && shown.cursor == wanted.cursor) return codes;

  // The cursor is hidden while cells are written, and writing leaves it elsewhere, so it is placed
  // and shown again last.
  codes.insert(0, kHideCursor);
  if (wanted.cursor) codes.append(MoveTo(*wanted.cursor)).append(kShowCursor);
  return codes;
}

}  // namespace korvane
