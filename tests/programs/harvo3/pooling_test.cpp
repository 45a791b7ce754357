/*
 * Runs the pooling program harvo3 through scripted sessions and compares the files it leaves with
 * files spelled out from short specimen descriptions. A test writes the sources and then
 * anilist.sav, whose first line holds selection digits and whose other lines name files or, after
 * a leading 2, directories. Start launches the program, and Answer or Type replies to its
 * questions. In the directory mode anipool.sav gives the conditions and anistrat.sav the
 * stratigraphic scale. The fixture's folder serves as drive C: and as the working directory, so
 * its files outlive each Start within a test.
 */
#include <gmock/gmock.h>
#include <unistd.h>

#include <filesystem>

#include <algorithm>

#include "harvo3/tectonic_codes.h"
#include "support/spelled_records.h"
#include "support/suite.h"
#include "text/strings.h"

namespace korvane::test {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

// A set is a code and four angles. The first letter stands for the plane, here B at 120, 35, and
// the second for the lineation, here A at 200, 10.
constexpr SpelledSet kBedding = {"BA", {120, 35, 200, 10}};
constexpr SpelledSet kCleavage = {"CX", {60, 80, 150, 5}};
constexpr SpelledSpecimen kA1 = {"A1", kBedding, kCleavage};
constexpr SpelledSpecimen kA2 = {"A2", kCleavage};
constexpr SpelledSpecimen kB1 = {"B1", {}, {}, {1, 2, 3, 4, 5, 6}, 7, 8};

std::string Heading() {
  return AlignLeft("File", 59) + "Specimens";
}

std::string SourceLine(std::string_view path, int count) {
  return AlignLeft(path, 63) + std::to_string(count) + " ";
}

class Pooling : public testing::Test {
 protected:
  Pooling() {
    // A.RAN carries three records but counts 2, so "left over" lies beyond the count and must not
    // turn up in a pool.
    folder.Write("A.RAN", CountingOnly(2, SpellAmsFile({kA1, kA2, {"left over"}})));
    folder.Write("B.RAN", SpellAmsFile({kB1}));
  }

  // Writes the list before the launch, because harvo3 reads it on starting. The first element is
  // the line of digits.
  Suite& Start(const std::vector<std::string>& list) {
    folder.Write("anilist.sav", JoinLines(list));
    return suite.Start("harvo3");
  }

