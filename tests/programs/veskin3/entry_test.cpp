/*
 * Runs the data entry program veskin3 as a user would, by typing answers, and then checks the
 * screen, the beeps, the pauses and the bytes of the stored file. A session goes through the
 * operation, the locality, the specimens up to a "0" in place of a name, and the target file; a
 * good store leads back to korvane3. A suite keeps its folder when a program is started again, so
 * several tests run a second session on the files of the first. Later tests cover damaged counts,
 * refused targets, refused answers and the settings file that carries the operation number.
 */
#include <gmock/gmock.h>

#include <regex>

#include "support/spelled_records.h"
#include "support/suite.h"
#include "text/strings.h"

namespace korvane::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Only the AMS operation asks first whether tensors (T) or factors (F) will be typed, so tests
// that run both operations answer that question for this one alone.
constexpr int kTypeAms = 3;
constexpr int kTypeGeological = 4;
// The expected files are spelled without this locality, so an append has to replace it with the
// typed one just as an overwrite does.
constexpr std::string_view kOtherLocality =
    "Elsewhere                                                 ";

/// What follows the name of a SpelledSpecimen with its default values, up to the first code.
constexpr std::string_view kValues = "250\n-250\n1.25,1,.75\n0,0,0\n";

/// Up to the question for the path.
Suite& TypeSpecimenNew(Suite& suite) {
  // The empty answer stands for no fabric set, and "0" in place of a name ends the list of
  // specimens.
  suite.StartOn("veskin3", "", kTypeAms).Answer("T").Type(kQuarryAnswers);
  return suite.Answer("NEW").Type(kValues).Answer("", "0");
}

/// A line of a geological file, and the one that GeologicalEntry types after it.
const std::string kOldLine = "OLD            1   200     0   0   0   000     0   0   0   0  \r\n";
// The columns touch: "2000" is the typed angle 20 followed by 00, the code of a fabric set that
// was left out.
const std::string kTypedLine = "NEW           10  2000     0   0   0   000     0   0   0   0  \r\n";

// The count takes the first four characters of the line and is 2 higher than the number of
// specimens, so " 3  " stands for one.
std::string GeologicalHeader(std::string count) {
  return count.append(kQuarry) + "\r\n";
}

TEST(AmsEntry, StoresTensorsAndEveryKindOfFabricSet) {
  Suite suite;
  suite.StartOn("veskin3", "", kTypeAms).Answer("t").Type(kQuarryAnswers);
  EXPECT_THAT(suite.Answer("R").Text(), HasSubstr("There is no specimen to repeat yet"));
  // The name is cut to 12 characters, which leaves the blank at the end of "A name that ".
  suite.Answer("A name that is too long", "12.5", "3", "1,2,3", "4,5,6");
  // Angles are rounded to whole degrees, 35.4 to 35. The first code is stored in capitals but the
  // second as typed, so "cx" stays small here, unlike in a geological file.
  suite.Answer("ba", "120,35.4", "200, 10", "cx", "1,2", "3,4");
  // A code that ends in 0 asks for one direction, and the strike is worked out as 90 less than its
  // azimuth: 30 gives 300, and 120 gives 30.
  suite.Answer("STRIKES").Type(kValues).Answer("b0", "30,40", "C0", "120,95");
  suite.Answer("MISTYPED").Type(kValues).Answer("B", "1,1", "1,1", "C", "1,1", "1,1");
  // "r" types the last specimen again under the same name. The new values replace the old ones, B
  // and C sets included, and "ss" asks for no angles in this operation.
  suite.Answer("r").Type(kValues).Answer("ss");
  suite.Answer("ONE SET").Type(kValues).Answer("B", "99999,1", "thirty", "30,40", "50,60", "");
  // One beep for the repeat that had nothing to repeat, and one each for "99999,1" and "thirty".
  EXPECT_EQ(suite.TakeBeeps(), 3);
  suite.Answer("0", "", "SITE", "RAN");

  EXPECT_EQ(suite.Program(), "korvane3");
  EXPECT_EQ(suite.folder.Read("SITE.RAN"),
            SpellAmsFile({
                {"A name that ",
                 {"BA", {120, 35, 200, 10}},
                 {"cx", {1, 2, 3, 4}},
                 {1, 2, 3, 4, 5, 6},
                 3,
                 12.5},
                {"STRIKES", {"B0", {30, 40, 300, 0}}, {"C0", {120, 95, 30, 0}}},
                {"MISTYPED", {"SS"}},
                {"ONE SET", {"B ", {30, 40, 50, 60}}},
            }));
  // Nothing but the target and the settings file may remain in the folder.
  EXPECT_THAT(suite.folder.Names(), ElementsAre("SITE.RAN", "anifile.sav"));
}

