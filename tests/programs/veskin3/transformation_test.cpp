/*
 * Runs veskin3 on small files in a test folder and checks the screen text and the stored bytes
 * after it turns specimens into geographic coordinates or copies a locality. A test writes an AMS
 * file and its geological file, starts one operation through Suite, then reads the rows, the
 * pauses and the file back. Both formats use 64-byte records with a header in front, and the count
 * in that header is the number of specimens plus 2, so 3 stands for one specimen. The rule checked
 * throughout is that a refused operation leaves the AMS file byte for byte as it was.
 */
#include "veskin3/transformation.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>

#include "support/spelled_records.h"
#include "support/suite.h"

namespace korvane::test {
namespace {

using namespace std::chrono_literals;
using namespace std::string_view_literals;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;
using testing::SizeIs;

constexpr int kTransform = 5;
constexpr int kCopyLocality = 6;

/// The default tensor with its axis 1 plunging 30 degrees to the east.
constexpr std::array<float, 6> kPlungingEast = {1, 1.125, 0.875, 0, 0.2165064, 0};

// Sixty characters, which OneRecordGeology fills up to 64 with two blanks and CR LF. Tests
// overwrite fields by offset: the name is at 0, the angles that turn the specimen at 12 and 16,
// the first code at 20 and the second at 40. The expected messages count columns from 1, so the
// field at offset 16 is reported as column 17; moving a field here would break them.
constexpr std::string_view kPlainLine =
    "A1            90  30BA   120  35 200  1000     0   0   0   0";

std::string LocalityWith(std::string_view parameters) {
  return std::string(kQuarry.substr(0, 46)).append(parameters);
}

// The count " 3  " covers exactly the one line given. A caller that appends another line therefore
// gets a line beyond the count, and one that raises the count gets a file with too few lines.
std::string OneRecordGeology(std::string_view line, std::string_view locality = kQuarry) {
  return std::string(" 3  ").append(locality).append("\r\n").append(line) + "  \r\n";
}

// Zero bytes stand where the 58 characters of the locality belong, so a locality found in the
// result must have come from the geological file.
std::string Unlocated(const std::vector<SpelledSpecimen>& specimens) {
  return SpellAmsFile(specimens, std::string(58, '\0'));
}

/// What the screen shows in the one pause with which an operation on an AMS file ends.
std::vector<std::string> FinalRows(Suite& suite, int operation,
                                   std::string_view path = "SITE.RAN") {
  // Taking the pauses also shows that the operation ran to its end, since a refusal for unusable
  // data leaves none.
  const std::vector<Paused> pauses = suite.StartOn("veskin3", path, operation).TakePauses();
  // ASSERT_THAT cannot be used in a function that returns a value, so the test runs on after a
  // failure here. The check for an empty vector below keeps back() from being called on nothing.
  EXPECT_THAT(pauses, SizeIs(1));
  return pauses.empty() ? std::vector<std::string>{} : RowsOf(pauses.back().screen);
}

TEST(Transformation, FollowsEachOrientationParameter) {
  struct Case {
    std::string_view parameters;
    std::string_view line;
    SpelledSpecimen expected;
  };
  // Call the parameters p1 to p4. With p2 = 90 and p3 = 3, the angles 0 and 60 give the same
  // tensor as 90 and 30 do under 0 and 6. p4 is subtracted from the first number of a set: 30 - 10
  // = 20, and 45.7 + 90 = 135.7 is stored as 136. For B0 and C0 the third number is the first plus
  // 270, modulo 360, so 190 gives 100. The second case shows that blank parameters and blank
  // numbers count as 0.
  for (const auto& [parameters, line, expected] : {
           Case{"6  0  6  0  ",
                "A1            90  30B0    30  40   0   0CX     1   2   3   4",
                {"A1", {"B0", {30, 40, 300, 0}}, {"CX", {1, 2, 3, 4}}, kPlungingEast}},
           Case{"6     6     ",
                "A1            90  30B0    30  40   0   0CX         2   3   4",
                {"A1", {"B0", {30, 40, 300, 0}}, {"CX", {0, 2, 3, 4}}, kPlungingEast}},
           Case{"6  90 3  10 ",
                "A1             0  60B0    30  40   0   000     0   0   0   0",
                {"A1", {"B0", {20, 40, 290, 0}}, {}, kPlungingEast}},
           Case{"9  0  6  -90",
                "A1            90  30BAXX45.7  40  50  60C0   100  80   0   0",
                {"A1",
                 {"BA", {136, 40, 50, 60}},
                 {"C0", {190, 80, 100, 0}},
                 {1.25, 0.9375, 0.8125, 0, 0.1082532, 0}}},
       }) {
    Suite suite;
    // The AMS file starts without a locality, and the geological file is written in lower case, so
    // the program has to find it whatever the case of its name.
    suite.folder.Write("SITE.RAN", Unlocated({{"A1", {"SS"}}}));
    suite.folder.Write("site.ged", OneRecordGeology(line, LocalityWith(parameters)));
    EXPECT_THAT(FinalRows(suite, kTransform),
                ElementsAre("", "Transformation completed",
                            "1 specimen was turned into geographic coordinates"));
    // The tensor needs a tolerance because the expected components are rounded. For axes of 1.25,
    // 1 and 0.75, K22 is 1.25 cos²30 + 0.75 sin²30 = 1.125. The remaining bytes, with the locality
    // taken over, must match exactly.
    EXPECT_EQ(WithTensorNear(suite.folder.Read("SITE.RAN"), 2, expected.tensor),
              SpellAmsFile({expected}, LocalityWith(parameters)));
  }
}

TEST(Transformation, TheExactNameWinsAndThenTheLongestThatIsContained) {
  GeologicalFile geology;
  // Blanks at the end of a name do not count, and the name made of blanks must match nothing,
  // although every name would contain it once trimmed. The second "A10" is a duplicate, over which
  // the first one wins.
  for (const char* name : {"   ", "A1 ", "A10", "B", "B7", "-2", "A10"}) {
    geology.specimens.push_back({name});
  }
  const veskin3::Partners partners(geology);
  // "A10-1" contains both "A1" and "A10" and takes the longer one. In "XB7-2" the names "B7" and
  // "-2" are equally long, and "B7", which comes first in the list, is chosen.
  for (const auto& [name, index] :
       {std::pair{"A10  ", 2}, {"A1", 1}, {"A10-1", 2}, {"A11", 1}, {"XB7-2", 4}, {"B8", 3}}) {
    // Of returns a pointer into geology.specimens, so the geological file has to outlive the
    // pointer and must not grow while it is in use.
    EXPECT_EQ(partners.Of(name), &geology.specimens[index]) << name;
  }
  EXPECT_EQ(partners.Of("C1"), nullptr);
}

TEST(Transformation, RotatesASecondTimeOnlyWhenToldToIgnoreTheCodes) {
  Suite suite;
  // Only the first record is counted, and its code is not SS, which is what raises the question.
  // The second has SS but lies beyond the count and has to stay unturned in both runs.
  const std::string before = CountingOnly(1, Unlocated({{"A1"}, {"A1 left", {"SS"}}}));
  suite.folder.Write("SITE.RAN", before);
  suite.folder.Write("SITE.GED", OneRecordGeology(kPlainLine));
  EXPECT_THAT(
      suite.StartOn("veskin3", "SITE.RAN", kTransform).Rows(),
      ElementsAre("At Least one Specimen has not First Code SS Indicating",
                  "Specimen Coordinate System", "", "Ignore/Supress Transformation (I/S)?"));
  // An empty answer suppresses the transformation, so pressing Enter by mistake cannot turn a
  // specimen twice.
  EXPECT_EQ(suite.Answer("").folder.Read("SITE.RAN"), before);

  suite.StartOn("veskin3", "SITE.RAN", kTransform).Answer("i");
  EXPECT_EQ(WithTensorNear(suite.folder.Read("SITE.RAN"), 2, kPlungingEast),
            CountingOnly(1, SpellAmsFile({{"A1", {"BA", {120, 35, 200, 10}}, {}, kPlungingEast},
                                          {"A1 left", {"SS"}}})));
}

TEST(Transformation, SaysHowManyWereTurnedAndWhyTheRecordsBeyondTheCountWereNot) {
  struct Case {
    int counted;
    std::vector<std::string> told;
  };
  // The geological file holds a line for A1 alone. The other two names contain "A1", so that one
  // line serves all three specimens.
  const std::vector<SpelledSpecimen> specimens = {
      {"A1", {"SS"}}, {"A1-2", {"SS"}}, {"A1-3", {"SS"}}};
  // CountingOnly writes its argument plus 2, so -2 gives a count of 0 and 38 gives 40. A count
  // below 2 is raised to 2 and still covers no specimen, while one that is too high drops to what
  // the file holds, 3 + 2 = 5. The long note fills 80 columns up to "lie", which is why it is
  // expected as two rows.
  for (const auto& [counted, told] : {
           Case{3, {"3 specimens were turned into geographic coordinates"}},
           Case{2,
                {"2 specimens were turned into geographic coordinates",
                 "1 record beyond the count was not turned: no analysis reads it"}},
           Case{-2,
                {"0 specimens were turned into geographic coordinates",
                 "3 records beyond the count were not turned: no analysis reads them",
                 "The count \"0\" in record 1 was set to 2: it counts no specimen, and 3 records "
                 "lie",
                 "beyond it"}},
           Case{38,
                {"3 specimens were turned into geographic coordinates",
                 "The count \"40\" in record 1 was set to 5: it counts 3 specimens"}},
       }) {
    Suite suite;
    suite.folder.Write("SITE.RAN", CountingOnly(counted, Unlocated(specimens)));
    suite.folder.Write("SITE.GED", OneRecordGeology(kPlainLine));
    std::vector<std::string> expected = {"", "Transformation completed"};
    expected.insert(expected.end(), told.begin(), told.end());
    EXPECT_EQ(FinalRows(suite, kTransform), expected);

    const StandardAmsFile file = DecodeAmsFile(suite.folder.Read("SITE.RAN"));
    // The clamp turns -2 into 0 and 38 into 3, the number of records that are both counted and
    // present.
    const std::size_t turned = std::clamp(counted, 0, 3);
    EXPECT_EQ(file.specimens.size(), turned);
    for (std::size_t i = 0; i < 3; ++i) {
      // Record 1 is the header, so specimen i is record i + 2. RecordAt also reaches the records
      // beyond the count, which still have to carry the code for specimen coordinates.
      const AmsSpecimenRecord& record = file.RecordAt(static_cast<int>(i) + 2);
      const StructureCode code = i < turned ? StructureCode{'B', 'A'} : kSpecimenSystem;
      EXPECT_EQ(record.fabric[0].code, code) << counted;
    }
  }

  Suite suite;
  // Copying the locality corrects a count that is too high in the same way, but leaves the codes
  // and tensors of the specimens alone.
  suite.folder.Write("SITE.RAN", CountingOnly(38, Unlocated(specimens)));
  suite.folder.Write("SITE.GED", OneRecordGeology(kPlainLine));
  EXPECT_THAT(FinalRows(suite, kCopyLocality),
              ElementsAre("", "Copying Completed",
                          "The count \"40\" in record 1 was set to 5: it counts 3 specimens"));
  EXPECT_EQ(suite.folder.Read("SITE.RAN"), SpellAmsFile(specimens, kQuarry));
}

// Stores two new specimens over an example with ten, once in the AMS file and once in the
// geological file, and then turns the result. The eight old records stay in the file behind the
// new ones, beyond the count.
TEST(Transformation, TurnsWhatTwoOverwritesStoredAndLeavesTheRecordsBeyondTheirCounts) {
  Suite suite;
  suite.folder.CopyExamples();
  const std::string old_dyke = suite.folder.Read("DYKE.RAN");
  constexpr std::string_view kValues = "250\n-250\n1,1,1\n0,0,0\n";
  suite.StartOn("veskin3", "", 3).Answer("T").Type(kQuarryAnswers);
  suite.Answer("N1").Type(kValues).Answer("SS", "N2").Type(kValues).Answer("SS", "0");
  suite.Answer("", "DYKE", "RAN");
  suite.Answer("o");
  suite.StartOn("veskin3", "", 4).Type(kQuarryAnswers);
  suite.Answer("N1", "90,30", "BA", "120,35", "200,10", "", "N2", "90,30", "", "0", "DYKE", "");
  suite.Answer("o");

  const std::vector<std::string> rows = FinalRows(suite, kTransform, "DYKE.RAN");
  EXPECT_THAT(rows, ElementsAre("", "Transformation completed",
                                "2 specimens were turned into geographic coordinates",
                                "8 records beyond the count were not turned: no analysis reads "
                                "them"));
  const StandardAmsFile dyke = DecodeAmsFile(suite.folder.Read("DYKE.RAN"));
  ASSERT_THAT(dyke.specimens, SizeIs(2));
  EXPECT_EQ(dyke.specimens[0].fabric[0], (FabricSet{{'B', 'A'}, 120, 35, 200, 10}));
  // N2 was given angles but no fabric code, so it is turned and still ends up without a fabric.
  EXPECT_EQ(dyke.specimens[1].fabric[0].code, kNoFabric);
  EXPECT_EQ(dyke.header.locality.name, "Old Quarry, east");
  // D3 to D10 stay as they were.
  EXPECT_EQ(suite.folder.Read("DYKE.RAN").substr(3 * 64), old_dyke.substr(3 * 64));
}

TEST(Transformation, ARecordBeyondTheCountNeedsNoLineAndRaisesNoQuestion) {
  struct Case {
    std::string ams;
    std::string geology;
  };
  const std::string one = OneRecordGeology(kPlainLine);
  const std::string other_line =
      "X11           90  30BA   120  35 200  1000     0   0   0   0  \r\n";
  // The counted specimen A1 has its line within the count of the geological file, so nothing
  // beyond either count may stop the run or raise the question about codes.
  for (const auto& [ams, geology] : {
           // A record without a line, and one that looks turned, both beyond the count.
           Case{CountingOnly(1, Unlocated({{"A1", {"SS"}}, {"X11"}, {"Y12", {"SS"}}})), one},
           // A line beyond the count of the geological file does not matter either.
           Case{CountingOnly(1, Unlocated({{"A1", {"SS"}}, {"X11", {"SS"}}})), one + other_line},
       }) {
    Suite suite;
    suite.folder.Write("SITE.RAN", ams);
    suite.folder.Write("SITE.GED", geology);
    const std::vector<std::string> rows = FinalRows(suite, kTransform);
    ASSERT_THAT(rows, SizeIs(4));
    EXPECT_EQ(rows[2], "1 specimen was turned into geographic coordinates");
    const StandardAmsFile file = DecodeAmsFile(suite.folder.Read("SITE.RAN"));
    EXPECT_EQ(file.specimens.at(0).fabric[0].code, (StructureCode{'B', 'A'}));
    // Compared with the records as decoded from the input, so a change to any field beyond the
    // count would show.
    EXPECT_EQ(file.uncounted, DecodeAmsFile(ams).uncounted);
  }
}

TEST(Transformation, ALineThatTheCountOfTheGeologicalFileHidesIsNamed) {
  struct Case {
    std::string_view count;
    std::string cause;
  };
  const std::string lines =
      std::string(kPlainLine) + "  \r\n" + std::string(kPlainLine).replace(0, 2, "B2") + "  \r\n";
  for (const auto& [count, cause] : {
           Case{"0   ",
                "The count \"0\" in line 1 counts no specimen; line 2, the line for "
                "specimen A1, lies beyond it"},
           Case{"-3  ", "The count \"-3\" in line 1 counts no specimen; line 2"},
           Case{"ab  ",
                "The count \"ab\" in line 1 is no number and counts no specimen; line 2, "
                "the line for specimen A1,"},
           Case{"4x5 ", "The count \"4x5\" in line 1 is no number and counts no specimen; line 2"},
           Case{" 3  ",
                "The count \"3\" in line 1 counts 1 specimen; line 3, the line for "
                "specimen B2, lies beyond it"},
       }) {
    Suite suite;
    const std::string before = Unlocated({{"A1", {"SS"}}, {"B2", {"SS"}}});
    suite.folder.Write("SITE.RAN", before);
    suite.folder.Write("SITE.GED", std::string(count).append(kQuarry).append("\r\n") + lines);
    std::string text = suite.StartOn("veskin3", "SITE.RAN", kTransform).Text();
    std::ranges::replace(text, '\n', ' ');
    EXPECT_THAT(text, HasSubstr("Cannot use C:\\SITE.GED: " + cause));
    // The line exists, so the message about missing data would send the user looking for the wrong
    // mistake.
    EXPECT_THAT(text, Not(HasSubstr("has no Geological")));
    EXPECT_EQ(suite.folder.Read("SITE.RAN"), before);
  }
}

// A1 has a partner and could be turned, but one specimen without a line stops the whole file, so
// it never holds a mixture of turned and unturned counted records.
TEST(Transformation, ASpecimenWithoutPartnerIsNamedAndNothingChanges) {
  Suite suite;
  const std::string before = Unlocated({{"A1", {"SS"}}, {"B2", {"SS"}}});
  suite.folder.Write("SITE.RAN", before);
  suite.folder.Write("SITE.GED", OneRecordGeology(kPlainLine));
  const std::vector<Paused> pauses = suite.StartOn("veskin3", "SITE.RAN", kTransform).TakePauses();
  ASSERT_THAT(pauses, SizeIs(1));
  EXPECT_EQ(pauses[0].duration, 5s);
  EXPECT_THAT(RowsOf(pauses[0].screen),
              ElementsAre("Specimen B2           has no Geological (Angle) Data",
                          "Transformation Supressed"));
  EXPECT_EQ(suite.folder.Read("SITE.RAN"), before);
}

TEST(Transformation, UnusableDataAreReportedAndNothingChanges) {
  struct Case {
    int operation;
    // Without a value, no geological file is written at all, which differs from an empty file.
    std::optional<std::string> geology;
    std::string_view cause;
    float k11 = 1;
  };
  // Replaces four characters, so a field of four keeps the later columns in place. Zero bytes need
  // a string_view with its length, and the literals that put a digit behind one are split so that
  // the digit does not join the octal escape.
  const auto with_field = [](std::size_t offset, std::string_view field) {
    return OneRecordGeology(std::string(kPlainLine).replace(offset, 4, field));
  };
  // A number can pass by itself and fail after the calculation: -3e4 is accepted as it stands, but
  // minus the p4 of 9e3 it gives -39000, below the -32768 that an angle can hold. In the last case
  // A1 contains the counted name "A", yet the run is refused because the exact line for A1 lies
  // beyond the count.
  for (const Case& flawed : {
           Case{kTransform, std::nullopt, "C:\\SITE.GED: No such file"},
           Case{kCopyLocality, std::nullopt, "C:\\SITE.GED: No such file"},
           Case{kCopyLocality, "", "no locality data"},
           Case{kTransform, with_field(12, "%345"), "A1 of C:\\SITE.RAN: Its angle %345"},
           Case{kTransform, with_field(28, "9E30"), "Its angle 9E30"},
           Case{kTransform, with_field(12, "  ??"),
                "Its angle ?? in line 2, column 13 of the geological file is not a number"},
           Case{kTransform, with_field(12, " 8 8"), "Its angle 8 8 in line 2, column 13"},
           Case{kTransform, with_field(16, "  n/"), "n/ in line 2, column 17"},
           Case{kTransform, with_field(28, "  --"), "-- in line 2, column 29"},
           // A zero byte is no blank: the dip would read as 0 and turn the specimen wrongly.
           Case{kTransform, with_field(16, "\0\0\0\0"sv),
                "C:\\SITE.GED: Line 2 holds the control character <NUL> in column 17"},
           Case{kTransform,
                with_field(16,
                           " 2\0"
                           "3"sv),
                "Line 2 holds the control character <NUL> in column 19"},
           Case{kTransform,
                with_field(16,
                           "  \0"
                           "2"sv),
                "Line 2 holds the control character <NUL> in column 19"},
           // A CR amid a line of a file whose lines end in CR LF is a stray byte, no line end.
           Case{kTransform, with_field(16, " 2\r3"),
                "C:\\SITE.GED: Line 2 holds the control character <0x0D> in column 19"},
           Case{kCopyLocality,
                OneRecordGeology(kPlainLine, std::string(kQuarry).replace(3, 1, "\r")),
                "C:\\SITE.GED: Line 1 holds the control character <0x0D> in column 8"},
           Case{kTransform, with_field(56, "9E99"),
                "9E99 in line 2, column 57 of the geological file is too"},
           Case{kTransform, OneRecordGeology(kPlainLine, LocalityWith("6  0  6    x")),
                "The orientation parameter x in line 1, column 60 of the geological file is not"},
           Case{kTransform, OneRecordGeology(kPlainLine, LocalityWith(std::string("  \0", 3))),
                "Line 1 holds the control character <NUL> in column 53"},
           Case{kTransform, OneRecordGeology(kPlainLine, LocalityWith("6  0  x  0  ")),
                "Cannot use C:\\SITE.GED: The orientation parameter x in line 1, column 57 of the "
                "geological file is not a number"},
           Case{
               kTransform, OneRecordGeology(kPlainLine, LocalityWith("6  0  6  1e5")),
               "Cannot use C:\\SITE.GED: The orientation parameter 1e5 in line 1, column 60 of the "
               "geological file is too large"},
           Case{
               kTransform,
               OneRecordGeology(std::string(kPlainLine).replace(24, 4, "-3e4"),
                                LocalityWith("6  0  6  9e3")),
               "Its angle -3e4 in line 2, column 25 of the geological file is too large once p4 is "
               "subtracted"},
           Case{kTransform, OneRecordGeology(kPlainLine), "A component", NAN},
           Case{kCopyLocality, with_field(2, "\t"), "C:\\SITE.GED: Line 2 holds a tab"},
           Case{kTransform, OneRecordGeology(kPlainLine).replace(0, 2, " 4"), "counts more"},
           Case{kTransform, with_field(0, "A   ").append(kPlainLine),
                "C:\\SITE.GED: The count \"3\" in line 1 counts 1 specimen; line 3, the line for "
                "specimen A1, lies beyond it"},
       }) {
    Suite suite;
    const std::string before = SpellAmsFile({{"A1", {"SS"}, {}, {flawed.k11, 1, 1}}});
    suite.folder.Write("SITE.RAN", before);
    if (flawed.geology) suite.folder.Write("SITE.GED", *flawed.geology);
    std::string text = suite.StartOn("veskin3", "SITE.RAN", flawed.operation).Text();
    // Long messages are broken into rows at the screen width, so the rows are joined before a
    // cause is looked for.
    std::ranges::replace(text, '\n', ' ');
    EXPECT_THAT(text, HasSubstr(std::string(flawed.cause)));
    // No pause may be left, since a pause would belong to an operation that came to its end.
    EXPECT_THAT(suite.TakePauses(), SizeIs(0));
    EXPECT_EQ(suite.folder.Read("SITE.RAN"), before);
    // Looking for a geological file that does not exist must not create one.
    EXPECT_EQ(suite.folder.Has("SITE.GED"), flawed.geology.has_value());
  }
}

// Checks the copy on a pooled file. The codes, the tensors, the count and the record beyond it
// have to come through unchanged, with the new locality as the one difference.
TEST(LocalityCopy, TakesEveryFieldWholeAndNothingElse) {
  Suite suite;
  const std::vector<SpelledSpecimen> specimens = {{"A1", {"SS"}}, {"left over"}};
  suite.folder.Write("SITE.ARE", CountingOnly(1, SpellPooledFile(specimens)));
  suite.folder.Write("SITE.GED", OneRecordGeology(kPlainLine));
  const std::vector<Paused> pauses =
      suite.StartOn("veskin3", "SITE.ARE", kCopyLocality).TakePauses();
  ASSERT_THAT(pauses, SizeIs(1));
  EXPECT_THAT(RowsOf(pauses[0].screen), ElementsAre("", "Copying Completed"));
  EXPECT_EQ(suite.folder.Read("SITE.ARE"), CountingOnly(1, SpellAmsFile(specimens, kQuarry, ' ')));
}

TEST(LocalityCopy, MendsAHeaderThatHeldBytesThatNoOneTypes) {
  using namespace std::string_literals;
  const std::vector<SpelledSpecimen> specimens = {{"A1", {"SS"}}};
  // The tab falls into the locality name and the zero byte into the second orientation parameter.
  // The suffix s keeps the length of the literal, which would otherwise end at the zero byte.
  const std::string flawed = std::string(kQuarry).replace(4, 1, "\t").replace(49, 3, " \0 "s);
  for (const auto& [operation, done] :
       {std::pair{kTransform, "Transformation completed"}, {kCopyLocality, "Copying Completed"}}) {
    Suite suite;
    suite.folder.Write("SITE.RAN", SpellAmsFile(specimens, flawed));
    suite.folder.Write("SITE.GED", OneRecordGeology(kPlainLine));
    EXPECT_THAT(FinalRows(suite, operation), testing::Contains(done)) << operation;
    // Both operations replace the whole locality, so no flawed byte of the old header is left in
    // the first 64 bytes.
    EXPECT_EQ(suite.folder.Read("SITE.RAN").substr(0, 64), SpellAmsFile(specimens).substr(0, 64))
        << operation;
  }
}

// The name SITE.RAN does not prove that a file holds AMS data. All three operations have to look
// at the contents and refuse before they write.
TEST(Editor, RefusesToTurnCopyOrViewAFileThatHoldsNoAmsData) {
  constexpr int kView = 1;
  for (const int operation : {kTransform, kCopyLocality, kView}) {
    Suite suite;
    suite.folder.Write("SITE.RAN", SpellPictureStart());
    suite.folder.Write("SITE.GED", OneRecordGeology(kPlainLine));
    EXPECT_THAT(suite.StartOn("veskin3", "SITE.RAN", operation).Text(),
                HasSubstr("Cannot use C:\\SITE.RAN: It holds no AMS data"))
        << operation;
    EXPECT_EQ(suite.folder.Read("SITE.RAN"), SpellPictureStart()) << operation;
  }
}

}  // namespace
}  // namespace korvane::test
