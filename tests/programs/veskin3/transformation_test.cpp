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
using testing::SizeIs;

constexpr int kTransform = 5;
constexpr int kCopyLocality = 6;

/// The default tensor with its axis 1 plunging 30 degrees to the east.
constexpr std::array<float, 6> kPlungingEast = {1, 1.125, 0.875, 0, 0.2165064, 0};

constexpr std::string_view kPlainLine =
    "A1            90  30BA   120  35 200  1000     0   0   0   0";

std::string LocalityWith(std::string_view parameters) {
  return std::string(kQuarry.substr(0, 46)).append(parameters);
}

std::string OneRecordGeology(std::string_view line, std::string_view locality = kQuarry) {
  return std::string(" 3  ").append(locality).append("\r\n").append(line) + "  \r\n";
}

std::string Unlocated(const std::vector<SpelledSpecimen>& specimens) {
  return SpellAmsFile(specimens, std::string(58, '\0'));
}

/// What the screen shows in the one pause with which an operation on SITE.RAN ends.
std::vector<std::string> FinalRows(Suite& suite, int operation) {
  const std::vector<Paused> pauses = suite.StartOn("veskin3", "SITE.RAN", operation).TakePauses();
  EXPECT_THAT(pauses, SizeIs(1));
  return pauses.empty() ? std::vector<std::string>{} : RowsOf(pauses.back().screen);
}

TEST(Transformation, FollowsEachOrientationParameter) {
  struct Case {
    std::string_view parameters;
    std::string_view line;
    SpelledSpecimen expected;
  };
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
    suite.folder.Write("SITE.RAN", Unlocated({{"A1", {"SS"}}}));
    suite.folder.Write("site.ged", OneRecordGeology(line, LocalityWith(parameters)));
    EXPECT_THAT(FinalRows(suite, kTransform),
                ElementsAre("", "Transformation completed",
                            "1 specimen was turned into geographic coordinates"));
    EXPECT_EQ(WithTensorNear(suite.folder.Read("SITE.RAN"), 2, expected.tensor),
              SpellAmsFile({expected}, LocalityWith(parameters)));
  }
}

TEST(Transformation, TheExactNameWinsAndThenTheLongestThatIsContained) {
  GeologicalFile geology;
  for (const char* name : {"   ", "A1 ", "A10", "B", "B7", "-2", "A10"}) {
    geology.specimens.push_back({name});
  }
  const veskin3::Partners partners(geology);
  for (const auto& [name, index] :
       {std::pair{"A10  ", 2}, {"A1", 1}, {"A10-1", 2}, {"A11", 1}, {"XB7-2", 4}, {"B8", 3}}) {
    EXPECT_EQ(partners.Of(name), &geology.specimens[index]) << name;
  }
  EXPECT_EQ(partners.Of("C1"), nullptr);
}