TEST(AmsEntry, BuildsTensorsFromFactorsAndAsksAgainForImpossibleOnes) {
  Suite suite;
  suite.StartOn("veskin3", "", kTypeAms).Answer("F").Type(kQuarryAnswers);
  suite.Answer("TRIAXIAL", "250", "250");
  // L is typed before P. The first pair has L below 1, the second has L above P, and the last
  // answer is empty.
  for (const char* ratios : {"0.9,1.2", "1.3,1.2", ""}) {
    EXPECT_THAT(suite.Answer(ratios).Text(), HasSubstr("P at least L\n\nMagnetic Lineation L"));
  }
  // K3 points exactly opposite to K1, so no frame can be built and the question goes back to K1.
  suite.Answer("2,4", "90,0", "270,0");
  EXPECT_THAT(suite.Text(), HasSubstr("parallel\n\nDeclination, Inclination of K1"));
  // K3 is typed one degree off the vertical, yet the expected tensor has it vertical: it is set
  // square to K1.
  suite.Answer("90,0", "90,89", "");
  suite.Answer("PROLATE", "250", "250", "8,8", "0,90", "0,0", "");
  EXPECT_EQ(suite.TakeBeeps(), 4);
  suite.Answer("0", "C:", "SITE", "ARE");

  // The three values have the product 1, so K1 is the cube root of L times P: 2 * 4 = 8 gives 2,
  // with K2 = 2 / 2 and K3 = 2 / 4. For the prolate specimen 8 * 8 = 64 gives 4.
  const std::array<float, 6> triaxial = {1, 2, 0.5, 0, 0, 0};
  const std::array<float, 6> prolate = {0.5, 0.5, 4, 0, 0, 0};
  EXPECT_EQ(WithTensorNear(WithTensorNear(suite.folder.Read("SITE.ARE"), 2, triaxial), 3, prolate),
            SpellAmsFile({{.name = "TRIAXIAL", .tensor = triaxial, .characteristic = 250},
                          {.name = "PROLATE", .tensor = prolate, .characteristic = 250}}));
}

TEST(AmsEntry, ADiamagneticSpecimenTypedByFactorsReadsBackAsTyped) {
  // Both signs of the norming factor must lead to the same file.
  for (const char* norming_factor : {"250", "-250"}) {
    Suite suite;
    suite.folder.Write("PAFA.SAV", Example("PAFA.SAV"));
    suite.StartOn("veskin3", "", kTypeAms).Answer("F").Type(kQuarryAnswers);
    suite.Answer("QUARTZITE", norming_factor, "-250", "8,8", "90,0", "90,89", "");
    suite.Answer("0", "C:", "SITE", "RAN");
    // K1 is the value nearest to zero, and L the ratio of the two largest magnitudes.
    const std::array<float, 6> tensor = {-0.5, -0.5, -4, 0, 0, 0};
    EXPECT_EQ(WithTensorNear(suite.folder.Read("SITE.RAN"), 2, tensor),
              SpellAmsFile({{.name = "QUARTZITE", .tensor = tensor}}));

    suite.StartOn("veskin3", "", kTypeAms).Answer("F").Type(kQuarryAnswers);
    // In the listing the middle ratio is P over L, 1.22 / 1.05 = 1.162. K3 was typed at 79 degrees
    // but reads back as 80, square to a K1 that dips 10.
    suite.Answer("MARBLE", "12", "-12", "1.05,1.22", "40,10", "220,79", "");
    suite.Answer("0", "C:", "MARBLE", "RAN");
    EXPECT_THAT(suite.StartOn("lustro3", "MARBLE.RAN", 1).Text(),
                testing::ContainsRegex("MARBLE +1.050 +1.162 +1.220 .*\n"
                                       " -12.00E-06 +40 +[0-9]+ +220\n +10 +0 +80"));
  }
}

