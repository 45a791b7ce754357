/*
 * Packs bitmap faces into bytes, reads them back, and measures text with them. Nothing in the
 * bytes marks a field, so the writing and reading functions must keep the same order, widths and
 * bit layout. DecodeFontFile turns a Failure from any face into an empty list, so no caller gets
 * part of a file.
 */
#include "platform/font.h"

#include "platform/bytes.h"
#include "text/strings.h"

namespace korvane {
namespace {

constexpr std::string_view kSignature = "Korvane bitmap fonts 1\n";

void AppendGlyph(std::string& bytes, const Glyph& glyph) {
  AppendBytes(bytes, glyph.left);
  AppendBytes(bytes, glyph.top);
  AppendBytes(bytes, glyph.width);
  AppendBytes(bytes, glyph.height);
  AppendBytes(bytes, glyph.advance);
  // Rows run on without padding, lowest bit first: 10 pixels take 2 bytes, and pixel 9 is bit 1 of
  // the second.
  std::string bits((glyph.ink.size() + 7) / 8, '\0');
  for (std::size_t i = 0; i < glyph.ink.size(); ++i) {
    if (glyph.ink[i]) bits[i / 8] = static_cast<char>(bits[i / 8] | 1 << i % 8);
  }
  bytes += bits;
}

Glyph ReadGlyph(ByteReader& reader) {
  // Braces guarantee that the reads run from left to right, in the order of the file.
  Glyph glyph{reader.Read<std::int8_t>(), reader.Read<std::int8_t>(), reader.Read<std::uint8_t>(),
              reader.Read<std::uint8_t>(), reader.Read<std::uint8_t>()};
  glyph.ink.resize(glyph.width * glyph.height);
  const std::string_view bits = reader.Take((glyph.ink.size() + 7) / 8);
  for (std::size_t i = 0; i < glyph.ink.size(); ++i) glyph.ink[i] = (bits[i / 8] >> i % 8 & 1) != 0;
  return glyph;
}

Face ReadFace(ByteReader& reader) {
  Face face{reader.Read<std::uint8_t>()};
  for (int count = reader.Read<std::uint16_t>(); count > 0; --count) {
    const auto character = reader.Read<char32_t>();
    face.glyphs[character] = ReadGlyph(reader);
  }
  // GlyphOf falls back on this glyph with at(), which would throw without it.
  if (!face.glyphs.contains(U'?')) throw Failure("A face has no question mark");
  return face;
}

}  // namespace

const Glyph& Face::GlyphOf(char32_t character) const {
  // Character 0 is looked up as a blank.
  const auto found = glyphs.find(character == 0 ? U' ' : character);
  return found != glyphs.end() ? found->second : glyphs.at(U'?');
}

int Face::WidthOf(std::string_view text) const {
  int width = 0;
  for (const char32_t character : DecodeUtf8(text)) width += GlyphOf(character).advance;
  return width;
}

std::string EncodeFontFile(const std::vector<Face>& faces) {
  std::string bytes(kSignature);
  for (const Face& face : faces) {
    AppendBytes(bytes, face.line_height);
    AppendBytes(bytes, static_cast<std::uint16_t>(face.glyphs.size()));
    for (const auto& [character, glyph] : face.glyphs) {
      AppendBytes(bytes, character);
      AppendGlyph(bytes, glyph);
    }
  }
  return bytes;
}

std::vector<Face> DecodeFontFile(std::string_view bytes) {
  if (!bytes.starts_with(kSignature)) return {};
  ByteReader reader(bytes.substr(kSignature.size()));
  std::vector<Face> faces;
  try {
    while (!reader.AtEnd()) faces.push_back(ReadFace(reader));
  } catch (const Failure&) {
    return {};
  }
  return faces;
}

}  // namespace korvane