TEST(Transformation, RotatesASecondTimeOnlyWhenToldToIgnoreTheCodes) {
  Suite suite;
  const std::string before = CountingOnly(1, Unlocated({{"A1"}, {"A1 left", {"SS"}}}));
  suite.folder.Write("SITE.RAN", before);
  suite.folder.Write("SITE.GED", OneRecordGeology(kPlainLine));
  EXPECT_THAT(
      suite.StartOn("veskin3", "SITE.RAN", kTransform).Rows(),
      ElementsAre("At Least one Specimen has not First Code SS Indicating",
                  "Specimen Coordinate System", "", "Ignore/Supress Transformation (I/S)?"));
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
  const std::vector<SpelledSpecimen> specimens = {
      {"A1", {"SS"}}, {"A1-2", {"SS"}}, {"A1-3", {"SS"}}};
  for (const auto& [counted, told] : {
           Case{3, {"3 specimens were turned into geographic coordinates"}},
           Case{2,
                {"2 specimens were turned into geographic coordinates",
                 "1 record beyond the count was not turned: no analysis reads them"}},
           Case{-2,
                {"0 specimens were turned into geographic coordinates",
                 "3 records beyond the count were not turned: no analysis reads them",
                 "The count \"0\" in record 1 was set to 2, what the file holds"}},
           Case{38,
                {"3 specimens were turned into geographic coordinates",
                 "The count \"40\" in record 1 was set to 5, what the file holds"}},
       }) {
    Suite suite;
    suite.folder.Write("SITE.RAN", CountingOnly(counted, Unlocated(specimens)));
    suite.folder.Write("SITE.GED", OneRecordGeology(kPlainLine));
    std::vector<std::string> expected = {"", "Transformation completed"};
    expected.insert(expected.end(), told.begin(), told.end());
    EXPECT_EQ(FinalRows(suite, kTransform), expected);

    const StandardAmsFile file = DecodeAmsFile(suite.folder.Read("SITE.RAN"));
    const std::size_t turned = std::clamp(counted, 0, 3);
    EXPECT_EQ(file.specimens.size(), turned);
    for (std::size_t i = 0; i < 3; ++i) {
      const AmsSpecimenRecord& record = file.RecordAt(static_cast<int>(i) + 2);
      const StructureCode code = i < turned ? StructureCode{'B', 'A'} : kSpecimenSystem;
      EXPECT_EQ(record.fabric[0].code, code) << counted;
    }
  }

  Suite suite;
  suite.folder.Write("SITE.RAN", CountingOnly(38, Unlocated(specimens)));
  suite.folder.Write("SITE.GED", OneRecordGeology(kPlainLine));
  EXPECT_THAT(FinalRows(suite, kCopyLocality),
              ElementsAre("", "Copying Completed",
                          "The count \"40\" in record 1 was set to 5, what the file holds"));
  EXPECT_EQ(suite.folder.Read("SITE.RAN"), SpellAmsFile(specimens, kQuarry));
}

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
    std::optional<std::string> geology;
    std::string_view cause;
    float k11 = 1;
  };
  const auto with_field = [](std::size_t offset, std::string_view field) {
    return OneRecordGeology(std::string(kPlainLine).replace(offset, 4, field));
  };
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
                "Its angle <NUL><NUL><NUL><NUL> in line 2, column 17 of the geological file is "
                "not a number"},
           Case{kTransform,
                with_field(16,
                           " 2\0"
                           "3"sv),
                "Its angle 2<NUL>3 in line 2, column 17"},
           Case{kTransform,
                with_field(16,
                           "  \0"
                           "2"sv),
                "Its angle <NUL>2 in line 2, column 17"},
           Case{kTransform, with_field(56, "9E99"),
                "9E99 in line 2, column 57 of the geological file is too"},
           Case{kTransform, OneRecordGeology(kPlainLine, LocalityWith("6  0  6    x")),
                "The orientation parameter x in line 1, column 60 of the geological file is not"},
           Case{kTransform, OneRecordGeology(kPlainLine, LocalityWith(std::string("  \0", 3))),
                "The orientation parameter <NUL> in line 1, column 51 of the geological file is "
                "not a number"},
           Case{kTransform, OneRecordGeology(kPlainLine), "A component", NAN},
           Case{kCopyLocality, with_field(2, "\t"), "C:\\SITE.GED: Line 2 holds a tab"},
           Case{kTransform, OneRecordGeology(kPlainLine).replace(0, 2, " 4"), "counts more"},
           Case{kTransform, with_field(0, "A   ").append(kPlainLine), "the line of specimen A1"},
       }) {
    Suite suite;
    const std::string before = SpellAmsFile({{"A1", {"SS"}, {}, {flawed.k11, 1, 1}}});
    suite.folder.Write("SITE.RAN", before);
    if (flawed.geology) suite.folder.Write("SITE.GED", *flawed.geology);
    std::string text = suite.StartOn("veskin3", "SITE.RAN", flawed.operation).Text();
    std::ranges::replace(text, '\n', ' ');
    EXPECT_THAT(text, HasSubstr(std::string(flawed.cause)));
    EXPECT_THAT(suite.TakePauses(), SizeIs(0));
    EXPECT_EQ(suite.folder.Read("SITE.RAN"), before);
    EXPECT_EQ(suite.folder.Has("SITE.GED"), flawed.geology.has_value());
  }
}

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

TEST(LocalityCopy, RefusesAFileThatHoldsNoAmsData) {
  Suite suite;
  suite.folder.Write("SITE.RAN", SpellPictureStart());
  suite.folder.Write("SITE.GED", OneRecordGeology(kPlainLine));
  EXPECT_THAT(suite.StartOn("veskin3", "SITE.RAN", kCopyLocality).Text(),
              HasSubstr("Cannot use C:\\SITE.RAN: It holds no AMS data"));
  EXPECT_EQ(suite.folder.Read("SITE.RAN"), SpellPictureStart());
}

}  // namespace
}  // namespace korvane::test