TEST(AmsEntry, OnlyOOverwritesAndAnAppendKeepsWhatLiesBeyondTheCount) {
  // The new specimen goes in right behind the counted ones, and C and D move up by one record.
  const std::string appended = CountingOnly(3, SpellAmsFile({{"A"}, {"B"}, {"NEW"}, {"C"}, {"D"}}));
  // An overwrite sets the count to 1 and replaces the first record, but does not shorten the file.
  const std::string overwritten = CountingOnly(1, SpellAmsFile({{"NEW"}, {"B"}, {"C"}, {"D"}}));
  for (const auto& [answer, expected] :
       {std::pair{"a", appended}, {"", appended}, {"over", appended}, {"o", overwritten}}) {
    Suite suite;
    suite.folder.Write("data/site.ran",
                       CountingOnly(2, SpellAmsFile({{"A"}, {"B"}, {"C"}, {"D"}}, kOtherLocality)));
    // The folder and the file were written in small letters, so the path has to be matched without
    // regard to case.
    TypeSpecimenNew(suite).Answer("C:\\DATA", "SITE", "RAN");
    EXPECT_THAT(suite.Text(), HasSubstr("File contains  2  specimens\n"
                                        "An append keeps the 2 records that lie beyond the count\n"
                                        "\noverwrite/append (o/a)?"));
    EXPECT_EQ(suite.Answer(answer).folder.Read("data/site.ran"), expected) << answer;
    EXPECT_THAT(suite.TakePauses(), testing::IsEmpty());
  }
}

TEST(Entry, AnAppendBehindAFalseCountLosesNothingAndSaysThatTheCountIsSet) {
  struct Case {
    int operation;
    std::string before;
    std::string question;
    std::string after;
    std::string note;  ///< as broken between words; none where the count is not changed
  };
  // The notes quote the count as stored, 2 above the specimens: -2 appears as "0" and 38 as "40".
  // The question offers no more specimens than the file has records, so 38 becomes 2. A count that
  // is no number is taken as no specimens, not as the digits it starts with, while "4.0" passes
  // for 4. No note is due when the added specimen makes the stored count true.
  for (const auto& [operation, before, question, after, note] : {
           Case{
               kTypeAms, CountingOnly(-2, SpellAmsFile({{"SL01"}, {"SL02"}})),
               "contains  0  specimens\nAn append keeps the 2 records",
               CountingOnly(1, SpellAmsFile({{"NEW"}, {"SL01"}, {"SL02"}})),
               "The count \"0\" in record 1 was set to 3: it counts 1 specimen, and 2 records lie\n"
               "beyond it"},
           Case{kTypeAms, CountingOnly(38, SpellAmsFile({{"D1"}, {"D2"}})),
                "contains  2  specimens\n\n", SpellAmsFile({{"D1"}, {"D2"}, {"NEW"}}),
                "The count \"40\" in record 1 was set to 5: it counts 3 specimens"},
           // The last record was cut off, and the new specimen makes the count true again.
           Case{kTypeAms, CountingOnly(3, SpellAmsFile({{"D1"}, {"D2"}})),
                "contains  2  specimens\n\n", SpellAmsFile({{"D1"}, {"D2"}, {"NEW"}}), ""},
           Case{kTypeGeological, GeologicalHeader("ab  ") + kOldLine,
                "contains  0  specimens\nAn append keeps the record that lies",
                GeologicalHeader(" 3  ").append(kTypedLine).append(kOldLine),
                "The count \"ab\" in record 1 was set to 3: it counts 1 specimen, and 1 record "
                "lies\n"
                "beyond it"},
           Case{kTypeGeological, GeologicalHeader("12x5") + kOldLine,
                "contains  0  specimens\nAn append keeps the record that lies",
                GeologicalHeader(" 3  ").append(kTypedLine).append(kOldLine),
                "The count \"12x5\" in record 1 was set to 3: it counts 1 specimen, and 1 record\n"
                "lies beyond it"},
           Case{kTypeGeological, GeologicalHeader("4.0 ") + kOldLine, "contains  1  specimens\n\n",
                GeologicalHeader(" 4  ").append(kOldLine).append(kTypedLine), ""},
       }) {
    Suite suite;
    if (operation == kTypeAms) {
      suite.folder.Write("SITE.RAN", before);
      TypeSpecimenNew(suite).Answer("", "SITE", "RAN");
    } else {
      suite.folder.Write("SITE.GED", before);
      suite.StartOn("veskin3", "", kTypeGeological).Type(kQuarryAnswers);
      // A geological entry asks for the name before the path and for no extension, the reverse of
      // the order for AMS data.
      suite.Answer("NEW", "10,20", "", "0", "SITE", "");
    }
    EXPECT_THAT(suite.Text(), HasSubstr(question));
    const std::vector<Paused> pauses = suite.Answer("a").TakePauses();
    // An assertion that ends the test, because the screen of the first pause is read next.
    ASSERT_THAT(pauses, testing::SizeIs(note.empty() ? 0 : 1)) << before;
    if (!note.empty()) {
      EXPECT_THAT(TextOf(pauses[0].screen), testing::EndsWith(note + "\n"));
    }
    EXPECT_EQ(suite.folder.Read(operation == kTypeAms ? "SITE.RAN" : "SITE.GED"), after);
  }
}