  // Has to stay ahead of folder, which is bound to a part of it: members are initialised in the
  // order of their declaration.
  Suite suite;
  const Folder& folder = suite.folder;
};

TEST_F(Pooling, JoinsWholeFilesAndReportsWhatEachGave) {
  const Folder elsewhere;
  const std::string far = "directory with a name, and a long one/b.poo";
  elsewhere.Write(far, SpellPooledFile({kB1}));
  // C:\GONE.ARE does not exist: the run pauses with a message, goes on, and reports it with 0
  // specimens.
  Start({"111", "C:\\A.RAN", "C:\\GONE.ARE", elsewhere.Path() / far});
  EXPECT_THAT(suite.TakePauses().at(0).Text(), HasSubstr("C:\\GONE.ARE was not found"));
  EXPECT_THAT(suite.Rows(), ElementsAre("", "Path for the Selected File (CR is current)?"));
  EXPECT_EQ(suite.Answer(elsewhere.Path().native(), "NORTHERN BELT").Program(), "korvane3");

  EXPECT_EQ(elsewhere.Read("NORTHERN.POO"), SpellPooledFile({kA1, kA2, kB1}));
  // A path too long for its column loses its beginning: three dots and the last 35 characters
  // remain.
  const std::string report = JoinLines({"Selection: NAM STD WhF ", Heading(),
                                        SourceLine("C:\\A.RAN", 2), SourceLine("C:\\GONE.ARE", 0),
                                        SourceLine("...y with a name, and a long one/b.poo", 1)});
  EXPECT_EQ(elsewhere.Read("NORTHERN.AMP"), report);
  EXPECT_EQ(folder.Read("scratch.amp"), report);
  EXPECT_THAT(folder.Names(), ElementsAre("A.RAN", "B.RAN", "anilist.sav", "scratch.amp"));
}

TEST_F(Pooling, TreatsTheFabricAsTheDigitsAndTheAnswersSay) {
  struct Case {
    const char* digits;
    const char* answers;
    const char* labels;
    std::vector<SpelledSpecimen> pooled;
  };
  // Only a plane is typed, so the lineation falls back to its strike: 30 - 90 = -60, which is 300,
  // with plunge 0.
  constexpr SpelledSet kCommon = {"F0", {30, 40, 300, 0}};
  for (const auto& [digits, answers, labels, pooled] : {
           Case{"112", "\np\n", "STD IND ", {kA2}},
           Case{"121", "c\nf0\n30,40\n", "NTA WhF ", {{"A1", kCommon}, {"A2", kCommon}}},
           Case{"122", "C\nSL\n1.6,2\n3,4\nP\nR\n", "NTA IND ", {{"A1", {"SL", {2, 2, 3, 4}}}}},
           Case{"121",
                "i\nf0\n30,40\nsl\n1,2\n3,4\n",
                "NTA WhF ",
                {{"A1", kCommon}, {"A2", {"SL", {1, 2, 3, 4}}}}},
           Case{"122", "I\nR\nP\n00\n0,0\n", "NTA IND ", {{"A2"}}},
           Case{"121", "x\n", "NTA WhF ", {kA1, kA2}},
           Case{"131", "bx\n\n", "NTC WhF ", {{"A1", {"BX", {120, 35, 150, 5}}}, kA2}},
           Case{"132", "cx\nba\nP\n\n", "NTC IND ", {{"A1", kCleavage, kBedding}}},
       }) {
    const Folder target;
    Start({digits, "A.RAN"}).Type(answers).Answer(target.Path().native(), "ALL");
    EXPECT_EQ(target.Read("ALL.POO"), SpellPooledFile(pooled)) << answers;
    EXPECT_THAT(target.Lines("ALL.AMP"),
                ElementsAre(std::string("Selection: NAM ") + labels, Heading(),
                            SourceLine("A.RAN", static_cast<int>(pooled.size()))));
  }
}

TEST(TectonicCodes, TheSecondSetWinsAndWhatNoSetHasStaysZero) {
  using Fabric = std::array<FabricSet, 2>;
  const Fabric fabric = {{{{'B', 'A'}, 10, 20, 30, 40}, {{'B', 'X'}, 50, 60, 70, 80}}};
  // B is in both sets, and the second gives its plane, 50, 60; lineation A is in the first alone
  // and stays 30, 40. Code B0 names no lineation, so the strike stands in: 50 - 90 = -40, which is
  // 320.
  EXPECT_EQ(harvo3::SelectByTectonicCodes(fabric, {{{'B', 'A'}, {'B', '0'}}}),
            (Fabric{{{{'B', 'A'}, 50, 60, 30, 40}, {{'B', '0'}, 50, 60, 320, 0}}}));
  // A named letter that neither set has, here lineation L and plane C, gives zeros and does not
  // fall back to the strike.
  EXPECT_EQ(harvo3::SelectByTectonicCodes(fabric, {{{'B', 'L'}, {'C', 'X'}}}),
            (Fabric{{{{'B', 'L'}, 50, 60, 0, 0}, {{'C', 'X'}, 0, 0, 70, 80}}}));
}

TEST_F(Pooling, AppendsAfterTheCountedSpecimensOrReplacesFileAndReport) {
  const std::string report =
      JoinLines({"Selection: NAM STD WhF ", Heading(), SourceLine("B.RAN", 1)});
  // An empty answer appends: B1 goes behind the one counted specimen and ahead of X and Y, the
  // count rises from 1 to 2, and the new report follows the earlier text. The answer o drops all
  // old records, even those beyond the count, and the old report.
  for (const auto& [answer, pooled, reports] :
       {std::tuple{"", CountingOnly(2, SpellPooledFile({kA1, kB1, {"X"}, {"Y"}})),
                   "earlier\r\n" + report},
        {"o", SpellPooledFile({kB1}), report}}) {
    folder.Write("ALL.POO", CountingOnly(1, SpellAmsFile({kA1, {"X"}, {"Y"}})));
    folder.Write("ALL.AMP", "earlier\r\n");
    EXPECT_THAT(Start({"111", "B.RAN"}).Answer("C:", "ALL").Text(),
                HasSubstr("File C:\\ALL.POO contains  1  specimens\n"
                          "An append keeps the 2 records that lie beyond the count\n"
                          "\noverwrite/append (o/a)?"));
    suite.Answer(answer);
    EXPECT_EQ(folder.Read("ALL.POO"), pooled);
    EXPECT_EQ(folder.Read("ALL.AMP"), reports);
    EXPECT_THAT(suite.TakePauses(), testing::IsEmpty());
  }
}

TEST_F(Pooling, TheOverwriteQuestionBreaksALongPathBetweenWords) {
  // The directory name is 61 or 64 characters long, which makes the row with the path 75 or 78.
  // With " contains" it would reach 84 or 87, so the question breaks there and leaves the path
  // whole.
  for (const std::size_t length : {61, 64}) {
    const std::string directory = "Field_seasons_" + std::string(length - 14, 'x');
    folder.Write(directory + "/T.POO", SpellPooledFile(std::vector<SpelledSpecimen>(10, {"S"})));
    const std::vector<std::string> rows =
        Start({"111", "B.RAN"}).Answer("C:\\" + directory, "T").Rows();
    EXPECT_THAT(std::vector(rows.end() - 4, rows.end()),
                ElementsAre("File C:\\" + directory + "\\T.POO", "contains  10  specimens", "",
                            "overwrite/append (o/a)?"));
    suite.Answer("a");
  }
}

TEST_F(Pooling, AnAppendBehindACountOf0CoversNothingAndSaysThatTheCountIsSet) {
  const std::vector<SpelledSpecimen> slate = {{"SL01"}, {"SL02"}};
  // Record 1 holds the number of specimens plus 2, so -2 writes a plain 0 there, and both slates
  // lie beyond the count. After the append the field is 1 + 2 = 3, and B1 stands ahead of the
  // slates.
  folder.Write("T.POO", CountingOnly(-2, SpellPooledFile(slate)));
  EXPECT_THAT(Start({"111", "B.RAN"}).Answer("", "T").Text(),
              HasSubstr("File T.POO contains  0  specimens\n"
                        "An append keeps the 2 records that lie beyond the count"));
  const std::vector<Paused> pauses = suite.Answer("a").TakePauses();
  ASSERT_THAT(pauses, testing::SizeIs(1));
  EXPECT_THAT(TextOf(pauses[0].screen),
              testing::EndsWith("The count \"0\" in record 1 was set to 3: it counts 1 specimen, "
                                "and 2 records lie\nbeyond it\n"));
  EXPECT_EQ(folder.Read("T.POO"), CountingOnly(1, SpellPooledFile({kB1, {"SL01"}, {"SL02"}})));
}

TEST_F(Pooling, ASourceThatIsOverwrittenLosesNothing) {
  folder.Write("A.EDT", SpellAmsFile({kA1}));
  folder.Write("B.EDT", SpellAmsFile({kB1}));
  // The name a with the sources' extension is A.EDT itself, the second source. It has to be read
  // before it is replaced, or A1 would be lost from the pool.
  Start({"111", "B.EDT", "C:\\A.EDT"}).Answer("", "a", "O");
  EXPECT_EQ(folder.Read("A.EDT"), SpellAmsFile({kB1, kA1}, kQuarry, ' '));
}

TEST_F(Pooling, TheExtensionKeepsTheUnitAndDifferentUnitsAreRefused) {
  // The pool's extension follows that of its source. S.ARP needs the name TOO because ALL.ARP is
  // there from the first pair and would bring up the overwrite question.
  for (const auto& [source, target] : {std::pair{"S.are", "ALL.ARP"},
                                       {"S.ARP", "TOO.ARP"},
                                       {"S.EDT", "ALL.EDT"},
                                       {"S.ASF", "ALL.ASF"},
                                       {"S.asp", "ALL.ASP"}}) {
    folder.Write(source, SpellAmsFile({kB1}));
    Start({"111", source}).Answer("", std::string(target, 3));
    EXPECT_EQ(folder.Read(target), SpellPooledFile({kB1}));
  }
  EXPECT_THAT(
      Start({"1111", "A.RAN"}).Row(2),
      HasSubstr("Cannot use anilist.sav: Its first line is not the three selection digits"));
  EXPECT_FALSE(folder.Has("scratch.ran"));
  EXPECT_EQ(Start({"121", "A.RAN", "S.ASF", "S.are"}).Row(2),
            "Cannot pool S.ASF with S.are: Their values are in different units");
  EXPECT_EQ(suite.Press(Key::Enter).Program(), "korvane3");
}

TEST_F(Pooling, RefusesASourceOfAnotherKindBeforeAnythingIsAskedOrWritten) {
  suite.folder.CopyExamples();
  folder.Write("PHOTO.RAN", SpellPictureStart());
  // Holds the same data as DYKE.RAN, so its refusal rests on the extension alone.
  folder.Write("DYKE.TXT", folder.Read("DYKE.RAN"));
  const std::vector<std::string> before = folder.Names();
  for (const auto& [list, refusal] : {
           std::pair{std::vector<std::string>{"C:\\DYKE.GED"},
                     "Cannot pool C:\\DYKE.GED: Its extension is that of a geological file"},
           {{"DYKE.RAN", "DYKE.GED"},
            "Cannot pool DYKE.GED: Its extension is that of a geological file"},
           {{"GRANITE.TXT"}, "Cannot pool GRANITE.TXT: Its extension is that of a text file"},
           {{"NOTES.ASC"}, "Cannot pool NOTES.ASC: Its extension is that of a text file"},
           {{"DYKE.TXT"}, "Cannot pool DYKE.TXT: Its extension is that of a text file"},
           {{"A.RAN", "PHOTO.RAN"},
            "Cannot pool PHOTO.RAN: It holds no AMS data: record 1 is not the header of an"},
       }) {
    std::vector<std::string> digits_and_list = {"121"};
    digits_and_list.insert(digits_and_list.end(), list.begin(), list.end());
    EXPECT_EQ(Start(digits_and_list).Row(2), refusal);
    EXPECT_EQ(suite.Press(Key::Enter).Program(), "korvane3");
  }
  std::vector<std::string> after = folder.Names();
  // Start writes the list itself, after the names in before were taken.
  std::erase(after, "anilist.sav");
  EXPECT_EQ(after, before);
}

TEST_F(Pooling, SaysThatNothingIsPooledAndWritesNoFile) {
  folder.Write("EMPTY.RAN", SpellAmsFile({}));
  folder.Write("anipool.sav", "0\n0\n0\n1\nslat\n0\n");
  for (const auto& [list, answers, reason] : {
           std::tuple{std::vector<std::string>{"232", "C:\\"}, "",
                      "No data file matches the selection,"},
           {{"111", "EMPTY.RAN", "C:\\GONE.RAN"}, "", "No specimen is pooled,"},
           {{"112", "A.RAN", "B.RAN"}, "R\n\nx\n", "No specimen is pooled,"},
       }) {
    Start(list).Type(answers);
    const std::vector<Paused> pauses = suite.TakePauses();
    ASSERT_THAT(pauses, testing::Not(testing::IsEmpty())) << suite.Text();
    EXPECT_THAT(RowsOf(pauses.back().screen), ElementsAre("", reason, "no file is written"));
    EXPECT_EQ(suite.Program(), "korvane3");
  }
  EXPECT_THAT(folder.Names(), ElementsAre("A.RAN", "B.RAN", "EMPTY.RAN", "anilist.sav",
                                          "anilistt.sav", "anipool.sav"));
}

TEST_F(Pooling, AStoreThatFailsChangesNeitherFileAndKeepsTheTypedAngles) {
  const std::string full = SpellPooledFile(std::vector<SpelledSpecimen>(32765, {"F"}));
  folder.Write("FULL.POO", full);
  folder.Write("LONG.POO", SpellPooledFile({kA1}));
  folder.Write("LONG.AMP", std::string(2000, '-'));
  folder.Write("scratch.amp", "");
  folder.Write("TEXT.POO", "FIELD NOTES\r\n");
  // The angles are typed once, ahead of the failing stores; each failure goes back to the path
  // question alone. The limit of 1000 bytes stops an append to the 2000 bytes of LONG.AMP.
  Start({"121", "B.RAN"}).Answer("I", "F0", "30,40").LimitFileSize(1000);
  for (const auto& [answers, cause] : {std::pair{"NOWHERE\nALL\n", "No such file"},
                                       {"\n\n", "needs a name"},
                                       {"\nscratch\n", "scratch file"},
                                       {"\nTEXT\n", "It holds text, not AMS data"},
                                       {"\nFULL\na\n", "at most 32765"},
                                       {"\nLONG\na\n", "LONG.AMP"}}) {
    const std::vector<std::string> rows = suite.Type(answers).Rows();
    EXPECT_THAT(std::vector(rows.end() - 4, rows.end()),
                ElementsAre(HasSubstr(cause), "wrong input, repeat, please", "",
                            "Path for the Selected File (CR is current)?"));
  }
  suite.Answer("", "ALL");
  SpelledSpecimen expected = kB1;
  expected.first = {"F0", {30, 40, 300, 0}};
  EXPECT_EQ(folder.Read("ALL.POO"), SpellPooledFile({expected}));
  // Unchanged although the failure was in its report: neither pool nor report may be altered
  // unless both can be stored.
  EXPECT_EQ(folder.Read("LONG.POO"), SpellPooledFile({kA1}));
  EXPECT_EQ(folder.Read("TEXT.POO"), "FIELD NOTES\r\n");
  EXPECT_THAT(folder.Names(), Not(Contains("FULL.AMP")));

  EXPECT_THAT(Start({"111", "FULL.POO", "B.RAN"}).Row(2), HasSubstr("Cannot pool 32766"));
}

TEST_F(Pooling, AFailureAfterTheStoreSaysThatThePoolIsStored) {
  // Makes scratch.amp a directory, so that the copy of the report cannot be written although
  // ALL.POO already is.
  folder.Write("scratch.amp/in the way", "");
  EXPECT_THAT(Start({"111", "B.RAN"}).Answer("", "ALL").Row(2),
              testing::StartsWith("The pool is stored in ALL.POO"));
  EXPECT_EQ(suite.Press(Key::Enter).Program(), "korvane3");
  EXPECT_EQ(folder.Read("ALL.POO"), SpellPooledFile({kB1}));
}

class PoolingByCodes : public Pooling {
 protected:
  // A specimen's name tells its file in a pool. E.ARE and scratch.ran have codes that would fit,
  // but the search passes over them.
  PoolingByCodes() {
    Write("north/b.ran", "2", "SLATCARBFLYSW   ");
    Write("north/A.RAN", "1", "SLATdev FLYSE   ");
    Write("south/C.RAN", "3", "GRANPERMPLUTW   ");
    Write("south/D.RAN", "4", "SLAT??? MOLAW   ");
    Write("south/E.ARE", "remanence", "SLATDEV FLYSW   ");
    Write("south/scratch.ran", "scratch", "SLATDEV FLYSW   ");
    // DEV stands twice, and the later line counts: with DEV at 10 the span from DEV to CARB is 10
    // to 20 and excludes PERM at 30; with 90 it would take PERM in.
    folder.Write("anistrat.sav",
                 "90       DEV\n"
                 "       20   carb\n"
                 "30       PERM     Permian\n"
                 "10       DEV\n");
  }

