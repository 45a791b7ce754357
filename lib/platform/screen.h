#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/colour.h"

namespace korvane {

enum class ScreenMode : std::uint8_t { Text, Graphics640x480, Graphics640x350 };

/// A place on the text grid, counted from 1.
struct Position {
  int row = 1;
  int column = 1;

  bool operator==(const Position&) const = default;
};

/// Counted from 0 at the upper left corner.
struct Pixel {
  int x = 0;
  int y = 0;

  bool operator==(const Pixel&) const = default;
};

/// A rectangle of pixels, its edges included.
struct PixelBox {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;

  bool Overlaps(PixelBox other) const {
    return left <= other.right && other.left <= right && top <= other.bottom && other.top <= bottom;
  }

  bool operator==(const PixelBox&) const = default;
};

/// A character that cannot be shown becomes a blank (zero, tab, form feed) or a question mark.
char32_t Showable(char32_t character);

struct Cell {
  char32_t character = U' ';
  TextColours colours;

  bool operator==(const Cell&) const = default;
};

/// A text of the font facility. Its pixels are in the bitmap; a display too coarse for them shows
/// the characters instead.
struct Label {
  PixelBox box;
  Colour colour = Colour::White;
  std::string text;
};

/// What the user sees, held in memory: text cells and, in the graphics modes, a bitmap that shows
/// through everywhere but in the strokes of the cells' characters.
///
/// Whatever is put outside the screen is dropped; whatever is read must lie inside.
class Screen {
 public:
  static constexpr int kColumns = 80;
  static constexpr int kWidth = 640;
  static constexpr int kCellWidth = kWidth / kColumns;

  /// An empty black screen.
  explicit Screen(ScreenMode mode = ScreenMode::Text);

  ScreenMode Mode() const { return mode_; }
  bool IsGraphics() const { return mode_ != ScreenMode::Text; }
  int Rows() const { return mode_ == ScreenMode::Graphics640x480 ? 30 : 25; }
  int CellHeight() const { return mode_ == ScreenMode::Graphics640x350 ? 14 : 16; }
  int Height() const { return Rows() * CellHeight(); }

  const Cell& CellAt(Position position) const { return cells_[IndexOf(position)]; }
  /// The characters of a row without the blanks at its end.
  std::string RowText(int row) const;
  /// Also erases the drawing under the cell. The character is made Showable, so no file can send
  /// control codes to a terminal.
  void Put(Position position, Cell cell);
  void Clear(TextColours colours);
  void ScrollUp(TextColours colours);

  /// The bitmap, in the graphics modes only.
  Colour PixelAt(Pixel pixel) const;
  /// Whether the pixel is part of a Label rather than of the drawing.
  bool IsLettering(Pixel pixel) const;
  /// The smallest box around the lettering within a box; where there is none, the box turned inside
  /// out, its left edge beyond its right.
  PixelBox LetteringWithin(PixelBox box) const;
  void SetPixel(Pixel pixel, Colour colour);
  void SetLetteringPixel(Pixel pixel, Colour colour);
  /// Also removes the characters and labels that it covers.
  void Fill(PixelBox box, Colour colour);

  const std::vector<Label>& Labels() const { return labels_; }
  void AddLabel(Label label);

  /// Set only while an answer is being typed.
  std::optional<Position> Cursor() const { return cursor_; }
  void SetCursor(std::optional<Position> cursor) { cursor_ = cursor; }

  /// The row of a list that the user is working on, which a low terminal must not give up.
  std::optional<int> FocusRow() const { return focus_row_; }
  void SetFocusRow(std::optional<int> row) { focus_row_ = row; }

  /// The screen as bytes for another process of the same build, and back.
  std::string Pack() const;
  static Screen Unpack(std::string_view bytes);

 private:
  static int IndexOf(Position position) {
    return (position.row - 1) * kColumns + position.column - 1;
  }
  PixelBox Clipped(PixelBox box) const;
  void Store(Pixel pixel, std::uint8_t value);
  bool HasLettering(PixelBox box) const;

  ScreenMode mode_;
  std::vector<Cell> cells_;
  std::vector<std::uint8_t> pixels_;
  std::vector<Label> labels_;
  std::optional<Position> cursor_;
  std::optional<int> focus_row_;
};

}  // namespace korvane