TEST(AmsEntry, AStoreThatFailsAsksForAnotherTargetAndKeepsWhatWasTyped) {
  Suite suite;
  // One more specimen would not fit: 32765 and the 2 that are added make 32767, the largest signed
  // number of 16 bits.
  const std::string full = SpellAmsFile(std::vector<SpelledSpecimen>(32765, {"F"}));
  const std::string large = SpellAmsFile(std::vector<SpelledSpecimen>(20, {"L"}));
  suite.folder.Write("FULL.RAN", full);
  suite.folder.Write("LARGE.RAN", large);
  suite.folder.Write("SITE.GED", GeologicalHeader(" 2  "));
  suite.folder.CopyExamples();
  suite.folder.Write("TEXT.RAN", "FIELD NOTES\r\n");
  suite.folder.Write("PHOTO.PNG", SpellPictureStart());
  const std::string wide_notes = SpellUtf16("FIELD NOTES: the dyke and its contact, second season");
  suite.folder.Write("NOTES.LOG", wide_notes);
  const std::string curve = suite.folder.Read("BASALT.CUR");
  // The specimen is typed once, before the loop. Each refusal below has to return to the path with
  // it still in memory.
  TypeSpecimenNew(suite).LimitFileSize(1000);
  // Each string answers path, name and extension. Only the last two go on to the append question,
  // so the other targets must be refused before it. FULL.RAN is also over the size limit, but its
  // count has to be reported first.
  for (const auto& [answers, cause] :
       {std::pair{"NOWHERE\nSITE\nRAN\n", "No such file"},
        {"A:\nSITE\nRAN\n", "No such drive"},
        {"\n\nRAN\n", "needs a name"},
        {"\nscratch\nran\n", "scratch file"},
        {"\nSITE\nged\n", "Its extension is that of a geological file"},
        {"\nBASALT\ncur\n", "Its extension is that of a curve file"},
        {"\nCRYOSTAT\nCLW\n", "Its extension is that of a curve file"},
        {"\nNOTES\nASC\n", "Its extension is that of a text file"},
        {"\nGRANITE\nTXT\n", "Its extension is that of a text file"},
        {"\nTEXT\nRAN\n", "It holds text, not AMS data"},
        {"\nFULL\nRAN\na\n", "at most 32765"},
        {"\nLARGE\nRAN\na\n", "too large"}}) {
    const std::vector<std::string> rows = suite.Type(answers).Rows();
    EXPECT_THAT(std::vector(rows.end() - 5, rows.end()),
                ElementsAre(HasSubstr(cause), "wrong input, repeat, please", "",
                            "path (without FileName and EXT) for created file", "?"));
  }
  // The long folder name makes the message wrap, so the cause covers two rows and six rows are
  // read from the end instead of five.
  const std::string far = "field data of the northern slopes, third season";
  suite.folder.Write(far + "/BASALT.CUR", curve);
  const std::vector<std::string> rows = suite.Type("C:\\" + far + "\nBASALT\nCUR\n").Rows();
  EXPECT_THAT(std::vector(rows.end() - 6, rows.end() - 4),
              ElementsAre("Cannot write C:\\" + far + "\\BASALT.CUR: Its",
                          "extension is that of a curve file"));

  const Folder elsewhere;
  // A native path outside the folder that serves as drive C: is accepted, and the record shows
  // that the typed values outlived all the refusals.
  suite.Answer(elsewhere.Path().native(), "site", "ran");
  EXPECT_EQ(elsewhere.Read("site.ran"), SpellAmsFile({{"NEW"}}));
  EXPECT_TRUE(suite.folder.Read("FULL.RAN") == full && suite.folder.Read("LARGE.RAN") == large);
  EXPECT_EQ(suite.folder.Read("BASALT.CUR"), curve);
  EXPECT_EQ(suite.folder.Read("TEXT.RAN"), "FIELD NOTES\r\n");
  EXPECT_EQ(suite.folder.Read("PHOTO.PNG"), SpellPictureStart());
  EXPECT_EQ(suite.folder.Read("NOTES.LOG"), wide_notes);
}

