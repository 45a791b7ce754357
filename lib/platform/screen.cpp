/*
 * Keeps what a screen shows in memory: text cells and, in the graphics modes, a bitmap of one byte
 * per pixel with a list of the texts lettered into it. The parts are kept in step, so filling a
 * box also erases the characters wholly inside it and the labels whose last lettering it wipes
 * out. Lettering must therefore be in the bitmap before its label is added. Pack and Unpack turn
 * the whole state into bytes and back and must go through its parts in the same order.
 */
#include "platform/screen.h"

#include <algorithm>

#include "platform/bytes.h"
#include "platform/key.h"
#include "text/strings.h"

namespace korvane {
namespace {

constexpr std::uint8_t kColourBits = 0x0F;
// Shares a byte with the colour: lettering in colour 4 is stored as 0x14, drawing in the same
// colour as 0x04.
constexpr std::uint8_t kLetteringBit = 0x10;

}  // namespace

char32_t Showable(char32_t character) {
  if (IsPrintable(KeyOf(character))) return character;
  return character == 0 || character == U'\t' || character == U'\f' ? U' ' : U'?';
}

// The sizes are computed from mode_, which must stay declared before the vectors. Graphics640x350
// gets 25 * 80 = 2000 cells and 350 * 640 = 224000 pixels.
Screen::Screen(ScreenMode mode)
    : mode_(mode), cells_(Rows() * kColumns), pixels_(IsGraphics() ? Height() * kWidth : 0) {}

std::string Screen::RowText(int row) const {
  std::u32string text;
  for (int column = 1; column <= kColumns; ++column) text += CellAt({row, column}).character;
  return TrimRight(EncodeUtf8(text));
}

void Screen::Put(Position position, Cell cell) {
  const auto [row, column] = position;
  if (row < 1 || row > Rows() || column < 1 || column > kColumns) return;
  // In the graphics modes this resets the cell along with its pixels, so the new character has to
  // be stored afterwards.
  Fill({(column - 1) * kCellWidth, (row - 1) * CellHeight(), column * kCellWidth - 1,
        row * CellHeight() - 1},
       cell.colours.background);
  cells_[IndexOf(position)] = {Showable(cell.character), cell.colours};
}

void Screen::Clear(TextColours colours) {
  std::ranges::fill(cells_, Cell{U' ', colours});
  std::ranges::fill(pixels_, static_cast<std::uint8_t>(colours.background));
  labels_.clear();
}

void Screen::ScrollUp(TextColours colours) {
  // shift_left returns the end of what moved up; the rest is stale and becomes the blank bottom
  // row.
  std::fill(std::shift_left(cells_.begin(), cells_.end(), kColumns), cells_.end(),
            Cell{U' ', colours});
  std::fill(std::shift_left(pixels_.begin(), pixels_.end(), CellHeight() * kWidth), pixels_.end(),
            static_cast<std::uint8_t>(colours.background));
  for (Label& label : labels_) {
    label.box.top -= CellHeight();
    label.box.bottom -= CellHeight();
  }
  // A label may stick out above the top, say from -8 to 7, and stays as long as some of its
  // lettering is still on the screen.
  std::erase_if(labels_, [&](const Label& label) { return !HasLettering(label.box); });
}

Colour Screen::PixelAt(Pixel pixel) const {
  return static_cast<Colour>(pixels_[pixel.y * kWidth + pixel.x] & kColourBits);
}

bool Screen::IsLettering(Pixel pixel) const {
  return (pixels_[pixel.y * kWidth + pixel.x] & kLetteringBit) != 0;
}

void Screen::SetPixel(Pixel pixel, Colour colour) {
  Store(pixel, static_cast<std::uint8_t>(colour));
}

void Screen::SetLetteringPixel(Pixel pixel, Colour colour) {
  Store(pixel, static_cast<std::uint8_t>(colour) | kLetteringBit);
}

void Screen::Fill(PixelBox box, Colour colour) {
  if (!IsGraphics()) return;
  box = Clipped(box);
  for (int y = box.top; y <= box.bottom; ++y) {
    for (int x = box.left; x <= box.right; ++x) SetPixel({x, y}, colour);
  }
  // Only cells that lie wholly in the box are reset. For a box from x = 4 to 20 the first column
  // is (4 + 7) / 8 + 1 = 2, and it is also the last, since 3 * 8 > 21.
  const Position first{(box.top + CellHeight() - 1) / CellHeight() + 1,
                       (box.left + kCellWidth - 1) / kCellWidth + 1};
  for (int row = first.row; row * CellHeight() <= box.bottom + 1; ++row) {
    for (int column = first.column; column * kCellWidth <= box.right + 1; ++column) {
      cells_[IndexOf({row, column})] = {};
    }
  }
  std::erase_if(labels_, [&](const Label& label) {
    return label.box.Overlaps(box) && !HasLettering(label.box);
  });
}

void Screen::AddLabel(Label label) {
  // The mode is tested before HasLettering, which would otherwise read a bitmap that text mode
  // does not have.
  if (!IsGraphics() || Trim(label.text).empty() || !HasLettering(label.box)) return;
  std::u32string characters = DecodeUtf8(label.text);
  std::ranges::transform(characters, characters.begin(), Showable);
  label.text = EncodeUtf8(characters);
  std::erase_if(labels_, [&](const Label& earlier) { return earlier.box == label.box; });
  labels_.push_back(std::move(label));
}

std::string Screen::Pack() const {
  std::string bytes;
  AppendBytes(bytes, mode_);
  // Rows count from 1, so row 0 can stand for no cursor and, below, for no focus.
  AppendBytes(bytes, cursor_.value_or(Position{0, 0}));
  AppendBytes(bytes, focus_row_.value_or(0));
  for (const Cell& cell : cells_) {
    AppendBytes(bytes, cell.character);
    AppendBytes(bytes, cell.colours);
  }
  bytes.append(pixels_.begin(), pixels_.end());
  for (const Label& label : labels_) {
    AppendBytes(bytes, label.box);
    AppendBytes(bytes, label.colour);
    AppendBytes(bytes, label.text.size());
    bytes += label.text;
  }
  return bytes;
}

Screen Screen::Unpack(std::string_view bytes) {
  ByteReader reader(bytes);
  Screen screen(reader.Read<ScreenMode>());
  if (const auto cursor = reader.Read<Position>(); cursor.row > 0) screen.cursor_ = cursor;
  if (const int row = reader.Read<int>(); row > 0) screen.focus_row_ = row;
  // Braces make the reads run from left to right, in the order in which Pack wrote the values.
  for (Cell& cell : screen.cells_) cell = {reader.Read<char32_t>(), reader.Read<TextColours>()};
  const std::string_view pixels = reader.Take(screen.pixels_.size());
  screen.pixels_.assign(pixels.begin(), pixels.end());
  while (!reader.AtEnd()) {
    screen.labels_.push_back({reader.Read<PixelBox>(), reader.Read<Colour>(),
                              std::string(reader.Take(reader.Read<std::size_t>()))});
  }
  return screen;
}

PixelBox Screen::Clipped(PixelBox box) const {
  return {std::max(box.left, 0), std::max(box.top, 0), std::min(box.right, kWidth - 1),
          std::min(box.bottom, Height() - 1)};
}

void Screen::Store(Pixel pixel, std::uint8_t value) {
  if (IsGraphics() && pixel.x >= 0 && pixel.x < kWidth && pixel.y >= 0 && pixel.y < Height()) {
    pixels_[pixel.y * kWidth + pixel.x] = value;
  }
}

bool Screen::HasLettering(PixelBox box) const {
  box = Clipped(box);
  for (int y = box.top; y <= box.bottom; ++y) {
    for (int x = box.left; x <= box.right; ++x) {
      if (IsLettering({x, y})) return true;
    }
  }
  return false;
}

PixelBox Screen::LetteringWithin(PixelBox box) const {
  // Starts inside out, so that the first pixel found sets every edge. For a box from x = 10 to 20
  // with lettering at 12 and 15, left goes from 20 to 12 and right from 10 to 15.
  PixelBox ink{box.right, box.bottom, box.left, box.top};
  box = Clipped(box);
  for (int y = box.top; y <= box.bottom; ++y) {
    for (int x = box.left; x <= box.right; ++x) {
      if (!IsLettering({x, y})) continue;
      ink = {std::min(ink.left, x), std::min(ink.top, y), std::max(ink.right, x),
             std::max(ink.bottom, y)};
    }
  }
  return ink;
}

}  // namespace korvane
