/*
 * Drives the viewers, the editor inside them and the printer dump of veskin3 with key presses, and
 * checks rows, beeps, file bytes and printed lines. A test writes a file, starts an operation on
 * it, presses keys and reads the screen again; Insert and Delete ask for an answer and write the
 * file at once. In the record tables the header is record 1 and the specimens follow from record
 * 2, beginning in row 7. Rows 22 and 23 hold the key lines or the question, and rows 24 and 25 the
 * notes and refusals. A refused change beeps and leaves the file as it was.
 */
#include <gmock/gmock.h>

#include <cmath>

#include "support/spelled_records.h"
#include "support/suite.h"
#include "text/strings.h"

namespace korvane::test {
namespace {

using enum Key;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::StartsWith;

constexpr int kView = 1;
constexpr int kPrint = 2;
constexpr int kViewTitled = 7;

// Fills every field with a value of its own, so that a column shown in the wrong place or left out
// is noticed. The norm factor does not appear here and comes from the defaults of SpelledSpecimen.
constexpr SpelledSpecimen kComplete = {"TWELVE CHARS",
                                       {"BA", {120, 35, 200, 10}},
                                       {"C0", {30, 95, 300, 0}},
                                       {1.0625, 1, 0.9375, -0.0123, 0.0456, -0.0789}};

// Three records of 64 bytes with a count of 4, which covers both specimens. Tests cut it at 64 and
// 128, where the first and second specimen begin, so each line has to keep its length.
constexpr std::string_view kGeology =
    "4   Old Quarry, east-123.4549.125 SLATDEV FLYSW   6  0  6  0  \r\n"
    "TWELVE CHARS 127  32BA   120  35 200  10C0    30  95   0   0  \r\n"
    "Q2            10 -2000     0   0   0   000     0   0   0   0  \r\n";

/// A line with each text at its column.
std::string At(std::initializer_list<std::pair<std::size_t, std::string_view>> texts) {
  // Pads up to each column: after "Rec.", column 11 needs 11 - 1 - 4 = 6 blanks. The columns have
  // to rise and the texts must not overlap, because the subtraction is unsigned and would wrap
  // round to a huge length.
  std::string line;
  for (const auto& [column, text] : texts) line.append(column - 1 - line.size(), ' ').append(text);
  return line;
}

std::vector<std::string> TopRows(const Suite& suite, std::size_t count) {
  std::vector<std::string> rows = suite.Rows();
  // Cuts the rows off, or fills them up with empty ones, so that the result has exactly the length
  // asked for.
  rows.resize(count);
  return rows;
}

/// The first and the last of the numbers that begin the rows from `top` to 21.
std::pair<int, int> NumbersShown(const Suite& suite, int top) {
  // The table ends above row 22, where the key lines begin. The loop climbs over empty rows and
  // needs at least one filled row to stop at. std::stoi skips the blanks in front of a number and
  // ignores the text behind it.
  int bottom = 21;
  while (suite.Row(bottom).empty()) --bottom;
  return {std::stoi(suite.Row(top)), std::stoi(suite.Row(bottom))};
}

std::string NumberedLines(int count) {
  std::string text;
  for (int line = 1; line <= count; ++line) text += std::to_string(line) + "\n";
  return text;
}

TEST(AmsViewer, ShowsEveryFieldUnderItsColumnNumber) {
  Suite suite;
  suite.folder.Write("SITE.RAN", SpellAmsFile({kComplete}));
  // clang-format off
  EXPECT_THAT(TopRows(suite.StartOn("veskin3", "SITE.RAN", kView), 8), ElementsAre(
      At({{1, "Rec."}, {11, "1"}, {26, "2"}, {31, "3"}, {38, "4"}, {42, "5"}, {46, "6"}, {50, "7"},
          {53, "8"}, {56, "9"}, {59, "10"}, {62, "11"}}),
      "      LOCALITY        " "LONGI  " "LATI   " "RCK STR LIT REG ORIENT PARAM",
      " 1    Old Quarry, east-123.4549.125 SLATDEV FLYSW   6  0  6  0", "",
      At({{1, "Rec."}, {10, "1"}, {25, "2"}, {35, "3"}, {43, "4"}, {51, "5"}, {59, "6"}, {67, "7"},
          {75, "8"}}),
      "    " " Spec. Name       " "NormF    " "  K11  " "   K22  " "   K33  " "   K12  " "   K23  "
      "   K13",
      " 2   TWELVE CHARS-250.0E-06    1.0625  1.0000  0.9375 -0.0123  0.0456 -0.0789", ""));
  // The table is wider than the screen, so Right shows its second half with columns 9 to 19, and
  // Left brings the first half back.
  suite.Press(Right);
  EXPECT_EQ(suite.Row(5), At({{10, "1"}, {27, "9"}, {33, "10"}, {38, "11"}, {41, "12"}, {46, "13"},
                              {49, "14"}, {56, "15"}, {61, "16"}, {64, "17"}, {69, "18"},
                              {72, "19"}}));
  EXPECT_EQ(suite.Row(6), At({{1, "     Spec. Name    " "    Char"},
                              {32, " CO1 DF1 IF1 DL1 IL1    CO2 DF2 IF2 DL2 IL2"}}));
  // clang-format on
  EXPECT_EQ(suite.Row(7),
            " 2   TWELVE CHARS      -250     BA  120 35  200 10     C0   30 95  300  0");
  EXPECT_EQ(suite.Row(22), "↑, ↓, ←, →, PgUp, PgDwn,");
  EXPECT_EQ(suite.Row(23), "Ins (correction), Del (deletion), ESC (Return to Main Menu)");
  // The last cell of a screen of 25 rows and 80 columns must have its colours too, without the
  // screen scrolling.
  EXPECT_EQ(suite.Shown().CellAt({25, 80}).colours, kBlackOnGrey);
  EXPECT_THAT(suite.Press(Left).Row(6), HasSubstr("NormF"));
  EXPECT_EQ(suite.Press(Escape).Program(), "korvane3");

  // The same record is shown with another exponent, since the factor follows from the extension:
  // -250 appears as -250.0E-06 in a RAN file and as -250.0E+00 in an ARE file.
  suite.folder.Write("SITE.ARE", SpellAmsFile({kComplete}));
  EXPECT_THAT(suite.StartOn("veskin3", "SITE.ARE", kView).Row(7), HasSubstr("-250.0E+00"));
}

TEST(AmsViewer, PagesThroughAllRecordsAndNoValueBreaksTheTable) {
  // Takes the fields to their limits: tabs in texts, the lowest and highest 16-bit integers, and
  // floats that are huge, infinite or no number.
  const SpelledSpecimen wild = {"\t\t\tX",
                                {"\t\t", {-32768, -32768, -32768, -32768}},
                                {"BA", {32767, 32767, 32767, 32767}},
                                {3e38, -3e38, NAN, INFINITY, 1e9, 1e9},
                                -1.234567e30,
                                3e38};
  Suite suite;
  // Nineteen specimens are records 2 to 20. The count covers three of them, but paging has to
  // reach the others as well.
  suite.folder.Write("SITE.RAN", CountingOnly(3, SpellAmsFile(std::vector(19, wild))));
  suite.StartOn("veskin3", "SITE.RAN", kView);
  struct Step {
    Key key;
    std::pair<int, int> shown;
    int beeps;
  };
  // Up beeps at the top and moves nothing, while Down moves one record. PageDown stops at the last
  // record instead of running past it, and beeps because a full page was not left. Right changes
  // the columns but not the records, and Home returns to the top without a beep.
  for (const auto& [key, shown, beeps] :
       {Step{Up, {2, 15}, 1}, Step{Down, {3, 16}, 0}, Step{PageDown, {6, 20}, 1},
        Step{Right, {6, 20}, 0}, Step{Home, {2, 15}, 0}, Step{PageUp, {2, 15}, 1}}) {
    EXPECT_EQ(NumbersShown(suite.Press(key), 7), shown);
    EXPECT_EQ(suite.TakeBeeps(), beeps);
    // A value too wide for its column would wrap and push the headings off the first row.
    EXPECT_THAT(suite.Row(1), StartsWith("Rec."));
  }
}

TEST(AmsViewer, CorrectsEveryColumnAtOnce) {
  Suite suite;
  suite.folder.Write("SITE.RAN", CountingOnly(1, SpellAmsFile({{"A"}, {"left over"}})));
  suite.StartOn("veskin3", "SITE.RAN", kView);
  // Enters each column number as the value of that column, so a correction that lands in the wrong
  // field shows up in the stored record. Columns 3 to 8, for example, have to come back as the
  // tensor.
  for (int column = 1; column <= 19; ++column) {
    suite.Press(Insert).Answer("2," + std::to_string(column) + "," + std::to_string(column));
  }
  // The value is all that follows the second comma, so "3,1,a, b" stores "a, b". An angle is
  // rounded, 45.7 to 46, while the longitude is cut to its seven characters, 123.45678 to 123.456.
  // Record 3 lies beyond the count and can be corrected all the same.
  for (const char* correction :
       {"3,11,45.7", "3,1,a, b", "1,1,Pit", "1,2,123.45678", "1,7,NE", "1,11,-90"}) {
    suite.Press(Insert).Answer(correction);
  }
  EXPECT_THAT(suite.Row(8), StartsWith(" 3   a, b "));
  EXPECT_EQ(
      suite.folder.Read("SITE.RAN"),
      CountingOnly(
          1,
          SpellAmsFile(
              {{"1", {"10", {11, 12, 13, 14}}, {"15", {16, 17, 18, 19}}, {3, 4, 5, 6, 7, 8}, 9, 2},
               {"a, b", {"00", {46}}}},
              "Pit             123.45649.125 SLATDEV FLYSNE  6  0  6  -90")));
}

TEST(AmsViewer, OpensAHeaderWithAByteThatNoOneTypesShowsItAsABlankAndMendsItsField) {
  struct Case {
    std::size_t offset;
    std::string flawed;
    std::string_view shown;
    const char* correction;
  };
  const std::string mended = std::string(kQuarry).replace(0, 16, "DYKE NORTH      ");
  // The offsets are those of the locality name, the second orientation parameter and the seventh
  // column, and each correction addresses that same field. The braces around the zero byte build
  // the string from characters, as a plain literal would end there.
  for (const auto& [offset, flawed, shown, correction] : {
           Case{0, "DYKE\tNORTH", "DYKE NORTH", "1,1,DYKE NORTH"},
           Case{49, {' ', '\0', ' '}, "   ", "1,9,0"},
           Case{42, "W\x7F", "W ", "1,7,W"},
       }) {
    const std::vector<SpelledSpecimen> specimens = {kComplete, {"D2"}};
    const std::string flawed_locality = std::string(mended).replace(offset, flawed.size(), flawed);
    Suite suite;
    suite.folder.Write("DYKE.RAN", SpellAmsFile(specimens, flawed_locality));
    suite.StartOn("veskin3", "DYKE.RAN", kView);
    // The flawed byte appears as one blank, so the fields behind it stay in their columns.
    EXPECT_EQ(suite.Row(3),
              TrimRight(" 1    " + std::string(mended).replace(offset, shown.size(), shown)))
        << offset;
    EXPECT_THAT(suite.Row(8), StartsWith(" 3   D2 "));
    suite.Press(Insert).Answer(correction);
    // Correcting the one field is enough to bring the whole header back, on the screen and in the
    // file.
    EXPECT_EQ(suite.Row(3), TrimRight(" 1    " + mended)) << offset;
    EXPECT_EQ(suite.folder.Read("DYKE.RAN"), SpellAmsFile(specimens, mended)) << offset;
  }
}

// Behind a header with a byte that no one types, the specimens are what makes a file AMS data.
TEST(AmsViewer, LeavesNoFileBehindAFlawedHeaderThatTheSuiteWouldNoLongerRead) {
  const std::string flawed = std::string(kQuarry).replace(0, 4, "D\tKE");
  Suite suite;
  const auto message = [&] { return TrimRight(suite.Row(24) + " " + suite.Row(25)); };
  // Setting the count of 0 right leaves every specimen beyond it, where the file still shows them.
  suite.folder.Write("DYKE.RAN", CountingOnly(-2, SpellAmsFile({{"D1"}, {"D2"}}, flawed)));
  // The count of 0 covers no specimen, so it is raised to 2, the lowest count. The corrected
  // record stays beyond it, and the two specimens still identify the file.
  suite.StartOn("veskin3", "DYKE.RAN", kView).Press(Insert).Answer("2,1,X1");
  EXPECT_EQ(message(),
            "The count \"0\" in record 1 was set to 2: it counts no specimen, and 2 "
            "records lie beyond it");
  EXPECT_THAT(suite.Row(7), StartsWith(" 2   X1 "));
  EXPECT_EQ(suite.folder.Read("DYKE.RAN"), CountingOnly(0, SpellAmsFile({{"X1"}, {"D2"}}, flawed)));

  // A name taken away, an angle that no one types, or the last specimen deleted would leave the
  // header on its own.
  const std::string one = SpellAmsFile({{"D1"}}, flawed);
  suite.folder.Write("DYKE.RAN", one);
  suite.StartOn("veskin3", "DYKE.RAN", kView);
  // Each change takes away the only usable specimen behind the flawed header. The angle 9000 would
  // fit into its field, but no longer passes as a sign of AMS data. All three are refused before
  // anything is written, so the viewer can still open the file.
  for (const auto& [key, answer] :
       {std::pair{Insert, "2,1,"}, {Insert, "2,11,9000"}, {Delete, "2"}}) {
    suite.Press(key).Answer(answer);
    EXPECT_EQ(message(),
              "Cannot use C:\\DYKE.RAN: It holds no AMS data: record 1 is not the header of an "
              "AMS file; nothing was changed")
        << answer;
    EXPECT_EQ(suite.folder.Read("DYKE.RAN"), one) << answer;
  }
}

TEST(AmsViewer, DeletesASpecimenAndKeepsTheRecordsBeyondTheCountBehindTheOthers) {
  Suite suite;
  // Three specimens are counted, and X11 is the record beyond them. Deleting has to lower the
  // count by one each time, or X11 would slip in among the counted specimens.
  suite.folder.Write("SITE.RAN", CountingOnly(3, SpellAmsFile({{"A"}, {"B"}, {"C"}, {"X11"}})));
  suite.StartOn("veskin3", "SITE.RAN", kView).Press(Delete);
  EXPECT_EQ(suite.Row(22), "Record to be Deleted?");
  EXPECT_EQ(NumbersShown(suite.Answer("3"), 7), std::pair(2, 4));
  EXPECT_EQ(suite.folder.Read("SITE.RAN"), CountingOnly(2, SpellAmsFile({{"A"}, {"C"}, {"X11"}})));
  // The first two deletions remove A and C. By the third, X11 has moved up to record 2, but it is
  // not counted and so cannot be deleted.
  for (int i = 0; i < 3; ++i) suite.Press(Delete).Answer("2");
  EXPECT_THAT(suite.Row(24), HasSubstr("no specimen to delete"));
  EXPECT_EQ(suite.folder.Read("SITE.RAN"), CountingOnly(0, SpellAmsFile({{"X11"}})));
}

TEST(GeologicalViewer, KeepsALineCopiedBehindTheCountWhateverTheLayout) {
  const std::string copied = "D11           10 -2000     0   0   0   000     0   0   0   0  \r\n";
  const std::string exact = std::string(kGeology) + copied;
  std::string trimmed = exact;
  std::erase(trimmed, '\r');
  // The second layout has bare LF line ends. After a change both are written in the same form,
  // with CR LF, so one expected text serves for both.
  for (const std::string& geology : {exact, trimmed}) {
    Suite suite;
    suite.folder.Write("S.GED", geology);
    EXPECT_THAT(suite.StartOn("veskin3", "S.GED", kView).Row(9), StartsWith(" 4   D11"));
    suite.Press(Delete).Answer("2");
    // Sixty characters from offset 4 are the locality together with its line end.
    const std::string locality(kGeology.substr(4, 60));
    EXPECT_EQ(suite.folder.Read("S.GED"),
              std::string(" 3  ").append(locality).append(kGeology.substr(128)).append(copied));
    // The line beyond the count can be corrected. The next deletion then removes Q2, the last
    // counted specimen, and has to keep the corrected line.
    suite.Press(Insert).Answer("3,1,D12");
    EXPECT_EQ(suite.Press(Delete).Answer("2").Row(24), "");
    EXPECT_EQ(suite.folder.Read("S.GED"),
              " 2  " + locality + copied.substr(0, 64).replace(0, 3, "D12"));
  }
}

TEST(RecordViewers, SayUnderTheCountWhichRecordsLieBeyondIt) {
  struct Case {
    const char* file;
    std::string contents;
    std::string line;
  };
  // Sixteen specimens are records 2 to 17. CountingOnly(15) writes 17, which covers records 2 to
  // 16 and leaves one beyond. The note changes from singular to plural with the number of records.
  const std::string ams = SpellAmsFile(std::vector<SpelledSpecimen>(16, {"A"}));
  for (const auto& [file, contents, line] : {
           Case{"S.RAN", ams, ""},
           Case{"S.RAN", CountingOnly(-2, ams),
                "Records 2 to 17 lie beyond the count: no analysis reads them"},
           Case{"S.RAN", CountingOnly(15, ams),
                "Record 17 lies beyond the count: no analysis reads it"},
           Case{"S.GED", std::string(kGeology), ""},
           Case{"S.GED", std::string(kGeology).replace(0, 4, " 3  "),
                "Record 3 lies beyond the count: no analysis reads it"},
           Case{"S.GED", std::string(kGeology).replace(0, 4, "4x  "),
                "Records 2 to 3 lie beyond the count: no analysis reads them"},
       }) {
    Suite suite;
    suite.folder.Write(file, contents);
    EXPECT_EQ(suite.StartOn("veskin3", file, kView).Row(4), line) << contents.substr(0, 4);
    // The locality and the note stay in place while the table below them is paged.
    EXPECT_EQ(suite.Press(PageDown).Row(4), line);
    EXPECT_THAT(suite.Row(3), StartsWith(" 1   "));
  }
}

TEST(RecordViewers, SetAFalseCountRightAndSaySo) {
  struct Case {
    const char* file;
    std::string contents;
    const char* change;
    std::string note;
  };
  const std::string ams = SpellAmsFile({{"A"}, {"B"}});
  // A count that is too high is set to what is left after the change: 4 with two specimens, 3 once
  // one is deleted. "12.5" is a number and covers both specimens of the file, while "12x5" is none
  // and covers nothing, so it is set to 2 as 0 and -3 are.
  for (const auto& [file, contents, change, note] : {
           Case{"S.RAN", CountingOnly(38, ams), "2,1,C",
                "The count \"40\" in record 1 was set to 4: it counts 2 specimens"},
           Case{"S.RAN", CountingOnly(38, ams), "",
                "The count \"40\" in record 1 was set to 3: it counts 1 specimen"},
           Case{
               "S.RAN", CountingOnly(-2, ams), "2,1,C",
               "The count \"0\" in record 1 was set to 2: it counts no specimen, and 2 records lie "
               "beyond it"},
           Case{"S.GED", std::string(kGeology).replace(0, 4, "12.5"), "2,1,C",
                "The count \"12.5\" in record 1 was set to 4: it counts 2 specimens"},
           Case{"S.GED", std::string(kGeology).replace(0, 4, "-3  "), "3,1,C",
                "The count \"-3\" in record 1 was set to 2: it counts no specimen, and 2 records "
                "lie "
                "beyond it"},
           Case{"S.GED", std::string(kGeology).replace(0, 4, "12x5"), "3,1,C",
                "The count \"12x5\" in record 1 was set to 2: it counts no specimen, and 2 records "
                "lie beyond it"},
       }) {
    Suite suite;
    suite.folder.Write(file, contents);
    suite.StartOn("veskin3", file, kView);
    // An empty change stands for deleting record 2.
    if (*change == '\0') {
      suite.Press(Delete).Answer("2");
    } else {
      suite.Press(Insert).Answer(change);
    }
    EXPECT_EQ(TrimRight(suite.Row(24) + " " + suite.Row(25)), note);
    // The note belongs to the last change, and the next key clears it.
    EXPECT_EQ(suite.Press(Home).Row(24), "");
  }
}

TEST(RecordViewers, RefuseWhatDoesNotFitOrCannotBeWrittenAndChangeNothing) {
  const std::string ams = CountingOnly(2, SpellAmsFile({{"A"}, {"B"}, {"left over"}}));
  struct Case {
    const char* file;
    Key key;
    const char* answer;
    const char* reason;
  };
  // Insert accepts all four records, but Delete accepts only the two counted ones. "1,05" with a
  // decimal comma is no number. The long exponent is the largest signed 64-bit integer, so
  // counting in the digits of 100 must not make it overflow into a small value. "-180" does not
  // fit the three characters of an orientation parameter.
  for (const auto& [file, key, answer, reason] : {
           Case{"S.RAN", Insert, "", "record must be from 1 to 4"},
           Case{"S.RAN", Insert, "5,1,X", "record must be from 1 to 4"},
           Case{"S.RAN", Insert, "2,20,1", "column must be from 1 to 19"},
           Case{"S.RAN", Insert, "1,12,1", "column must be from 1 to 11"},
           Case{"S.RAN", Insert, "2,3,1,05", "takes a number"},
           Case{"S.RAN", Insert, "2,3,1E99", "value is too large"},
           Case{"S.RAN", Insert, "2,3,100e9223372036854775807", "value is too large"},
           Case{"S.RAN", Insert, "2,3,-100e9223372036854775807", "value is too large"},
           Case{"S.RAN", Insert, "2,11,40000", "too large"},
           Case{"S.RAN", Insert, "1,11,-180", "at most 3 characters"},
           Case{"S.RAN", Insert, "2,1,FULL DISK", "Cannot write C:\\S.RAN"},
           Case{"S.RAN", Delete, "1", "record must be from 2 to 3"},
           Case{"S.RAN", Delete, "4", "record must be from 2 to 3"},
           Case{"S.RAN", Delete, "2", "Cannot write C:\\S.RAN"},
           Case{"S.GED", Insert, "2,0,1", "column must be from 1 to 13"},
           Case{"S.GED", Insert, "2,2,north", "takes a number"},
           Case{"S.GED", Insert, "2,13,127.5", "at most 4 characters"},
           Case{"S.GED", Delete, "3", "Cannot write C:\\S.GED"},
       }) {
    Suite suite;
    suite.folder.Write("S.RAN", ams);
    suite.folder.Write("S.GED", kGeology);
    const std::vector<std::string> table = TopRows(suite.StartOn("veskin3", file, kView), 23);
    // Writing has to fail for every change: the smallest result, the geological file with one
    // specimen deleted, still has 128 bytes. Beeps from the start are taken away here, so that the
    // refusal alone is counted below.
    suite.LimitFileSize(100).TakeBeeps();
    EXPECT_THAT(suite.Press(key).Answer(answer).Row(24), HasSubstr(reason)) << answer;
    EXPECT_EQ(suite.TakeBeeps(), 1);
    // The table must show what the file holds, so a change that could not be written may not stay
    // on the screen. Row 24 with the reason is left out of the comparison.
    EXPECT_EQ(TopRows(suite, 23), table);
    EXPECT_EQ(suite.Press(Home).Row(24), "");
    EXPECT_EQ(suite.folder.Read("S.RAN"), ams);
    EXPECT_EQ(suite.folder.Read("S.GED"), kGeology);
  }
}

// Rounded, "2.5" would change record 3: a record or a column is counted, never rounded.
TEST(RecordViewers, AskAgainForARecordOrColumnThatIsNotAWholeNumber) {
  const std::string ams = CountingOnly(2, SpellAmsFile({{"A"}, {"B"}, {"left over"}}));
  // "2,3.7,5" would reach column 4 if it were rounded. Such an answer gets a hint and one beep.
  // The type is spelled out in the first entry because the entries in bare braces take theirs from
  // it.
  for (const auto& [key, answer, hint] : {
           std::tuple{Insert, "2.5,3,5", "whole record and column numbers expected"},
           {Insert, "2,3.7,5", "whole record and column numbers expected"},
           {Delete, "2.5", "a whole record number expected"},
       }) {
    Suite suite;
    suite.folder.Write("S.RAN", ams);
    suite.StartOn("veskin3", "S.RAN", kView).TakeBeeps();
    EXPECT_THAT(suite.Press(key).Answer(answer).Text(), HasSubstr(hint)) << answer;
    EXPECT_EQ(suite.TakeBeeps(), 1);
    EXPECT_EQ(suite.folder.Read("S.RAN"), ams);
  }
}

TEST(RecordViewers, BreakALongRefusalBetweenWords) {
  Suite suite;
  // With this folder the message reaches 78 characters after "too", and "large" would end at 84,
  // so it has to move to the next row as a whole.
  const std::string folder = "field data of the northern slope, third season";
  suite.folder.Write(folder + "/S.RAN", SpellAmsFile({{"A"}}));
  suite.StartOn("veskin3", folder + "\\S.RAN", kView).LimitFileSize(100);
  // Cut at column 80, the message would break "large" in two.
  const std::string first = suite.Press(Insert).Answer("2,1,B").Row(24);
  EXPECT_LE(first.size(), 80);
  EXPECT_EQ(first + " " + suite.Row(25),
            "Cannot write C:\\" + folder + "\\S.RAN: File too large; nothing was changed");
}

TEST(GeologicalViewer, ShowsCorrectsAndDeletes) {
  Suite suite;
  suite.folder.Write("site.ged", kGeology);
  // clang-format off
  EXPECT_THAT(TopRows(suite.StartOn("veskin3", "site.ged", kView), 9), ElementsAre(
      At({{10, "1"}, {24, "2"}, {33, "3"}, {37, "4"}, {41, "5"}, {45, "6"}, {49, "7"}, {52, "8"},
          {55, "9"}, {58, "10"}, {61, "11"}}),
      "Rec. LOCALITY        " "LONGI    " "LATI RCK STR LIT REG ORIENT PARAM",
      " 1   Old Quarry, east-123.4549.125 SLATDEV FLYSW   6  0  6  0", "",
      "       1          2    3    4    5    6    7    8    9   10   11   12   13",
      "Rec. Spec. Name   AZI  PLU CO1   DF1  IF1  DL1  IL1 CO2   DF2  IF2  DL2  IL2",
      " 2   TWELVE CHARS 127   32 BA    120   35  200   10 C0     30   95    0    0",
      " 3   Q2            10  -20 00      0    0    0    0 00      0    0    0    0", ""));
  // clang-format on
  EXPECT_EQ(suite.Row(22),
            "↑, ↓, PgUp, PgDwn, Ins (correction), Del (deletion), ESC (Return to Main Menu)");

  // A geological file stores its numbers as text, so 7.5 stays 7.5 where an AMS record would round
  // it. A new value is written from the left of its field, as in "135 ", and fields that were not
  // corrected keep their spacing.
  for (const char* correction : {"3,1,Q3", "3,2,135", "3,4,BX", "3,9,C0", "3,13,7.5", "1,8,12"}) {
    suite.Press(Insert).Answer(correction);
  }
  const std::string locality = "Old Quarry, east-123.4549.125 SLATDEV FLYSW   12 0  6  0  \r\n";
  const std::string corrected =
      "Q3          135  -20BX     0   0   0   0C0     0   0   07.5   \r\n";
  EXPECT_EQ(suite.folder.Read("site.ged"),
            ("4   " + locality).append(kGeology.substr(64, 64)) + corrected);
  // Deleting the first specimen lowers the count from 4 to 3 and keeps the corrections made
  // before.
  suite.Press(Delete).Answer("2");
  EXPECT_EQ(suite.folder.Read("site.ged"), " 3  " + locality + corrected);
}

TEST(TextViewers, PageAboveTheirKeyLines) {
  Suite suite;
  suite.folder.Write("NOTES.ASC", NumberedLines(50));
  // Twenty-one rows fit above the key line. PageDown moves by 20, so the last line of one page is
  // the first of the next. The second PageDown would start at 41, but stops at 30 to keep the page
  // full, and beeps.
  EXPECT_EQ(NumbersShown(suite.StartOn("veskin3", "NOTES.ASC", kView), 1), std::pair(1, 21));
  EXPECT_EQ(NumbersShown(suite.Press(PageDown), 1), std::pair(21, 41));
  EXPECT_EQ(NumbersShown(suite.Press(PageDown), 1), std::pair(30, 50));
  EXPECT_EQ(suite.TakeBeeps(), 1);
  EXPECT_EQ(suite.Row(22), " ↑, ↓, PgUp, PgDwn, End (End of Viewing)");
  // End leaves this viewer, whereas in the titled one it goes to the last page and Escape leaves.
  EXPECT_EQ(suite.Press(End).Program(), "korvane3");

  suite.folder.Write("SITE.LIF", "Title, and more\n" + NumberedLines(50));
  // The first line stays in row 1 as a title, cut at its comma, which leaves 20 rows for the text:
  // 1 to 20 at first and 31 to 50 at the end.
  EXPECT_EQ(NumbersShown(suite.StartOn("veskin3", "SITE.LIF", kViewTitled), 2), std::pair(1, 20));
  EXPECT_EQ(NumbersShown(suite.Press(PageDown, PageDown, End), 2), std::pair(31, 50));
  EXPECT_EQ(suite.Row(1), "Title");
  EXPECT_EQ(suite.Row(22), " ↑, ↓, PgUp, PgDwn, ESC (Return to Main Menu)");
  EXPECT_EQ(suite.Press(Escape).Program(), "korvane3");

  suite.folder.Write("EMPTY.TXT", "");
  // A file without any line has neither a title nor a page, and a key must not end the program.
  EXPECT_EQ(suite.StartOn("veskin3", "EMPTY.TXT", kViewTitled).Press(Down).Program(), "veskin3");
}

TEST(TextViewers, ShowALineWithACrAmidItInOneRow) {
  Suite suite;
  // A CR amid a line is shown as a question mark, so that it cannot send the cursor back over the
  // text. CRs directly in front of an LF belong to the line end, which is why "5\r\r\n" shows
  // none.
  suite.folder.Write("NOTES.ASC", "1\n\r2\n\r3\r\n4\r5\r\r\n6\n");
  EXPECT_THAT(TopRows(suite.StartOn("veskin3", "NOTES.ASC", kView), 6),
              ElementsAre(" 1", " ?2", " ?3", " 4?5", " 6", ""));
}

TEST(TextViewers, ShowAllOfAWideLineWithoutScrollingTheTitleAway) {
  Suite suite;
  // Exactly 80 characters. A line this long is shown without the blank that shorter lines have in
  // front, since with it the line would need a second row and push the title away.
  const std::string full = std::string(79, '-') + "|";
  suite.folder.Write("FULL.TXT", JoinLines(std::vector(30, full)));
  EXPECT_EQ(TopRows(suite.StartOn("veskin3", "FULL.TXT", kViewTitled), 21), std::vector(21, full));

  // A wider line is broken into rows of a blank and 79 characters. The tab follows 80 characters
  // of text, which is a multiple of 8, so it becomes eight blanks.
  suite.folder.Write("WIDE.TXT", "Title\n" + JoinLines(std::vector(30, full + "\tend")));
  EXPECT_THAT(TopRows(suite.StartOn("veskin3", "WIDE.TXT", kViewTitled), 3),
              ElementsAre("Title", " " + std::string(79, '-'), " |        end"));
  EXPECT_THAT(suite.Rows().back(), EndsWith("(Return to Main Menu)"));
}

TEST(PrinterDump, PrintsEachKindOfFile) {
  // The third specimen of the AMS file lies beyond the count and is not printed. In the text file
  // "*5" starts a new page, but "*6" directly behind it does not. A form feed ends every printout,
  // so the next one begins on fresh paper.
  for (const auto& [name, contents, paper] : {
           std::tuple<std::string, std::string, std::vector<std::string>>{
               "S.RAN",
               CountingOnly(
                   2, SpellAmsFile({kComplete, {"Q2", {}, {}, {1, 1, 1}, 12.5, 12.5}, {"left"}})),
               {"    File: C:\\S.RAN", "", "    Locality Data",
                "    LOCALITY        LONGI  LATI   RCK STR LIT REG ORIENT PARAM",
                "    Old Quarry, east-123.4549.125 SLATDEV FLYSW   6  0  6  0  ", "",
                "    Specimen Data",
                At({{5, "NAME"},
                    {21, "NF/CHAR"},
                    {30, "K(11,22,33)/K(12,23,13)"},
                    {54, "CODE"},
                    {59, "RHO"},
                    {63, "MU"},
                    {66, "TAU"},
                    {70, "SIG"}}),
                "", "    TWELVE CHARS -250.0E-06  1.0625  1.0000  0.9375  BA  120/ 35 200/ 10",
                "     1                -250  -0.0123  0.0456 -0.0789  C0   30/ 95 300/  0", "",
                "    Q2            12.50E-06  1.0000  1.0000  1.0000  00    0/  0   0/  0",
                "     2                12.5   0.0000  0.0000  0.0000  00    0/  0   0/  0", "\f"}},
           {"S.GED",
            std::string(kGeology),
            {"    File: C:\\S.GED", "", "    Locality Data",
             "    LOCALITY        LONGI    LATI  RCK STR LIT REG ORIENT PARAM",
             "    Old Quarry, east-123.45 49.125 SLATDEV FLYSW   6  0  6  0  ", "", "",
             "    Specimen Data",
             "    NAME         AZI  PLU CO1   DF1  IF1  DL1  IL1 CO2   DF2  IF2  DL2  IL2", "",
             "    TWELVE CHARS 127   32 BA    120   35  200   10 C0     30   95    0    0",
             "    Q2            10  -20 00      0    0    0    0 00      0    0    0    0", "\f"}},
           {"S.ASC",
            "1\n2\n3\n4\n*5\n*6\n7",
            {"", "    1", "    2", "    3", "    4", "\f", "    *5", "    *6", "    7", "\f"}},
           // A CR that ends no line reaches the paper as no carriage return, and adds no line.
           {"T.ASC",
            "1\n\r2\n\r3\r\n4\r5\r\r\n",
            {"", "    1", "    ?2", "    ?3", "    4?5", "\f"}},
       }) {
    Suite suite;
    suite.folder.Write(name, contents);
    EXPECT_THAT(
        suite.StartOn("veskin3", name, kPrint).Rows(),
        ElementsAre("", "Data is tranfered to printer.", "When printing is finished, press CR?"));
    EXPECT_EQ(suite.folder.Lines("printer.txt"), paper);
    // The program waits for Enter while the printer works, and only then goes back to the main
    // menu.
    EXPECT_EQ(suite.Press(Enter).Program(), "korvane3");
  }
}

}  // namespace
}  // namespace korvane::test