TEST(GeologicalEntry, StoresLinesOfTextAndLeavesTheStrikeOpen) {
  Suite suite;
  suite.StartOn("veskin3", "", kTypeGeological).Type(kQuarryAnswers).Answer("r");
  // 359.6 is stored as 360 and not turned into 0, and -2.5 becomes -2.
  suite.Answer("BOTH", "359.6,-2.5", "ba", "120,35", "200,10", "cx", "1,2", "3,4");
  suite.Answer("MISTYPED", "1,1", "BA", "1,1", "1,1", "CX", "1,1", "1,1", "R", "10,20", "");
  // The same answers give a strike of 300 in an AMS file; here its two columns stay 0. The second
  // code "00" still takes a direction.
  suite.Answer("STRIKES", "10,20", "b0", "30,40", "00", "50,60");
  suite.Answer("ONE SET", "10,20", "ss", "30,40", "50,60", "");
  suite.Answer("0", "SITE", "");
  EXPECT_EQ(suite.Program(), "korvane3");
  EXPECT_EQ(suite.folder.Read("SITE.GED"),
            GeologicalHeader(" 6  ") +
                "BOTH         360  -2BA   120  35 200  10CX     1   2   3   4  \r\n"
                "MISTYPED      10  2000     0   0   0   000     0   0   0   0  \r\n"
                "STRIKES       10  20B0    30  40   0   000    50  60   0   0  \r\n"
                "ONE SET       10  20SS    30  40  50  6000     0   0   0   0  \r\n");
}

