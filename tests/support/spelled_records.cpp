/*
 * Composes files byte by byte, so that tests can check the program's readers and writers against
 * something independent of them. An AMS file is a header of 64 bytes and a record of 64 bytes for
 * each specimen, a layout that SpellAmsFile writes and WithTensorNear relies on.
 */
#include "support/spelled_records.h"

#include <gmock/gmock.h>

namespace korvane::test {
namespace {

std::string Word(int number) {
  // The low byte comes first: 300 gives 2C 01, and -1 gives FF FF.
  return {static_cast<char>(number & 0xFF), static_cast<char>((number >> 8) & 0xFF)};
}

std::string Reals(const auto& numbers) {
  // Copies the floats as they lie in memory, so their byte order is that of the host.
  return {reinterpret_cast<const char*>(&numbers), sizeof numbers};
}

std::string Spell(const SpelledSet& set) {
  std::string bytes(set.code);
  for (const int angle : set.angles) bytes += Word(angle);
  return bytes;
}

}  // namespace

std::string SpellAmsFile(const std::vector<SpelledSpecimen>& specimens, std::string_view locality,
                         char spare) {
  // The header holds two more than the number of specimens: three give 5.
  std::string bytes = Word(static_cast<int>(specimens.size()) + 2);
  bytes.append(locality).append(4, spare);
  for (const SpelledSpecimen& specimen : specimens) {
    // A name longer than 12 characters would make the count wrap around, and append would throw.
    bytes.append(specimen.name).append(12 - specimen.name.size(), ' ');
    bytes += Reals(specimen.characteristic) + Reals(specimen.norming_factor) +
             Reals(specimen.tensor) + Spell(specimen.first) + Spell(specimen.second);
  }
  // The header takes 2 + 58 + 4 bytes, a record 12 for the name, 4 + 4 + 24 for the reals and 2 *
  // 10 for the fabric. A locality or code of the wrong length shows up here.
  EXPECT_EQ(bytes.size(), 64 * (specimens.size() + 1));
  return bytes;
}

std::string SpellPooledFile(const std::vector<SpelledSpecimen>& specimens) {
  return SpellAmsFile(specimens, std::string(58, ' '), ' ');
}

std::string CountingOnly(int specimens, std::string bytes) {
  return bytes.replace(0, 2, Word(specimens + 2));
}

std::string SpellPictureStart() {
  using namespace std::string_literals;
  // The suffix keeps the zero bytes, at the first of which a plain literal would end.
  std::string bytes = "\x89PNG\r\n\x1A\n\0\0\0\rIHDR\0\0\x02\x80\0\0\x01\xE0\x08\x06\0\0\0"s;
  for (int i = 0; bytes.size() < 200; ++i) bytes += static_cast<char>(i * 37 % 256);
  return bytes;
}

std::string SpellBitmap(int width, int height, std::string_view pixel) {
  const auto word = [](std::size_t number) {
    return Word(static_cast<int>(number & 0xFFFF)) + Word(static_cast<int>(number >> 16 & 0xFFFF));
  };
  std::string palette;
  if (pixel.size() == 1) {
    for (int grey = 0; grey < 256; ++grey)
      palette += std::string(3, static_cast<char>(grey)) + '\0';
  }
  std::string row;
  for (int x = 0; x < width; ++x) row += pixel;
  // Rounds up to a multiple of four: three pixels of 3 bytes make 9 bytes, padded to 12.
  row.resize((row.size() + 3) / 4 * 4, '\0');
  std::string pixels;
  for (int y = 0; y < height; ++y) pixels += row;
  // The pixels follow 14 + 40 bytes of headers and the palette: they start at 54, or at 1078 after
  // 256 entries of 4 bytes.
  const std::size_t start = 54 + palette.size();
  const auto bits = static_cast<int>(8 * pixel.size());
  return "BM" + word(start + pixels.size()) + word(0) + word(start) + word(40) +
         word(static_cast<std::size_t>(width)) + word(static_cast<std::size_t>(height)) + Word(1) +
         Word(bits) + word(0) + word(pixels.size()) + word(2835) + word(2835) +
         word(palette.empty() ? 0 : 256) + word(0) + palette + pixels;
}

std::string SpellUtf16(std::string_view text, bool little_endian) {
  std::string bytes = little_endian ? "\xFF\xFE" : "\xFE\xFF";
  for (const char letter : text) {
    // Each char becomes one unit with a zero high byte, so the text must be ASCII.
    bytes += little_endian ? std::string{letter, '\0'} : std::string{'\0', letter};
  }
  return bytes;
}

std::string WithTensorNear(std::string bytes, int record, const std::array<float, 6>& expected) {
  // Records count from 1, the header being the first, so record 2 begins at 64. Its tensor follows
  // the name and two reals, at 84.
  const std::size_t offset = 64 * (record - 1) + 20;
  std::array<float, 6> stored{};
  bytes.copy(reinterpret_cast<char*>(stored.data()), sizeof stored, offset);
  EXPECT_THAT(stored, testing::Pointwise(testing::FloatNear(1e-5F), expected)) << record;
  return bytes.replace(offset, sizeof stored, Reals(expected));
}

}  // namespace korvane::test
