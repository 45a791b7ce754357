/*
 * Decodes geological files from text, encodes them again and compares the result character by
 * character. A record is a line of 62 characters with CR and LF, so it takes 64 bytes, and the
 * first line starts with a count that is two above the number of specimens. Decoding forgives what
 * an editor does to blanks and line ends, but throws a Failure with the line number where columns
 * may have shifted. Encoding restores the exact form.
 */
#include "datafiles/geological_file.h"

#include <gmock/gmock.h>

#include <utility>

namespace korvane {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::SizeIs;
using testing::ThrowsMessage;

// The count 4 covers Q1 and Q2, so the last line lies beyond it. In "-4500" the dip -45 is
// followed directly by the code 00.
constexpr std::string_view kTwoOfThree =
    "4   Old Quarry      -16.25 49.125 SLATDEV FLYSEAST6  0  12 90 \r\n"
    "Q1             1   2BA     3   4   5   6CX     7   8   9  10  \r\n"
    "Q2           360 -4500     0   0   0   000     0   0   0   0  \r\n"
    "LEFT OVER     10  2000     0   0   0   000     0   0   0   0  \r\n";

TEST(GeologicalFile, EveryFieldStandsInItsColumnsAndIsWrittenBackAsItWas) {
  const GeologicalFile file = DecodeGeologicalFile(kTwoOfThree);
  EXPECT_EQ(file.header.locality.name, "Old Quarry      ");
  EXPECT_EQ(file.header.locality.orientation[3], "90 ");
  // All fields stay text with their blanks, which is what lets an untouched file be written back
  // unchanged. Q2 names no fabric sets because its codes 00 and zeros equal the defaults.
  EXPECT_THAT(file.specimens,
              ElementsAre(GeologicalSpecimenRecord{"Q1          ",
                                                   "   1",
                                                   "   2",
                                                   {{{"BA  ", "   3", "   4", "   5", "   6"},
                                                     {"CX  ", "   7", "   8", "   9", "  10"}}}},
                          GeologicalSpecimenRecord{"Q2          ", " 360", " -45"}));
  EXPECT_THAT(file.uncounted, SizeIs(1));
  EXPECT_EQ(EncodeGeologicalFile(file), kTwoOfThree);
}

TEST(GeologicalFile, WhatAnEditorDoesToBlanksAndLineEndsChangesNoRecord) {
  const std::string header = " 4  Köln           -16.25 49.125 SLATDEV FLYSEAST6  0  6  0";
  const std::string first = "Q1             1   2BA     3   4   5   6CX     7   8   9  10";
  // The "ok" fills columns 61 and 62, behind the last field, and has to survive as well.
  const std::string second = "Q2           360 -4500     0   0   0   000     0   0   0   0ok";
  const std::string exact = header + "  \r\n" + first + "  \r\n" + second + "\r\n";
  const std::string trimmed = header + "\r\n" + first + "\r\n" + second + "\r\n";
  const std::string mixed = header + "\n" + first + "      \r\n" + second + "\n";
  const std::string old_editor = header + "\r" + first + "\r" + second + "\r";
  const std::string converted_twice = header + "\r\r\n" + first + "\r\r\n" + second + "\r\r\n";
  // Each variant must come back as the exact form: without the last line end, with a byte order
  // mark, with blank lines and a 0x1A at the end, with trailing blanks removed or added, and with
  // LF, CR or CR CR LF as line ends.
  for (const std::string& edited : {
           exact,
           exact.substr(0, exact.size() - 2),
           "\xEF\xBB\xBF" + exact,
           exact + "\r\n \t\n\x1A",
           trimmed,
           mixed,
           old_editor,
           converted_twice,
       }) {
    EXPECT_EQ(EncodeGeologicalFile(DecodeGeologicalFile(edited)), exact) << edited;
  }
}

TEST(GeologicalFile, ALineWhoseColumnsWouldHaveToBeGuessedIsRefusedByItsNumber) {
  struct Case {
    std::string_view text;
    std::string_view replacement;
    std::string cause;
  };
  for (const auto& [text, replacement, cause] : {
           Case{"Q2          ", "Q2\t", "Line 3 holds a tab"},
           Case{"10  \r", "10  lost core\r", "Line 2 has text beyond"},
           Case{"90 \r", "90 x\r", "Line 1 has text beyond column 62"},
           Case{"Q1", "Q1a", "Line 2 has text beyond column 60"},
           Case{"Old", "Öld", "Line 1 is too long"},
           Case{"Q2", "\r\nQ2", "Line 3 is empty"},
           // Where lines end in LF, a CR alone is a stray byte of its line.
           Case{"   2BA", " \r 2BA", "Line 2 holds the control character <0x0D> in column 18"},
           Case{"\r\nQ2", "\n\rQ2", "Line 3 holds the control character <0x0D> in column 1"},
           Case{"Old", std::string_view("O\0d", 3),
                "Line 1 holds the control character <NUL> in column 6"},
           Case{"Q2", "Q\x01", "Line 3 holds the control character <0x01> in column 2"},
           Case{"Q1", "Q\x7F", "Line 2 holds the control character <0x7F> in column 2"},
       }) {
    std::string bytes(kTwoOfThree);
    // Only the first occurrence is replaced. A text that does not occur makes replace throw
    // std::out_of_range, so a mistyped case cannot pass unnoticed.
    bytes.replace(bytes.find(text), text.size(), replacement);
    EXPECT_THAT([&] { DecodeGeologicalFile(bytes); }, ThrowsMessage<Failure>(HasSubstr(cause)));
  }
}

TEST(GeologicalFile, ALineBeyondTheCountStaysThereWhateverIsAdded) {
  std::string with_line_feeds(kTwoOfThree);
  std::erase(with_line_feeds, '\r');
  GeologicalFile file = DecodeGeologicalFile(with_line_feeds);
  // Lines read with LF alone are written with CR and LF.
  EXPECT_EQ(EncodeGeologicalFile(file), kTwoOfThree);
  GeologicalFile typed{file.header};
  typed.specimens = {{"NEW"}};
  file.Append(typed);
  const std::string stored = EncodeGeologicalFile(file);
  const std::string_view typed_line =
      "NEW                 00     0   0   0   000     0   0   0   0  \r\n";
  // The new line goes in at 3 * 64, behind the header, Q1 and Q2, and "LEFT OVER" moves down one
  // record without being counted. Three specimens make the count 5.
  EXPECT_EQ(stored, std::string(" 5  ")
                        .append(kTwoOfThree.substr(4, 3 * 64 - 4))
                        .append(typed_line)
                        .append(kTwoOfThree.substr(3 * 64)));
}

TEST(GeologicalFile, TheCountIsBoundedByTheRecordsThatAreThereAndThenSetRight) {
  struct Case {
    std::string_view count;
    std::size_t specimens;
    std::string note;
  };
  const auto none = [](std::string_view count) {
    return "The count \"" + std::string(count) +
           "\" in record 1 was set to 2: it counts no specimen, and 3 records lie beyond it";
  };
  const std::string all = "in record 1 was set to 5: it counts 3 specimens";
  // A number too large is cut to the three specimens there are, also 9E30, which no integer type
  // could take. 4.5 is taken as 5 and replaced, whereas " 3  " and "3.0 " are true counts and keep
  // their spelling. Text that is not wholly a number counts nothing, so all three lines are kept
  // beyond the count.
  for (const auto& [count, specimens, note] : {
           Case{"9999", 3, "The count \"9999\" " + all},
           Case{"9E30", 3, "The count \"9E30\" " + all},
           Case{"4.5 ", 3, "The count \"4.5\" " + all},
           Case{" 3  ", 1, "true"},
           Case{"3.0 ", 1, "true"},
           Case{"0   ", 0, none("0")},
           Case{"-5  ", 0, none("-5")},
           Case{"many", 0, none("many")},
           // Text after the digits might mean any count.
           Case{"12x5", 0, none("12x5")},
           Case{"12xx", 0, none("12xx")},
           Case{"12x ", 0, none("12x")},
           Case{"3x5 ", 0, none("3x5")},
           Case{"1 2 ", 0, none("1 2")},
       }) {
    // Every count in the table has four characters, so the columns behind it do not move.
    const std::string bytes = std::string(kTwoOfThree).replace(0, 4, count);
    const GeologicalFile file = DecodeGeologicalFile(bytes);
    EXPECT_THAT(file.specimens, SizeIs(specimens)) << count;
    EXPECT_THAT(file.uncounted, SizeIs(3 - specimens)) << count;
    EXPECT_EQ(file.CountSetNote().value_or("true"), note);
    const std::string rewritten = specimens == 3 ? " 5  " : " 2  ";
    EXPECT_EQ(EncodeGeologicalFile(file).substr(0, 4), note == "true" ? count : rewritten);
  }
}

TEST(GeologicalFile, AnglesAreRoundedUpwardsIntoFourCharacters) {
  // Halves go up: -2.5 becomes -2. -0.4 becomes 0 without a minus sign. A number of more than four
  // characters shows a percent sign and its last three digits, so the columns after it stay in
  // place.
  for (const auto& [degrees, text] : {std::pair{45.0, "  45"},
                                      {359.6, " 360"},
                                      {-0.4, "   0"},
                                      {-2.5, "  -2"},
                                      {-999, "-999"},
                                      {1000, "%000"},
                                      {12345, "%345"}}) {
    EXPECT_EQ(FormatAngle4(degrees), text);
  }
}

}  // namespace
}  // namespace korvane
