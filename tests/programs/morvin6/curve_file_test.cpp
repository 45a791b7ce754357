/*
 * Checks how raw measurements become a curve file and how such a file is read and edited. Raw text
 * is parsed, then converted into records of 77 characters and a line end, 79 bytes in all, under a
 * header whose last field is the state of the correction. The curve parameters have no records of
 * their own: they stand in the last fields of the first points, so a file needs enough points to
 * hold them and a deletion must not carry them along. Input that cannot be kept without loss is
 * refused with a message that names the place.
 */
#include <gmock/gmock.h>

#include <limits>

#include "curves.h"
#include "morvin6/fixed_field.h"
#include "morvin6/raw_curve.h"
#include "morvin6/refusal.h"
#include "text/strings.h"

namespace korvane::morvin6 {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

// Parsing and conversion run in one call, so a Failure from either step reaches the test in the
// same way.
CurveFile Converted(std::string_view raw, Sample sample = Sample::Specimen) {
  return ConvertRawCurveFile(ParseRawCurve("S.CUR", raw), sample);
}

TEST(FixedField, GivesUpDecimalsButNeverDigits) {
  struct Case {
    float value;
    int decimals;
    int width;
    std::optional<std::string> text;
  };
  // Decimals go first when room is short: -12.346 becomes -12.35 in six places, and -9999.96
  // rounds to -10000. Zero before the point is left out, as in .500, but a value that rounds to
  // nothing is 0.0 without a sign. An exponent is used where it loses nothing, as for 1.5E12;
  // 12345678 in seven places would lose digits and gives no text at all.
  for (const auto& [value, decimals, width, text] : std::vector<Case>{
           {12, 2, 10, "     12.00"},
           {0.5, 3, 6, "  .500"},
           {123.46, 1, 9, "    123.5"},
           {34.65, 1, 6, "  34.7"},
           {-0.25, 1, 6, "   -.2"},
           {-0.04, 1, 6, "   0.0"},
           {1234567, 0, 7, "1234567"},
           {8388609, 0, 7, "8388609"},
           {-12.346, 3, 6, "-12.35"},
           {-9999.96, 1, 6, "-10000"},
           {12345678, 1, 9, " 12345678"},
           {1.5E12, 1, 9, "  1.5E+12"},
           {12345678, 0, 7, std::nullopt},
           {-1234567, 0, 7, std::nullopt},
           {std::numeric_limits<float>::infinity(), 1, 9, std::nullopt},
       }) {
    EXPECT_EQ(FormatFixedField(value, decimals, width), text) << value;
  }
}

TEST(RawCurve, BecomesRecordsWithTheParametersInTheLastField) {
  // The five parameters may run over several lines, and the state follows them. Points then take
  // one line each, with time, temperature, measured and corrected value. Tabs, blanks, single
  // commas, a comma at the end, empty lines and the closing 0x1A are all accepted.
  const CurveFile file = Converted(
      " time temp\r\n12.34, .25 0.7\n2.9,1\nONE\n"
      "0,20.04,-5.55,1.234\n17\t30 6 7\n\n34 40 6 7,\n 51, 50 ,6 7\n"
      "68 60 6 7\n1234567 -194 6 7\n\x1a");
  // Time moves to the end of the record, and the parameters fill the last fields of the first
  // five. The sixth stays blank there. A time of seven digits uses its whole field and touches the
  // zero before it, which is allowed because fields are found by position.
  EXPECT_EQ(file.Bytes(),
            JoinLines({
                "  TEMP    TSUSC     CSUSC NSUSC       BULKS    FERRT    FERRB   TIME      ONE",
                "  20.0     -5.5      1.23     0           0        0        0      0     12.3",
                "  30.0      6.0      7.00     0           0        0        0     17     .250",
                "  40.0      6.0      7.00     0           0        0        0     34     .700",
                "  50.0      6.0      7.00     0           0        0        0     51    2.900",
                "  60.0      6.0      7.00     0           0        0        0     68        1",
                "-194.0      6.0      7.00     0           0        0        01234567         ",
            }));
}

TEST(RawCurve, StateFollowsTheAnswerAndTheCorrectedColumn) {
  struct Case {
    Sample sample;
    std::string corrected;
    std::string state;
    Correction correction;
  };
  for (const auto& [sample, corrected, state, correction] : std::vector<Case>{
           {Sample::FreeFurnace, "0", "EMPTY", Correction::None},
           {Sample::FreeFurnace, "3", "EMPTY", Correction::Smoothed},
           {Sample::Specimen, "0", "NO", Correction::None},
           {Sample::Specimen, "3", "FURNACE20", Correction::WholeCurve},
       }) {
    std::string raw = "TIME\n0,0,0,0,5,FURNACE2024\n";
    // The corrected column alone differs between the cases. If it is zero for a specimen, nothing
    // was corrected and the furnace named in the raw file is dropped for NO; otherwise the name is
    // cut to the nine characters of the field, FURNACE20.
    for (int point = 0; point < 5; ++point) raw += "0 20 1 " + corrected + "\n";
    const CurveFile file = Converted(raw, sample);
    EXPECT_EQ(file.State(), state);
    EXPECT_EQ(file.CorrectionDone(), correction);
  }
}

TEST(RawCurve, AFurnaceMayBeNamedByNumbers) {
  // After five parameters whatever follows is the name, even if it looks like a number or like two
  // of them, and whether it shares their line or has its own.
  for (const auto& [separator, name] : {std::pair{",", "2024"}, {"\n", "2024"}, {",", "12 2024"}}) {
    const std::string raw = std::string("TIME\n0,0,0,0,0") + separator + name + "\n0 20 1 3\n";
    EXPECT_EQ(Converted(raw).State(), name);
  }
}

TEST(RawCurve, IsRefusedWhenAnythingWouldBeLost) {
  // Counting numbers is not enough: four lines of five would pass for five points, and a line of
  // three followed by one of five for two. A single point cannot hold the second parameter, 2,
  // though zeros need no place. A doubled carriage return before a line feed ends one line and not
  // two, so the number in the message stays right. The text with a zero byte is given its length,
  // 36, as it would otherwise end there.
  for (const auto& [raw, cause] : std::vector<std::pair<std::string, std::string>>{
           {"TIME\n0,0,0,0,0,NO\n0 20 1 0\n17 30 1\n", "Line 4 does not hold the four numbers"},
           {"TIME\n0,0,0,0,0,NO\n0 20 1 0\n17 3O 1 0\n", "Line 4"},
           {"TIME\n0,0,0,0,0,NO\n0,20,,1,0\n", "Line 3"},
           {"TIME\n0,0,0,0,0,NO\n0 20 1 0 1.5\n17 30 1 0 1.5\n34 40 1 0 1.5\n68 50 1 0 1.5\n",
            "Line 3"},
           {"TIME\n0,0,0,0,0,NO\n0 20 1 0\n17 30 1\n34 40 1 0 0\n", "Line 4"},
           {"TIME\n0,0,0,0\n", "ends where a number"},
           {"TIME\n0,0,0,0,0\n0 20 1 0\n17 30 1 0\n", "state is missing"},
           {"TIME\n0 20 1 0\n17 30 1 0\n34 40 1 0\n", "state is missing"},
           {"TIME\n0,0,0\n0 20 1 0\n17 30 1 0\n", "state is missing"},
           {"TIME\n0,0,0,0,0,NO\n", "no points"},
           {"TIME\n0,0,0,0,0,NO\n12345678 20 1 0\n", "too wide"},
           {"TIME\n0,2,0,0,0,NO\n0 20 1 0\n", "too short"},
           // The line is named whichever way lines end.
           {"TIME\r0,0,0,0,0,NO\r0 20 1 0\r17 30 1 0\r12x5 40 1 0\r", "Line 5 does not hold"},
           {"TIME\r\n0,0,0,0,0,NO\r\n0 20 1 0\r\r\n12x5 40 1 0\r\n", "Line 4 does not hold"},
           {std::string("TIME\n0,0,0,0,0,NO\n0 20 1 0\n17 \0 1 0\n", 36), "Line 4 does not hold"},
       }) {
    EXPECT_THAT([&text = raw] { Converted(text); }, ThrowsMessage<Failure>(HasSubstr(cause)));
  }
}

TEST(CurveFile, OnlyWholeRecordsUnderTheHeaderAreACurve) {
  const std::string good = FileOf({{20, 1}, {30, 2}}, "NO").Bytes();
  // In turn these are nothing at all, records without their header, a header without records, and
  // one extra blank that pushes everything after it out of its column.
  for (const std::string& bytes : {std::string(), good.substr(79), good.substr(0, 79),
                                   good.substr(0, 90) + " " + good.substr(90)}) {
    EXPECT_THROW(CurveFile("S.CUR", bytes), Failure);
  }
}

TEST(CurveFile, FieldsThatAreNotSetKeepTheirBytes) {
  const std::string header = FileOf({{20, 1}}, "NO").Bytes().substr(0, 79);
  // The fields are valid numbers, but not in the form the program would write. Setting the
  // corrected column replaces ten characters, and the rest, down to the closing byte, must come
  // back as it was.
  CurveFile file("S.CUR", header +
                              "20.123+1.50E+01        0 .5    7.0E+02                   "
                              "    17     12.3456  \r\n\x1a");
  file.SetColumn(Column::Corrected, file.CurveOf(Column::Measured));
  EXPECT_EQ(file.Bytes().substr(79),
            "20.123+1.50E+01     15.00.5    7.0E+02                   "
            "    17     12.3456  \r\n\x1a");
}

TEST(CurveFile, TextInANumberFieldIsRefusedAndABlankOneReadsZero) {
  const std::string good = FileOf(Sampled(20, 300, 10, [](int) { return 30; }), "NO").Bytes();
  for (const auto& [point, column, text, cause] :
       std::vector<std::tuple<int, int, std::string, std::string>>{
           {5, 7, "       ??", "The TSUSC of point 5, \"??\", is not a number"},
           {29, 1, "  20,5", "The TEMP of point 29, \"20,5\", is not a number"},
           {3, 26, " 1.0 x", "The NSUSC of point 3"},
           {2, 69, "     .25?", "The parameter of point 2"},
           // A zero byte is text like any other, shown where it stands.
           {5, 7, std::string(9, '\0'),
            "The TSUSC of point 5, \"<NUL><NUL><NUL><NUL><NUL><NUL><NUL><NUL><NUL>\", is not a "
            "number"},
           {5, 1,
            std::string("  12\0"
                        "5",
                        6),
            "The TEMP of point 5, \"12<NUL>5\", is not a number"},
           {2, 69, std::string("        \0", 9), "The parameter of point 2, \"<NUL>\", is not"},
           {5, 16, std::string(10, '\0'), "The CSUSC of point 5"},
           {5, 7, "     1e39", "The TSUSC of point 5, \"1e39\", is too large"},
       }) {
    // Columns count from 1: the temperature starts at 1, the measured value at 7, the corrected
    // one at 16, NSUSC at 26 and the last field at 69. The message quotes the field without its
    // outer blanks. 1e39 is a proper number, but it exceeds the largest float, about 3.4e38.
    const std::string edited = Edited(good, point, column, text);
    EXPECT_THAT([&edited] { CurveFile("S.CUR", edited); },
                ThrowsMessage<Failure>(HasSubstr(cause)));
  }
  // The last field of point 25 holds no parameter, so it is never read.
  const CurveFile blank("S.CUR", Edited(Edited(good, 5, 7, "         "), 25, 69, "       ??"));
  // Points count from 1 and the curve from 0, so index 4 is point 5.
  EXPECT_EQ(blank.CurveOf(Column::Measured)[4].value, 0);
}

TEST(CurveFile, APieceOfARecordStaysAtTheEnd) {
  CurveFile file("S.CUR", FileOf({{20, 1}, {30, 2}}, "NO").Bytes() + "  40.0      3");
  // Thirteen characters do not make a record, so they are no point; they are kept and still follow
  // the last whole one.
  file.DeletePoint(2);
  EXPECT_THAT(file.Bytes(), testing::EndsWith("\r\n  40.0      3"));
}

TEST(CurveFile, DeletionLeavesTheParametersInTheirPlaces) {
  // The first record holds the parameter 9 as well as the point. Its removal therefore has to move
  // the parameters back by one record against the points.
  CurveFile file = FileOf(Sampled(1, 6, 1, [](int t) { return t; }), "ONE", {9, 8, 7, 6, 1});
  file.DeletePoint(1);
  EXPECT_THAT(ValuesOf(file.CurveOf(Column::Measured)), ElementsAre(2, 3, 4, 5, 6));
  EXPECT_EQ(file.Get(CurveParameters::RoomSusceptibility), 9);
  EXPECT_EQ(file.CorrectionDone(), Correction::Constant);
  // Five points are left for five parameters, the last of them not zero, so one more deletion
  // would leave it without a place.
  EXPECT_THROW(file.DeletePoint(2), Refusal);

  CurveFile longer = FileOf(Sampled(1, 30, 1, [](int t) { return t; }), "NO");
  longer.Set(CurveParameters::Last, 4);
  longer.DeletePoint(30);
  longer.DeletePoint(3);
  EXPECT_EQ(longer.PointCount(), 28);
  EXPECT_EQ(longer.Get(CurveParameters::Last), 4);
}

}  // namespace
}  // namespace korvane::morvin6