  /// `codes` are the rock type, stratigraphy, lithostratigraphy and regional position.
  void Write(std::string_view name, std::string_view specimen, std::string_view codes) {
    // The 16 characters from offset 30 of the header are four codes of four, each padded with
    // blanks. A shorter text would shift what follows.
    folder.Write(name, SpellAmsFile({{specimen}}, std::string(kQuarry).replace(30, 16, codes)));
  }

  // The selection gives the two ends of the stratigraphic span, then three groups, each a count
  // followed by its codes: lithostratigraphy, rock type, regional position. Two ends of 0 or a
  // count of 0 set no condition.
  Suite& StartWith(std::string_view selection) {
    folder.Write("anipool.sav", selection);
    return Start({"232", "C:\\north\\", "south"});
  }
};

TEST_F(PoolingByCodes, TakesTheFilesThatMeetEveryCondition) {
  using Specimens = std::vector<SpelledSpecimen>;
  for (const auto& [selection, pooled] : {
           std::pair{"0\n0\n0\n0\n0\n", Specimens{{"1"}, {"2"}, {"3"}, {"4"}}},
           {"DEV\nCARB\n0\n0\n0\n", {{"1"}, {"2"}}},
           {"carb\nPERMIAN\n0\n0\n0\n", {{"2"}, {"3"}}},
           {"NEW\nDEV\n0\n0\n0\n", {{"1"}, {"4"}}},
           {"0\n0\n2\nPLUT\nMOLA\n0\n0\n", {{"3"}, {"4"}}},
           {"0\n0\n0\n1\nSLATE\n1\nW\n", {{"2"}, {"4"}}},
       }) {
    const Folder target;
    StartWith(selection).Answer(target.Path().native(), "ALL");
    EXPECT_EQ(target.Read("ALL.POO"), SpellPooledFile(pooled)) << selection;
  }
}

TEST_F(PoolingByCodes, ReadsListSelectionAndScaleWithLinesEndedByACrAlone) {
  const std::string scale = folder.Read("anistrat.sav");
  for (const std::string_view ended_by_cr : {"anistrat.sav", "anipool.sav", "anilist.sav", "all"}) {
    const auto write = [&](std::string_view name, std::string text) {
      if (ended_by_cr == name || ended_by_cr == "all") std::ranges::replace(text, '\n', '\r');
      folder.Write(name, text);
    };
    write("anistrat.sav", scale);
    write("anipool.sav", "DEV\nCARB\n0\n0\n0\n");
    write("anilist.sav", "2\nC:\\north\\\nsouth\n");
    const Folder target;
    suite.Start("harvo3").Answer(target.Path().native(), "ALL");
    ASSERT_TRUE(target.Has("ALL.POO")) << ended_by_cr;
    EXPECT_EQ(target.Read("ALL.POO"), SpellPooledFile({{"1"}, {"2"}})) << ended_by_cr;
    EXPECT_THAT(target.Lines("ALL.AMP"), Contains("Stratigraphy: DEV  CARB")) << ended_by_cr;
  }
}

TEST(PoolingTheExamples, SelectsTheRockTypeWhateverEndsTheLinesOfTheSelection) {
  // CRs repeated before the LF make one line end. Taken singly they would add blank lines, and the
  // counts would be looked for in the wrong places.
  for (const std::string_view line_end : {"\r\n", "\n", "\r", "\r\r\n", "\r\r\r\n"}) {
    SCOPED_TRACE(Visible(line_end));
    Suite suite;
    suite.folder.CopyExamples();
    std::string selection;
    for (const char* line : {"0", "0", "0", "1", "SAND", "0"}) selection.append(line) += line_end;
    suite.folder.Write("anipool.sav", selection);
    suite.folder.Write("anilist.sav", "2\r\nC:\\\r\n");
    const Folder target;
    suite.Start("harvo3").Answer(target.Path().native(), "SAND");
    ASSERT_TRUE(target.Has("SAND.POO"));
    EXPECT_EQ(target.Read("SAND.POO").substr(64), Example("SANDST.RAN").substr(64));
    EXPECT_THAT(target.Lines("SAND.AMP"), Contains("Rock Type: SAND"));
  }
}

TEST_F(PoolingByCodes, RefusesAListedFileThatHoldsNoAmsData) {
  folder.Write("south/PHOTO.RAN", SpellPictureStart());
  EXPECT_EQ(StartWith("0\n0\n0\n0\n0\n").Row(2),
            "Cannot pool south\\PHOTO.RAN: It holds no AMS data: record 1 is not the header of");
  EXPECT_EQ(suite.Press(Key::Enter).Program(), "korvane3");
  EXPECT_FALSE(folder.Has("anilistt.sav"));
}

TEST_F(PoolingByCodes, SaysWhichDirectoryCannotBeRead) {
  // Permission bits do not stop the superuser, so the message would not appear.
  if (geteuid() == 0) GTEST_SKIP() << "a superuser reads every directory";
  std::filesystem::permissions(folder.Path() / "south", std::filesystem::perms::none);
  const Folder target;
  StartWith("0\n0\n0\n0\n0\n").Answer(target.Path().native(), "ALL");
  // Opened again before the checks, since a closed directory would keep its files from being
  // removed.
  std::filesystem::permissions(folder.Path() / "south", std::filesystem::perms::owner_all);
  EXPECT_THAT(suite.TakePauses().at(0).Text(),
              HasSubstr("south cannot be read (Permission denied); nothing is pooled from it"));
  EXPECT_EQ(target.Read("ALL.POO"), SpellPooledFile({{"1"}, {"2"}}));
}

TEST_F(PoolingByCodes, ReportsTheSelectionAndListsEveryFileThatItLookedAt) {
  StartWith("DEV\nPERM\n2\nFLYS\nPLUT\n0\n1\nW\n").Answer("", "ALL");
  EXPECT_THAT(folder.Lines("ALL.AMP"),
              ElementsAre("Stratigraphy: DEV  PERM", "Lithostratigraphy: FLYSPLUT",
                          "Rock Type: ", "Regional Position: W   ", Heading(),
                          SourceLine("C:\\north\\b.ran", 1), SourceLine("south\\C.RAN", 1)));
  // Lists the candidates whether or not they were pooled, in an order that ignores case, A before
  // b.
  EXPECT_EQ(folder.Read("anilistt.sav"),
            "C:\\north\\A.RAN\r\nC:\\north\\b.ran\r\nsouth\\C.RAN\r\nsouth\\D.RAN\r\n");
}

TEST_F(PoolingByCodes, RefusesAScaleWithAPositionThatIsNotANumber) {
  // The position is all that stands ahead of the code's column, so 10 Ma is one unreadable value.
  // Blank lines count in the line number, and 1e39 is above the largest float, about 3.4e38. The
  // length 26 carries the last text past its NUL.
  for (const auto& [scale, refusal] : std::vector<std::pair<std::string, std::string>>{
           {"90       DEV\nten      PERM\n", "The position ten in line 2 is not a number"},
           {"       2O   carb\n", "The position 2O in line 1 is not a number"},
           {"10 Ma    DEV\n", "The position 10 Ma in line 1 is not a number"},
           {"\n1e39     DEV\n", "The position 1e39 in line 2 is too large"},
           {std::string("90       DEV\n\0        PERM\n", 26),
            "The position <NUL> in line 2 is not a number"},
       }) {
    folder.Write("anistrat.sav", scale);
    EXPECT_THAT(StartWith("DEV\nPERM\n0\n0\n0\n").Row(2),
                HasSubstr(std::string("Cannot use anistrat.sav: ") + refusal));
    EXPECT_FALSE(folder.Has("anilistt.sav")) << "the first step of the pooling";
  }

  // A blank position is 0, as is a code not on the scale.
  folder.Write("anistrat.sav", "-10      DEV\n\n         carb\n10       PERM\n");
  const Folder target;
  StartWith("DEV\nCARB\n0\n0\n0\n").Answer(target.Path().native(), "ALL");
  EXPECT_EQ(target.Read("ALL.POO"), SpellPooledFile({{"1"}, {"2"}, {"4"}}));
}

TEST_F(PoolingByCodes, SaysWhatIsWrongWithTheSelection) {
  std::filesystem::remove(folder.Path() / "anistrat.sav");
  // The pairs own std::string objects, which keep the NUL behind the 1; a plain C string would end
  // there.
  for (const auto& [selection, cause] : std::vector<std::pair<std::string, std::string>>{
           {"0\n0\n10\n", "Line 3 is not a number of codes"},
           {"0\n0\n0\nSLAT\n", "Line 4 is not a number of codes"},
           // A count is a whole number, and the line that is wrong is named.
           {"0\n0\n1.7\nFLYS\n0\n0\n", "Line 3 is not a number of codes"},
           {"0\n0\n0\n0.5\nPLUT\n0\n", "Line 4 is not a number of codes"},
           {std::string("0\n0\n1\0\nFLYS\n0\n0\n", 16), "Line 3 is not a number of codes"},
           {"0\n0\n2\nFLYS\n", "ends too early"},
           {"DEV\nPERM\n0\n0\n0\n", "Cannot read anistrat.sav"}}) {
    EXPECT_THAT(StartWith(selection).Row(2), HasSubstr(cause));
  }
  // Without a span the scale is not needed, so the run reaches the path question although
  // anistrat.sav is gone.
  EXPECT_THAT(StartWith("0\n0\n0\n0\n0\n").Row(2), HasSubstr("Path for the Selected File"));
}

}  // namespace
}  // namespace korvane::test
