/*
 * Paints a screen cell by cell into one block of colours. The constructor loads the faces once;
 * Render then sizes the picture and has each cell lay down its ground, the cursor and last the
 * glyph, so that characters cover the bitmap beneath them.
 */
#include "raster/raster.h"

#include "platform/failure.h"
#include "platform/files.h"

namespace korvane {
namespace {

constexpr std::string_view kCellFontFile = "cells.fon";
constexpr int kCursorHeight = 2;

void DrawCell(Picture& picture, const Screen& screen, Position position, const Face& face) {
  const Cell& cell = screen.CellAt(position);
  const int height = screen.CellHeight();
  const Pixel corner{(position.column - 1) * Screen::kCellWidth, (position.row - 1) * height};
  const auto set = [&](int x, int y, Colour colour) {
    // Glyph pixels outside the cell are dropped. Otherwise they would mark a neighbouring cell or,
    // at the edge of the picture, land in another row or beyond the vector.
    if (x < 0 || x >= Screen::kCellWidth || y < 0 || y >= height) return;
    picture.pixels[(corner.y + y) * picture.width + corner.x + x] = colour;
  };
  const bool has_cursor = screen.Cursor() == position;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < Screen::kCellWidth; ++x) {
      // The cursor replaces the ground in the bottom rows of its cell: 14 and 15, counted from 0,
      // at a height of 16.
      if (has_cursor && y >= height - kCursorHeight) {
        set(x, y, cell.colours.foreground);
      } else if (screen.IsGraphics()) {
        set(x, y, screen.PixelAt({corner.x + x, corner.y + y}));
      } else {
        set(x, y, cell.colours.background);
      }
    }
  }
  face.GlyphOf(cell.character).ForEachPixel([&](int x, int y) {
    set(x, y, cell.colours.foreground);
  });
}

}  // namespace

Rasteriser::Rasteriser(const std::filesystem::path& supplied_directory)
    : faces_(DecodeFontFile(ReadHostFile(supplied_directory / kCellFontFile, kCellFontFile))) {
  // FaceFor takes the front and the back of this list, which must therefore not be empty.
  if (faces_.empty()) throw Failure(std::string(kCellFontFile) + " holds no fonts");
}

Picture Rasteriser::Render(const Screen& screen) const {
  Picture picture{Screen::kWidth, screen.Height()};
  picture.pixels.resize(static_cast<std::size_t>(picture.width) * picture.height);
  for (int row = 1; row <= screen.Rows(); ++row) {
    for (int column = 1; column <= Screen::kColumns; ++column) {
      DrawCell(picture, screen, {row, column}, FaceFor(screen));
    }
  }
  return picture;
}

const Face& Rasteriser::FaceFor(const Screen& screen) const {
  // A height that differs from the first face's gets the last face, without a further check.
  return faces_.front().line_height == screen.CellHeight() ? faces_.front() : faces_.back();
}

}  // namespace korvane
