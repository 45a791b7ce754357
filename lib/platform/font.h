#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace korvane {

/// A character in one bit. Its box is placed from the pen, which stands at the top of the line.
struct Glyph {
  std::int8_t left = 0;
  std::int8_t top = 0;
  std::uint8_t width = 0;
  std::uint8_t height = 0;
  std::uint8_t advance = 0;
  std::vector<bool> ink;  ///< row by row

  /// Calls `plot(x, y)` for every inked pixel, counted from the pen.
  template <typename Plot>
  void ForEachPixel(Plot plot) const {
    for (int y = 0; y < height; ++y) {
      for (int x = 0; x < width; ++x) {
        if (ink[y * width + x]) plot(left + x, top + y);
      }
    }
  }
};

/// One size of a bitmap font. It always holds a question mark.
struct Face {
  std::uint8_t line_height = 0;
  std::map<char32_t, Glyph> glyphs;

  /// The question mark for a character that the face lacks.
  const Glyph& GlyphOf(char32_t character) const;

  /// In pixels.
  int WidthOf(std::string_view text) const;
};

/// The suite's own font file: a signature, then each face as its line height (8 bits), its number
/// of glyphs (16) and each glyph as its character (32), its five measures (8 each) and its ink,
/// eight pixels to a byte.
std::string EncodeFontFile(const std::vector<Face>& faces);

/// No faces when the bytes are no whole font file.
std::vector<Face> DecodeFontFile(std::string_view bytes);

}  // namespace korvane
