/*
 * Turns screens and terminal grids into strings and numbers that tests can compare. Text rows
 * count from 1, pixels from 0. The lettering measures give one value for each label, in the order
 * of the labels, so that both lists share their indexes. SavePicture builds a PNG from the
 * rendered palette indexes, with zlib for packing and checksums.
 */
#include "support/screens.h"

#include <zlib.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <utility>

#include "raster/raster.h"
#include "support/folder.h"
#include "text/strings.h"

namespace korvane {

void PrintTo(Colour colour, std::ostream* out) {
  *out << "colour " << static_cast<int>(colour);
}

}  // namespace korvane

namespace korvane::test {
namespace {

// The highest of the bytes asked for comes first: 640 in four bytes gives 00 00 02 80. Three bytes
// drop the bits above the 24th.
std::string BigEndian(std::uint32_t value, int bytes = 4) {
  std::string text;
  for (int i = bytes - 1; i >= 0; --i) text += static_cast<char>(value >> 8 * i);
  return text;
}

std::string PngChunk(const std::string& type, const std::string& data) {
  const std::string body = type + data;
  // The checksum covers the type and the data, while the length in front counts the data alone.
  const uLong sum = crc32_z(0, reinterpret_cast<const Bytef*>(body.data()), body.size());
  return BigEndian(data.size()) + body + BigEndian(sum);
}

std::string Deflate(const std::string& bytes) {
  // compressBound gives the most that the result can need; compress then sets size to the real
  // length, and the rest is cut off.
  uLongf size = compressBound(bytes.size());
  std::string packed(size, '\0');
  compress(reinterpret_cast<Bytef*>(packed.data()), &size,
           reinterpret_cast<const Bytef*>(bytes.data()), bytes.size());
  return packed.substr(0, size);
}

}  // namespace

std::vector<std::string> RowsOf(const Screen& screen) {
  std::vector<std::string> rows;
  for (int row = 1; row <= screen.Rows(); ++row) rows.push_back(screen.RowText(row));
  while (!rows.empty() && rows.back().empty()) rows.pop_back();
  return rows;
}

std::vector<std::string> RowsOf(const TerminalGrid& grid) {
  std::vector<std::string> rows;
  for (int row = 1; row <= grid.Size().rows; ++row) {
    std::u32string text;
    for (const Cell& cell : grid.Row(row)) {
      // Covered cells add nothing, so the text of a row can have fewer characters than the grid
      // has columns.
      if (cell.character != TerminalGrid::kCovered) text += cell.character;
    }
    rows.push_back(TrimRight(EncodeUtf8(text)));
  }
  return rows;
}

std::string TextOf(const Screen& screen) {
  std::string text;
  for (const std::string& row : RowsOf(screen)) text += row + '\n';
  return text;
}

std::vector<std::string> LabelsOf(const Screen& screen) {
  std::vector<std::string> texts;
  for (const Label& label : screen.Labels()) texts.push_back(label.text);
  return texts;
}

namespace {

/// For each label: midway between two ends of its strokes, as `ends` gives them from their box.
template <typename Ends>
std::vector<double> MidwayOf(const Screen& screen, Ends ends) {
  std::vector<double> midways;
  for (const Label& label : screen.Labels()) {
    const auto [first, last] = ends(screen.LetteringWithin(label.box));
    // Strokes from 10 to 15 give 12.5. Ends in reverse order mean that there are no strokes, and
    // the NaN keeps the list in step with the labels.
    midways.push_back(first > last ? NAN : (first + last) / 2.0);
  }
  return midways;
}

}  // namespace

std::vector<double> LetteringMiddlesOf(const Screen& screen) {
  return MidwayOf(screen, [](const PixelBox& ink) { return std::pair{ink.top, ink.bottom}; });
}

std::vector<double> LetteringCentresOf(const Screen& screen) {
  return MidwayOf(screen, [](const PixelBox& ink) { return std::pair{ink.left, ink.right}; });
}

double LetteringMiddleOf(const Screen& screen, std::string_view text, int x) {
  const std::vector<Label>& labels = screen.Labels();
  const std::vector<double> middles = LetteringMiddlesOf(screen);
  for (std::size_t i = 0; i < labels.size(); ++i) {
    const PixelBox& box = labels[i].box;
    // The column tells apart labels with the same text that stand side by side.
    if (Trim(labels[i].text) == Trim(text) && box.left <= x && x <= box.right) return middles[i];
  }
  return NAN;
}

std::vector<std::string> LeftEdgesOf(const TerminalGrid& grid, int columns) {
  std::vector<std::string> edges;
  for (int row = 1; row <= grid.Size().rows; ++row) {
    std::u32string text;
    for (const Cell& cell : grid.Row(row).first(columns)) text += cell.character;
    edges.push_back(Trim(EncodeUtf8(text)));
  }
  return edges;
}

std::vector<int> RowsWithColour(const Screen& screen, Colour colour, int x) {
  std::vector<int> rows;
  for (int y = 0; y < screen.Height(); ++y) {
    if (screen.PixelAt({x, y}) == colour && !screen.IsLettering({x, y})) rows.push_back(y);
  }
  return rows;
}

int CountPixels(const Screen& screen, Colour colour, PixelBox box) {
  if (!screen.IsGraphics()) return 0;
  int count = 0;
  // The edges of a box belong to it. Clipping lets the default box, which reaches down to 479,
  // serve lower screens too: at a height of 350 the last row is 349.
  for (int y = std::max(box.top, 0); y <= std::min(box.bottom, screen.Height() - 1); ++y) {
    for (int x = std::max(box.left, 0); x <= std::min(box.right, Screen::kWidth - 1); ++x) {
      if (screen.PixelAt({x, y}) == colour && !screen.IsLettering({x, y})) ++count;
    }
  }
  return count;
}

void SavePicture(const Screen& screen, const std::filesystem::path& path) {
  const Picture picture = Rasteriser(BuildTree().SuppliedFiles()).Render(screen);
  // Drawings are stretched to 4:3, so a picture 640 wide is saved 480 high. Each saved row takes
  // the picture row at the same fraction of the height: with 350 rows, row 479 shows row 349.
  const int height = screen.IsGraphics() ? picture.width * 3 / 4 : picture.height;
  std::string rows;
  for (int y = 0; y < height; ++y) {
    rows += '\0';  // no filter
    for (int x = 0; x < picture.width; ++x) {
      rows += static_cast<char>(picture.At({x, y * picture.height / height}));
    }
  }
  std::string palette;
  // The pixel bytes are indexes into this palette, so its entries must follow the numbers of the
  // colours.
  for (int colour = 0; colour < 16; ++colour) {
    palette += BigEndian(Rgb(static_cast<Colour>(colour)), 3);
  }
  // The length is given because a literal alone would end at its first zero byte and lose the last
  // three.
  const std::string eight_bit_palette("\x08\x03\0\0\0", 5);
  // PNG wants IHDR first, the palette before the image data and IEND last.
  std::ofstream(path, std::ios::binary)
      << "\x89PNG\r\n\x1A\n"
      << PngChunk("IHDR", BigEndian(picture.width) + BigEndian(height) + eight_bit_palette)
      << PngChunk("PLTE", palette) << PngChunk("IDAT", Deflate(rows)) << PngChunk("IEND", "");
}

}  // namespace korvane::test
