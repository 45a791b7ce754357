#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

/// The bytes of data files, spelled out without the code that reads and writes them.
namespace korvane::test {

/// The 58 characters of a locality, and the answers that type it in.
inline constexpr std::string_view kQuarry =
    "Old Quarry, east-123.4549.125 SLATDEV FLYSW   6  0  6  0  ";
inline constexpr std::string_view kQuarryAnswers =
    "Old Quarry, eastern face\n-123.456\n49.125\nSLATE\nDEV\nFLYS\nW\n6\n0\n6\n0\n";

struct SpelledSet {
  std::string_view code = "00";
  std::array<int, 4> angles{};
};

struct SpelledSpecimen {
  std::string_view name;
  SpelledSet first;
  SpelledSet second;
  std::array<float, 6> tensor = {1.25, 1, 0.75, 0, 0, 0};
  float characteristic = -250;
  float norming_factor = 250;
};

/// An AMS file whose header counts all of the specimens.
std::string SpellAmsFile(const std::vector<SpelledSpecimen>& specimens,
                         std::string_view locality = kQuarry, char spare = '\0');

/// The same as pooling leaves it, with blanks for a locality.
std::string SpellPooledFile(const std::vector<SpelledSpecimen>& specimens);

/// An AMS file whose header counts only its first specimens.
std::string CountingOnly(int specimens, std::string bytes);

/// Files of other kinds, as their first bytes stand.
std::string SpellPictureStart();
/// An uncompressed picture of one colour: `pixel` holds its 1 (an index into a palette of greys),
/// 2, 3 or 4 bytes, and every row is padded to whole words.
std::string SpellBitmap(int width, int height, std::string_view pixel);
std::string SpellUtf16(std::string_view text, bool little_endian = true);

/// Checks the tensor in a record of an AMS file within rounding, and gives the bytes with exactly
/// the expected tensor there, so that the rest can be compared as it is.
std::string WithTensorNear(std::string bytes, int record, const std::array<float, 6>& expected);

}  // namespace korvane::test