TEST(GeologicalEntry, AppendsUpToTheLimitOfTheCountAndThenAsksForAnotherFile) {
  std::string records;
  // A count of 998 covers 996 specimens, so the last old line lies beyond it.
  for (int i = 0; i < 996; ++i) records += kOldLine;
  Suite suite;
  suite.folder.Write("SITE.GED", GeologicalHeader("998 ") + records + kOldLine);
  const auto append = [&] {
    suite.StartOn("veskin3", "", kTypeGeological).Type(kQuarryAnswers);
    suite.Answer("NEW", "10,20", "", "0", "SITE", suite.folder.Path().native(), "A");
  };
  append();
  // The first append raises the count to 999, which stands for 997 specimens. The second finds the
  // file full and asks for another name, with its specimen kept for MORE.GED.
  append();
  EXPECT_THAT(suite.Text(), HasSubstr("at most 997 specimens\nwrong input, repeat, please\n\n"
                                      "File Name for the Created File"));
  suite.Answer("MORE", "C:\\");
  // The typed line goes in before the one beyond the count, and the refused append leaves no
  // trace.
  EXPECT_TRUE(suite.folder.Read("SITE.GED") ==
              GeologicalHeader(" 999") + records + kTypedLine + kOldLine);
  EXPECT_EQ(suite.folder.Read("MORE.GED"), GeologicalHeader(" 3  ") + kTypedLine);
}

TEST(GeologicalEntry, ARefusedTargetIsNamedAndKept) {
  Suite suite;
  // The tab sits inside the four characters of the count, and it makes the whole file unfit as a
  // target.
  const std::string tabbed = GeologicalHeader(" 3\t ") + kOldLine;
  suite.folder.Write("SITE.GED", tabbed);
  suite.StartOn("veskin3", "", kTypeGeological).Type(kQuarryAnswers);
  suite.Answer("NEW", "10,20", "", "0", "SITE", "C:");
  EXPECT_THAT(suite.Text(), HasSubstr("Cannot write C:\\SITE.GED: Line 1 holds a tab\n"
                                      "wrong input, repeat, please"));
  suite.Answer("MORE", "");
  EXPECT_EQ(suite.folder.Read("SITE.GED"), tabbed);
  EXPECT_EQ(suite.folder.Read("MORE.GED"), GeologicalHeader(" 3  ") + kTypedLine);
}

TEST(LocalityEntry, KeepsAsManyCharactersOfACodeAsItsQuestionPromises) {
  for (const int operation : {kTypeAms, kTypeGeological}) {
    Suite suite;
    suite.StartOn("veskin3", "", operation);
    if (operation == kTypeAms) suite.Answer("T");
    suite.Answer("Old Quarry", "-123.456", "49.125");
    std::string kept;
    for (const std::string code : {"GRANITE", "DEVONIAN", "FLYSCH", "WESTERN"}) {
      // The match keeps iterators into this string, so it needs a name and has to outlive
      // `promise`.
      const std::string question = suite.Text();
      std::smatch promise;
      ASSERT_TRUE(
          std::regex_search(question, promise, std::regex(R"(\(max (\d) characters\)\n\?)")))
          << question;
      // The length comes from the question on the screen, so a promise that differs from what is
      // stored fails the test. Four characters of each code give GRAN, DEVO, FLYS and WEST.
      kept += code.substr(0, std::stoul(promise[1]));
      suite.Answer(code);
    }
    // Four orientation parameters, and then the "0" that ends the specimens.
    suite.Answer("6", "0", "6", "0", "0");
    if (operation == kTypeAms) {
      suite.Answer("C:", "SITE", "RAN");
    } else {
      suite.Answer("SITE", "");
    }
    EXPECT_EQ(kept, "GRANDEVOFLYSWEST");
    EXPECT_THAT(suite.folder.Read(operation == kTypeAms ? "SITE.RAN" : "SITE.GED"),
                HasSubstr(kept));
  }
}

