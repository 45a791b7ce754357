// Rasterises a font into the suite's own bitmap font file, one face for each size in pixels:
//
//     make_fonts <output> <font> <size>...

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <array>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/failure.h"
#include "platform/font.h"
#include "platform/pending_file.h"
#include "run_tool.h"

namespace korvane {
namespace {

/// Latin with the accents of European languages, Greek, Cyrillic, and the four arrows.
constexpr std::array<std::pair<char32_t, char32_t>, 5> kCharacterRanges = {
    {{0x20, 0x7E}, {0xA0, 0x17F}, {0x391, 0x3C9}, {0x400, 0x45F}, {0x2190, 0x2193}}};

// FreeType gives metrics and advances in 64ths of a pixel, so an advance of 640 is 10 pixels.
constexpr int kUnitsPerPixel = 64;

void Check(FT_Error error, const std::string& action) {
  if (error != 0) throw Failure("Cannot " + action + ": FreeType error " + std::to_string(error));
}

// FreeType reuses one glyph slot per font, so everything is copied out before the next character
// is loaded. The casts keep eight bits: sizes must be small enough for left and top to fit -128 to
// 127 and the rest 0 to 255.
Glyph Rasterise(FT_Face font, char32_t character, int ascent) {
  Check(FT_Load_Char(font, character, FT_LOAD_RENDER | FT_LOAD_TARGET_MONO), "render a glyph");
  const FT_Bitmap& bitmap = font->glyph->bitmap;
  Glyph glyph{.left = static_cast<std::int8_t>(font->glyph->bitmap_left),
              .top = static_cast<std::int8_t>(ascent - font->glyph->bitmap_top),
              .width = static_cast<std::uint8_t>(bitmap.width),
              .height = static_cast<std::uint8_t>(bitmap.rows),
              .advance = static_cast<std::uint8_t>(font->glyph->advance.x / kUnitsPerPixel)};
  for (int y = 0; y < glyph.height; ++y) {
    for (int x = 0; x < glyph.width; ++x) {
      // Each pixel is one bit, the leftmost highest. Rows are pitch bytes apart, which may include
      // padding. For x = 10 this tests byte 1 with mask 0x20.
      glyph.ink.push_back((bitmap.buffer[y * bitmap.pitch + x / 8] & 0x80 >> x % 8) != 0);
    }
  }
  return glyph;
}

Face MakeFace(FT_Face font, int size) {
  // A width of 0 means the same as the height. The size must be set before the metrics are read or
  // a glyph is loaded.
  Check(FT_Set_Pixel_Sizes(font, 0, size), "select the size " + std::to_string(size));
  const FT_Size_Metrics& metrics = font->size->metrics;
  const auto ascent = static_cast<int>(metrics.ascender / kUnitsPerPixel);
  Face face{static_cast<std::uint8_t>(ascent - metrics.descender / kUnitsPerPixel)};
  for (const auto& [first, last] : kCharacterRanges) {
    for (char32_t character = first; character <= last; ++character) {
      if (FT_Get_Char_Index(font, character) == 0) continue;
      face.glyphs[character] = Rasterise(font, character, ascent);
    }
  }
  return face;
}

void MakeFonts(const std::vector<std::string>& arguments) {
  if (arguments.size() < 3) throw Failure("Usage: make_fonts <output> <font> <size>...");
  FT_Library library = nullptr;
  Check(FT_Init_FreeType(&library), "start");
  // Also runs when something below throws. Closing the library closes the font opened from it.
  const std::unique_ptr<FT_LibraryRec_, decltype(&FT_Done_FreeType)> owner(library,
                                                                           FT_Done_FreeType);
  FT_Face font = nullptr;
  Check(FT_New_Face(library, arguments[1].c_str(), 0, &font), "open " + arguments[1]);

  std::vector<Face> faces;
  // Faces keep the order of the arguments. They share one font object, whose size each MakeFace
  // call sets anew.
  std::transform(arguments.begin() + 2, arguments.end(), std::back_inserter(faces),
                 [&](const std::string& size) { return MakeFace(font, std::stoi(size)); });
  // Comes last, so a bad size or glyph throws before the output is touched.
  PendingFile(std::filesystem::absolute(arguments[0]), EncodeFontFile(faces), arguments[0])
      .Commit();
}

}  // namespace
}  // namespace korvane

int main(int argc, char** argv) {
  return korvane::RunTool(korvane::MakeFonts, {argv + 1, argv + argc});
}