// Cut to its three characters, "-100" would be stored as -10; text would turn no specimen later.
TEST(LocalityEntry, StoresAnOrientationParameterWholeOrRefusesItAtOnce) {
  for (const int operation : {kTypeAms, kTypeGeological}) {
    Suite suite;
    suite.StartOn("veskin3", "", operation);
    if (operation == kTypeAms) suite.Answer("T");
    suite.Answer("Old Quarry", "-123.456", "49.125", "SLATE", "DEV", "FLYS", "W");
    EXPECT_THAT(suite.Rows().back(), HasSubstr(" p1 (max 3 characters)?"));
    // The first two are numbers but too long. The others are no numbers, even where they start
    // with digits or fit in three characters.
    for (const char* refused : {"-100", "1234", "abc", "+-3", "12x5", "12x"}) {
      EXPECT_THAT(suite.Answer(refused).Rows().back(),
                  HasSubstr("a number of at most 3 characters expected"))
          << refused;
    }
    EXPECT_EQ(suite.TakeBeeps(), 6);
    // The second parameter is left blank. In the file "W" is padded to four characters and the
    // parameters to three each, so three blanks stand between "-10" and "6".
    suite.Answer("-10", "", "6", "0", "0");
    if (operation == kTypeAms) {
      suite.Answer("C:", "SITE", "RAN");
    } else {
      suite.Answer("SITE", "");
    }
    EXPECT_THAT(suite.folder.Read(operation == kTypeAms ? "SITE.RAN" : "SITE.GED"),
                HasSubstr("W   -10   6  0  "))
        << "a blank parameter stays blank";
  }
}

TEST(AmsEntry, RefusesAValueLeftOutWhereItWouldBeStoredAsZero) {
  Suite suite;
  suite.StartOn("veskin3", "", kTypeAms).Answer("T").Type(kQuarryAnswers).Answer("GAPS");
  EXPECT_THAT(suite.Answer("").Rows().back(), HasSubstr("?  a number expected"));
  suite.Answer("250", "-250");
  // A gap between commas is refused with the position of the missing value, wherever it falls.
  for (const auto& [typed, hint] : {std::pair{"1,,1", "value 2 is missing"},
                                    {",1,1", "value 1 is missing"},
                                    {"1,1,", "value 3 is missing"}}) {
    EXPECT_THAT(suite.Answer(typed).Rows().back(), HasSubstr(hint)) << typed;
  }
  EXPECT_EQ(suite.TakeBeeps(), 4);
  // The second answer leaves out all three off-diagonal values at once, which is accepted as
  // 0,0,0.
  suite.Answer("1.25,1,.75", "", "", "0", "", "SITE", "RAN");
  EXPECT_EQ(suite.folder.Read("SITE.RAN"), SpellAmsFile({{"GAPS"}})) << "an empty answer is zeros";
}

TEST(Editor, ReturnsAtOnceFromAnUnknownOperationAndNamesAFileThatIsMissing) {
  Suite suite;
  EXPECT_EQ(suite.StartOn("veskin3", "SITE.RAN", 8).Program(), "korvane3");
  // Operations 3 and 4 are left out because they start from typed data and need no input file.
  for (const int operation : {1, 2, 5, 6, 7}) {
    EXPECT_THAT(suite.StartOn("veskin3", "SITE.RAN", operation).Row(2), HasSubstr("C:\\SITE.RAN"));
    EXPECT_EQ(suite.Press(Key::Enter).Program(), "korvane3");
  }
  EXPECT_THAT(suite.folder.Names(), ElementsAre("anifile.sav"));
}

// Read as 5, " 5x " would turn the tensors of the file for good.
TEST(Editor, RefusesAnOperationNumberWithAnythingElseOnItsLine) {
  const std::string ams = SpellAmsFile({{"A1"}});
  // The message shows the line without its outer blanks and spells out a NUL. That string needs
  // its length given, since the literal alone would end at the NUL.
  for (const auto& [operation, shown] : std::vector<std::pair<std::string, std::string>>{
           {" 5x ", "5x"}, {" 4.6 ", "4.6"}, {"5 6", "5 6"}, {std::string("5\0", 2), "5<NUL>"}}) {
    Suite suite;
    suite.folder.Write("SITE.RAN", ams);
    // The settings file is written by hand because StartOn takes the operation as an int and could
    // not pass such text.
    suite.folder.Write("anifile.sav", JoinLines({"C:\\", "SITE.RAN", operation}));
    EXPECT_THAT(suite.Start("veskin3").Text(),
                HasSubstr("Cannot use anifile.sav: Its third line, \"" + shown +
                          "\", is not an operation number"));
    EXPECT_EQ(suite.folder.Read("SITE.RAN"), ams);
  }
}

}  // namespace
}  // namespace korvane::test
