/*
 * Runs the whole morvin6 program by typing scripts of keys, and checks what it shows, plots,
 * prints and stores. A test usually puts files into the folder of its suite, calls Run to start
 * the program, continues with Play, and then looks at the screen or reads the files back. The
 * folder outlives a restart within a test, so a later Run meets what an earlier one saved. Pauses
 * and beeps are consumed when they are taken, so the order of the checks matters.
 */
#include <gmock/gmock.h>

#include <filesystem>

#include "curves.h"
#include "support/suite.h"
#include "text/numbers.h"
#include "text/strings.h"

namespace korvane::morvin6 {
namespace {

using test::CountPixels;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsSupersetOf;
using testing::Not;
using testing::StartsWith;

// Each phrase identifies a screen by a substring, so a changed menu text has to be followed here.
constexpr std::string_view kMainMenu = "TERMINATION OF PROGRAM";
constexpr std::string_view kFurnaceMenu = "Smoothing Free Furnace Data";
constexpr std::string_view kSpecimenMenu = "Next Specimen";
constexpr std::string_view kOptions = "PLOTTING OPTIONS";

/// 150 of ferromagnetic and 25 of paramagnetic susceptibility, from 20 degrees up.
Curve Hyperbola(int points) {
  // The last temperature is chosen so that exactly `points` readings result: 30 points run from 20
  // to 310 degrees. The first value is 150 + 25 = 175.
  return Sampled(20, 10 + 10 * points, 10, [](int t) { return 150 + 25 * 293.0 / (t + 273); });
}

// GoogleTest makes a new fixture for each test, so every test begins with its own suite and
// folder.
class Morvin : public testing::Test {
 protected:
  /// Keys to type; "<text>" chooses that entry with the bar, and "^" is Up.
  void Play(std::string_view script) {
    while (!script.empty()) {
      // The length includes both brackets, so a "<" in a script must have its ">". Neither "<" nor
      // "^" can be typed as a plain character.
      const std::size_t length = script.front() == '<' ? script.find('>') + 1 : 1;
      if (length > 1) {
        suite.Choose(script.substr(1, length - 2));
      } else if (script.front() == '^') {
        suite.Press(Key::Up);
      } else {
        suite.Type(script.substr(0, 1));
      }
      script.remove_prefix(length);
    }
  }

  void Run(std::string_view script) {
    // The pauses of the start are dropped here, so that Seen reports only those caused by the
    // script.
    suite.Start("morvin6").TakePauses();
    Play(script);
  }

  /// The messages of the pauses since the last call, the screen and its labels.
  std::string Seen() {
    std::string text;
    // Taking the pauses empties the list, so a second call does not repeat their text. Messages
    // that have already left the screen can still be checked this way.
    for (const test::Paused& pause : suite.TakePauses()) text += pause.Text();
    return text + suite.Text() + JoinLines(suite.Labels());
  }

  void ProcessBasalt() {
    // The furnace file is smoothed and saved first because the basalt script subtracts it. In
    // "220,350" the first 2 answers a question of its own, and the fit bounds are 20 and 350.
    suite.folder.CopyExamples();
    Run("1<FURNACE.CUR>F\n2Y\n\n3");
    Play("1<BASALT.CUR>S\n62<FURNACE.CUR>220,350\n\n");
  }

  // FileOf writes the curve as both measured and corrected values, and the parameters are numbered
  // from 1 in the order given.
  void Put(const Curve& curve, std::string_view state, const std::vector<float>& parameters = {},
           std::string_view name = "S.CUR") const {
    suite.folder.Write(name, FileOf(curve, state, parameters).Bytes());
  }

  // Parses the bytes on disk anew, so a check on it proves that a change was saved and not just
  // displayed.
  CurveFile Stored(const std::string& name = "S.CUR") const {
    return {name, suite.folder.Read(name)};
  }

  // Line and column count from 1. A report with too few lines throws and fails the test.
  double NumberInReport(std::string_view name, int line, int column) const {
    return LeadingNumber(suite.folder.Lines(name).at(line - 1).substr(column - 1));
  }

  test::Suite suite;
};

TEST_F(Morvin, RawFilesLeadToReportsOfThePlantedComponents) {
  ProcessBasalt();
  // 7 opens the resolution table, 2 stores it as BASALT.CUC and 9 returns to the main menu, where
  // the next file can be opened.
  Play("729");
  Play("1<CRYOSTAT.CLW>f\n2\n3");
  // The cryostat file has to be smoothed before this step, as the furnace was. The fit bounds here
  // are -194 and 0.
  Play("1<SHALE.CLW>s\n62<CRYOSTAT.CLW>1-194,0\n\n72");

  struct Planted {
    std::string report;
    double ferro, para, volume;
  };
  for (const auto& [report, ferro, para, volume] :
       {Planted{"BASALT.CUC", 150, 25, 0.25}, Planted{"SHALE.CUC", 2, 12, 0.4}}) {
    SCOPED_TRACE(suite.folder.Read(report));
    for (const auto& [line, tolerance] : {std::pair{7, 0.15}, std::pair{15, 0.7}}) {
      EXPECT_NEAR(NumberInReport(report, line, 20), ferro, tolerance);
      EXPECT_NEAR(NumberInReport(report, line + 2, 20), para, tolerance);
      // The bulk column is the total times 10 divided by the volume, which this turns back: 6000 *
      // 0.25 / 10 = 150.
      EXPECT_NEAR(NumberInReport(report, line, 30) * volume / 10, ferro, tolerance);
    }
  }

  const CurveFile basalt = Stored("BASALT.CUR");
  EXPECT_NEAR(basalt.CurveOf(Column::FerroTotal)[50].value, 150, 0.5);
  EXPECT_NEAR(basalt.CurveOf(Column::FerroBulk)[50].value, 6000, 20);
  EXPECT_NEAR(basalt.CurveOf(Column::Bulk).front().value, 6993, 20);
  // Norming divides by the largest value, so that reading must be exactly 1.
  EXPECT_EQ(LargestValue(basalt.CurveOf(Column::Normed)), 1);
  // The cooling tail steps back here and there.
  for (const auto [temperature, value] :
       ReadingsWithin(SplitAtTurningPoint(basalt.CurveOf(Column::Corrected)).cooling, {0, 90})) {
    // After heating, 92 percent of the ferro part remains while the para part is unchanged: at 20
    // degrees 138 + 25 = 163.
    EXPECT_NEAR(value, 0.92 * 150 + 25 * 293 / (temperature + 273), 0.5);
  }
}

TEST_F(Morvin, EveryMenuEntryReachesItsResultAndComesBack) {
  struct Case {
    std::string script;
    std::string result;
    std::string way_back;
    std::string_view menu;
  };
  const std::string furnace = "1<FURNACE.CUR>";
  const std::string basalt = "1<BASALT.CUR>";
  // One specimen is chosen and <RETURN> ends the selection, which leads to the plotting options.
  const std::string plot = "3<BASALT.CUR><RETURN>";
  // The first pair is the temperature range and the second the susceptibility range. The
  // normalized plot is asked only for the first.
  const std::string axes = "\n\n0,700\n0,9000\nE\n";
  const std::vector<Case> cases = {
      {"0", "PROGRAM MORVIN (version 6.0)", "", kMainMenu},
      {"1", "Open the File With Specimen Data", "<RETURN>", kMainMenu},
      {"2", "DIRECTORY C:", "<RETURN>", kMainMenu},
      {"2<BASALT.CUR>", "A(40)  =  -7", " ", kMainMenu},
      {"2<FURNACE.CUR>", "-139", " ", kMainMenu},
      {"2<SHALE.CLW>x\nS\n", "-200", " ", kMainMenu},
      {"3", "(max 10 curves in a figure)", "<RETURN>", kMainMenu},

      {furnace + "1", " 1     20.5   -140.0   -140.00", "e", kFurnaceMenu},
      {furnace + "2", "This file contains 6 measurements too much", "n\n\n", kFurnaceMenu},
      {furnace + "2\n", "SE = 0.1", "\n", kFurnaceMenu},
      {furnace, "Free Furnace Data Smoothed:            Yes", "3", kMainMenu},
      {furnace, "STATE OF FREE FURNACE DATA FILE: FURNACE", "0", kMainMenu},

      {basalt + "1112.5\n", " 12.5          .25          .725           2.9", "4E", kSpecimenMenu},
      {basalt + "12.5\n4", "No.    TEMP", "E", kSpecimenMenu},
      {basalt + "131,2\n4E1", " .25          1              2", "4E", kSpecimenMenu},
      {basalt + "21-140\n", "Yes   constant subtracted", "", kSpecimenMenu},
      {basalt + "22", "Empty Furnace: FURNACE.  Confirm", "\n", kSpecimenMenu},
      {basalt + "22<RETURN>", "STATE OF SPECIMEN: BASALT", "", kSpecimenMenu},
      {basalt + "22<CRYOSTAT.CLW>F\n", "CRYOSTAT are not smoothed.", "", kSpecimenMenu},
      {basalt + "23", "whole furnace/cryostat subtracted", "", kSpecimenMenu},
      {basalt + "3", "Susceptibility Norming Completed", "", kSpecimenMenu},
      {basalt + "41", "from specimen room susceptibility", "", kSpecimenMenu},
      {basalt + "43", "from specimen mass+density", "", kSpecimenMenu},
      {basalt + "40", "from specimen volume", "", kSpecimenMenu},
      {basalt + "5300,50\n50,300\n", "Tr =  300.00", "\n", kSpecimenMenu},
      {basalt + "50,0\n", "fitting avoided", "\n", kSpecimenMenu},
      {basalt + "63130,200\n\n", "Yes   temperature interval  30 - 200", "", kSpecimenMenu},
      {basalt + "7", "Susceptibility Resolution into Components", "1", kSpecimenMenu},
      {basalt + "7", "ferro sloped", "2", kSpecimenMenu},
      {basalt + "7", "para error", "3", kSpecimenMenu},
      {basalt + "8<SHALE.CLW>S\n", "STATE OF SPECIMEN: SHALE", "9", kMainMenu},
      {"1<SHALE.CLW>S\n63", "uncorrected data will be used", "\n\n", kSpecimenMenu},
      {"1<SHALE.CLW>S\n7", "Resolution data does not exist", "\n", kSpecimenMenu},

      {plot + "<UNCORRECTED>" + axes, "Ktot", " ", kOptions},
      {plot + "\n" + axes, "Ktot", " ", kOptions},
      {plot + "<NORMALIZED>\n\n0,700\n", "Knor", " ", kOptions},
      {plot + "< BULK>" + axes, "Kbulk", " ", kOptions},
      {plot + "<FERRO TOTAL>" + axes, "Kfert", " ", kOptions},
      {plot + "<FERRO BULK>" + axes, "Kferb", " ", kOptions},
      {plot + "\n^^\n\n0,700\n", "ARE: 7.", "0,200\ne\n ", kOptions},
      {plot + "\n^\n\n0,100\n", "ARE: 157.", "0,200\ne\n ", kOptions},
      {plot + "\n\n^^^^<ANOTHER>", "Select Specimen to be Plotted", "\n<RETURN>", kOptions},
      {plot, "PLOT WHITE CURVES", "<RETURN TO MAIN MENU>", kMainMenu},
  };

  ProcessBasalt();
  std::map<std::string, std::string> processed;
  for (const char* name : {"BASALT.CUR", "FURNACE.CUR", "SHALE.CLW", "CRYOSTAT.CLW"}) {
    // Many entries rewrite the files they work on, so the processed state is kept in memory.
    processed[name] = suite.folder.Read(name);
  }
  for (const auto& [script, result, way_back, menu] : cases) {
    SCOPED_TRACE(script);
    // Every case begins with the same four files, which keeps the results of one script out of the
    // next and lets cases be reordered.
    for (const auto& [name, bytes] : processed) suite.folder.Write(name, bytes);
    Run(script);
    // The result must be looked for before the way back is played, since that replaces the screen.
    EXPECT_THAT(Seen(), HasSubstr(result));
    Play(way_back);
    EXPECT_THAT(suite.Text(), HasSubstr(menu));
  }
  // The last case ends in the main menu, which is where 4 leaves the program.
  Play("4");
  EXPECT_EQ(suite.ExitStatus(), 0);
}

TEST_F(Morvin, WhatCannotBeDoneIsExplainedAndChangesNothing) {
  struct Case {
    std::string bytes;
    std::string script;
    std::string message;
    std::string_view then;
  };
  // These files have the state and parameters of a corrected specimen, so the later menu entries
  // accept them and the tested error comes from the readings or from missing data.
  const auto corrected = [](const Curve& curve) {
    return FileOf(curve, "ONE", {100, 0, 0, 0, 1}).Bytes();
  };
  const std::string usual = corrected(Hyperbola(30));
  // Only the values become zero; the temperatures stay, so the file opens normally and fails at
  // the division.
  const std::string zeros = corrected(Mapped(Hyperbola(30), [](Reading) { return 0; }));
  const std::string uncorrected = FileOf(Hyperbola(4), "NO").Bytes();
  // Room susceptibility and volume are zero, and the mass of 5 has no density beside it, so no
  // method can find a bulk factor.
  const std::string no_volume = FileOf(Hyperbola(30), "ONE", {0, 0, 5, 0, 1, 0, 2}).Bytes();
  for (const auto& [bytes, script, message, then] : std::vector<Case>{
           {"A letter\r\n", "", "neither a curve file nor a raw file", kMainMenu},
           {"TIME\n0,0,0,0,0,NO\n0 20 1\n", "", "Cannot convert C:\\S.CUR", kMainMenu},
           {"TIME\n0,0,0,0,0,NO\n0 20 1 0 1.5\n17 30 1 0 1.5\n34 40 1 0 1.5\n51 50 1 0 1.5\n", "",
            "Line 3 does not hold the four numbers of a point", kMainMenu},
           {Edited(usual, 5, 7, "       ??"), "", "The TSUSC of point 5, \"??\", is not a number",
            kMainMenu},
           {uncorrected, "215\n", "too short", kSpecimenMenu},
           {uncorrected, "4", "Before calculating bulk susceptibility", kSpecimenMenu},
           {uncorrected, "5", "Before separating the ferromagnetic", kSpecimenMenu},
           {corrected(Hyperbola(18)), "5", "need 19 points", kSpecimenMenu},
           {zeros, "3", "division by zero", kSpecimenMenu},
           {zeros, "41", "division by zero", kSpecimenMenu},
           {no_volume, "4", "INSUFFICIENT DATA", kSpecimenMenu},
           {no_volume, "5", "division by zero", kSpecimenMenu},
           {usual, "520,40\n", "at least 4 points", kSpecimenMenu},
           {usual, "21-1234567890123\n", "too wide", kSpecimenMenu},
           {usual, "131,1234567890123\n", "too wide", " 100           0            0    "},
           {usual, "14D0\n", "numbered 1 to 30", "End of Viewing"},
           {usual, "14D31\n", "numbered 1 to 30", "End of Viewing"},
           {usual, "14D1.5\n", "numbered 1 to 30", "End of Viewing"},
       }) {
    SCOPED_TRACE(script);
    suite.folder.Write("S.CUR", bytes);
    Run("1<S.CUR>" + script);
    EXPECT_THAT(suite.Text(), HasSubstr(message));
    // Enter confirms the message. A file that cannot be opened leads back to the main menu, the
    // other errors to the screen they came from.
    EXPECT_THAT(suite.Press(Key::Enter).Text(), HasSubstr(then));
    // The comparison is byte for byte, so even rewriting the file with other formatting would
    // fail.
    EXPECT_EQ(suite.folder.Read("S.CUR"), bytes);
  }
}

TEST_F(Morvin, AFullDiskLeavesTheMeasurementAsItWas) {
  // Three actions that write: converting a raw example, deleting point 2 and subtracting the
  // constant 5.
  for (const auto& [bytes, script] : {std::pair{test::Example("BASALT.CUR"), "S\n"},
                                      std::pair{FileOf(Hyperbola(30), "NO").Bytes(), "14D2\n"},
                                      std::pair{FileOf(Hyperbola(30), "NO").Bytes(), "215\n"}}) {
    suite.folder.Write("S.CUR", bytes);
    // The limit is set after the start and before the script. Thirty points of 79 bytes take 2370
    // bytes, so the write breaks off halfway.
    suite.Start("morvin6").LimitFileSize(1000);
    Play(std::string("1<S.CUR>") + script);
    // Seen includes the pauses, so a "Completed" that was shown only briefly would be caught too.
    EXPECT_THAT(Seen(), testing::AllOf(HasSubstr("Cannot write"), Not(HasSubstr("Completed"))));
    EXPECT_THAT(suite.Press(Key::Enter).Text(), HasSubstr(kMainMenu));
    EXPECT_EQ(suite.folder.Read("S.CUR"), bytes);
  }
}

TEST_F(Morvin, WriteTestSparesAFileOfItsNameAndAsksUntilItPasses) {
  Put(Hyperbola(30), "NO");
  suite.folder.Write("scr.scr", "mine");
  // The existing file is read-only, so a write test that insisted on this name would fail here.
  std::filesystem::permissions(suite.folder.Path() / "scr.scr", std::filesystem::perms::owner_read);
  Run("1<S.CUR>8");
  // The list of names also shows that the write test leaves no file of its own behind.
  EXPECT_THAT(suite.folder.Names(), ElementsAre("S.CUR", "scr.scr"));
  EXPECT_EQ(suite.folder.Read("scr.scr"), "mine");

  // With a limit of 0 every write of content fails. Enter answers the request once, and the same
  // request must be on the screen again.
  suite.LimitFileSize(0).Choose("S.CUR").Press(Key::Enter);
  EXPECT_THAT(suite.Rows(), ElementsAre("", "your disk is probably write-protected",
                                        "unlock it and press ENTER?"));
}

TEST_F(Morvin, RemembersTheLastFileAndItsDirectory) {
  Put(Hyperbola(30), "NO", {}, "DATA/A.CUR");
  Put(Hyperbola(30), "ONE", {0, 0, 0, 0, 1}, "DATA/b.cur");
  // The file is chosen as B.CUR but must be remembered as b.cur, the spelling on disk.
  Run("1<DATA><B.CUR>520,300\n\n");
  // Room susceptibility, volume, mass and density are all zero, so there is no factor for the bulk
  // part.
  EXPECT_THAT(Seen(), HasSubstr("calculation of bulk ferro component supressed"));
  Play("9");
  EXPECT_EQ(suite.folder.Read("filecur.sav"), "C:\\DATA\\\r\nb.cur\r\n");
  // After the restart Enter takes the entry under the bar. Without the remembered name that need
  // not be b, since A.CUR is in the same directory.
  Run("2\n");
  EXPECT_THAT(suite.Labels(), Contains("b"));
}

TEST_F(Morvin, AFurnaceNamedEmptyLeavesTheSpecimenASpecimen) {
  Put(Hyperbola(30), "NO");
  Put(Hyperbola(30), "EMPTY", {0, 0, 0, 0, 2}, "EMPTY.CUR");
  // Subtracting a furnace stores its name as the state of the specimen. Here that name is EMPTY,
  // the word that otherwise marks free furnace data, so the state alone cannot tell the two kinds
  // apart.
  Run("1<S.CUR>22<EMPTY.CUR>9");
  EXPECT_EQ(Stored().State(), "EMPTY");
  // Opening the file again makes the program decide from the stored data which menu to show.
  Play("1\n");
  EXPECT_EQ(suite.Row(2), "STATE OF SPECIMEN: S");
}

TEST_F(Morvin, AuxiliaryDataAreShownAsTheyAreStored) {
  struct Case {
    std::string typed;
    std::string shown;
    CurveParameters parameter;
    float stored;
  };
  Put(Hyperbola(30), "NO");
  Run("1<S.CUR>1");
  // The first digit chooses the entry and the rest is the value: "20.2537" enters 0.2537 as entry
  // 2. The cases build on each other, since each row repeats the values entered before.
  for (const auto& [typed, shown, parameter, stored] : std::vector<Case>{
           {"16993.26\n", " 6993.3        0            0              0",
            CurveParameters::RoomSusceptibility, 6993.3F},
           {"20.2537\n", " 6993.3        .254         0              0", CurveParameters::Volume,
            0.254F},
           {"31.23456,2.71828\n", " 6993.3        .254         1.235          2.718",
            CurveParameters::Density, 2.718F},
       }) {
    Play(typed);
    EXPECT_EQ(suite.Row(8), shown);
    // The rounded value is stored, not the typed one: 6993.26 becomes 6993.3.
    EXPECT_EQ(Stored().Get(parameter), stored);
  }
}

TEST_F(Morvin, AnEmptyCorrectionKeepsTheMeasuredValue) {
  Put(Hyperbola(30), "NO", {100, 5, 2, 3});
  const std::string measured = suite.folder.Read("S.CUR");
  Run("1<S.CUR>1");
  const std::string shown = suite.Row(8);
  // Enter alone keeps each value and is no error, hence no beep.
  Play("1\n2\n3\n");
  EXPECT_EQ(suite.TakeBeeps(), 0);
  // Mass and density are entered as a pair. A comma with nothing after it is refused with one
  // beep, and neither value changes.
  Play("31,\n");
  EXPECT_THAT(suite.Text(), HasSubstr("mass, density expected"));
  Play("\n");
  EXPECT_EQ(suite.TakeBeeps(), 1);
  EXPECT_EQ(suite.Row(8), shown);
  EXPECT_EQ(suite.folder.Read("S.CUR"), measured);
}

TEST_F(Morvin, AFitBoundLeftOutIsAskedForAgain) {
  suite.folder.CopyExamples();
  Run("1<FURNACE.CUR>F\n2Y\n\n3");
  // After the 2 that answers the earlier question, ",350" gives only the upper bound.
  Play("1<BASALT.CUR>S\n62<FURNACE.CUR>2,350\n");
  EXPECT_THAT(suite.Row(1), HasSubstr("value 1 is missing"));
  EXPECT_EQ(suite.TakeBeeps(), 1);
}

TEST_F(Morvin, ViewerPagesAndKeepsItsMarksOnTheSameMeasurements) {
  Curve curve = Sampled(1, 100, 1, [](int) { return 0; });
  // Point 10 stands out, so the steps from 9 to 10 and from 10 to 11 are both outliers, and points
  // 9 and 10 are marked.
  curve[9].value = 5;
  Put(curve, "EMPTY");
  Run("1<S.CUR>2N\n\n1");
  const auto page = [&] {
    const std::vector<std::string> rows = suite.Rows();
    // The second row is the first measurement and the last but one is the last measurement, just
    // above the bottom line.
    return std::pair(LeadingNumber(rows[1]), LeadingNumber(rows[rows.size() - 2]));
  };
  // The keys follow one another, so each expected page depends on the one before. A page has 20 or
  // 21 measurements, and Down at the end moves nothing.
  for (const auto& [key, first, last] : {std::tuple{Key::Down, 2, 21},
                                         {Key::PageDown, 22, 41},
                                         {Key::End, 80, 100},
                                         {Key::Down, 80, 100},
                                         {Key::Home, 1, 21},
                                         {Key::PageUp, 1, 20}}) {
    suite.Press(key);
    EXPECT_EQ(page(), std::pair(1.0 * first, 1.0 * last));
  }

  Play("d3\n");
  std::vector<std::string> marked;
  for (int row = 1; row <= 25; ++row) {
    if (suite.Shown().CellAt({row, 2}).colours == kWhiteOnBlack) marked.push_back(suite.Row(row));
  }
  // Deleting point 3 moves the marked points to numbers 8 and 9, while their temperatures of 9 and
  // 10 degrees stay.
  EXPECT_THAT(marked, ElementsAre(StartsWith(" 8      9.0"), StartsWith(" 9     10.0      5.0")));
  EXPECT_EQ(Stored().PointCount(), 99);
}

TEST_F(Morvin, ResolutionTableIsTheSameOnScreenDiskAndPaper) {
  std::vector<float> parameters = {0, 0.5, 0, 0, 1, 0, 2, 20, 300};
  // Five values for each model: whole rock, ferro, its error, para, its error. With a volume of
  // 0.5 the bulk column is 20 times the total, and the norm divides by the rock: 150 / 200 = 0.75.
  parameters.insert(parameters.end(), {200, 150, 1, 50, 2, 100, 125, 3, -25, 4});
  Put(Hyperbola(30), "ONE", parameters);
  const std::vector<std::string> table = {"Specimen : S",
                                          "Susceptibility Resolution into Components",
                                          "",
                                          "ferro const            Total      Bulk      Norm",
                                          "",
                                          "rock susc             200.00   4000.00     1.000",
                                          "ferro comp            150.00   3000.00     0.750",
                                          "ferro error             1.00     20.00     0.005",
                                          "para comp              50.00   1000.00     0.250",
                                          "para error              2.00     40.00     0.010",
                                          "",
                                          "ferro sloped",
                                          "",
                                          "rock susc             100.00   2000.00     1.000",
                                          "ferro comp            125.00   2500.00     1.250",
                                          "ferro error             3.00     60.00     0.030",
                                          "para comp             -25.00   -500.00    -0.250",
                                          "para error              4.00     80.00     0.040"};
  Run("1<S.CUR>7");
  // The screen has further rows around the table, so only the presence of each line is checked
  // here; the file below must match exactly and in order.
  EXPECT_THAT(suite.Rows(), IsSupersetOf(table));
  // 2 stores the table, 7 opens it again and 1 prints it.
  Play("271");
  EXPECT_EQ(suite.folder.Read("S.CUC"), JoinLines(table));
  const std::vector<std::string> paper = suite.folder.Lines("printer.txt");
  // The extra line on paper is the form feed.
  ASSERT_EQ(paper.size(), table.size() + 1);
  EXPECT_EQ(paper[3], "         ferro const             Total      Bulk      Norm");
  EXPECT_EQ(paper[5], "         rock susc              200.00   4000.00     1.000");
  EXPECT_EQ(paper.back(), "\f");

  // Setting the volume to 0 removes the bulk factor, so the bulk column shows dashes while total
  // and norm remain.
  Play("120\n4E7");
  EXPECT_EQ(suite.Row(6), "rock susc             200.00       ---     1.000");
}

TEST_F(Morvin, PlotPutsTheBranchesAndTheHyperbolaInTheirPlaces) {
  // The window is -95 to 950 degrees by 85 to 220: 400 degrees are in column 303, 150 is in row
  // 248 and 110 in row 390.
  constexpr PixelBox kHeating{302, 248, 304, 248};
  // Both branches are flat at different heights, so a pixel row belongs to one of them alone.
  Put(Joined(Sampled(0, 700, 10, [](int) { return 150; }),
             Sampled(690, 0, -10, [](int) { return 110; })),
      "ONE", {0, 0, 0, 0, 1});
  const auto pixels = [&](Colour colour, PixelBox box) {
    return CountPixels(suite.Shown(), colour, box);
  };
  Run("3<S.CUR><RETURN>\n\n\n0,800\n100,200\nE\n");
  EXPECT_EQ(pixels(Colour::LightRed, kHeating), 3);
  // Half of the hundred pixels are set, because the cooling branch is drawn broken. The heating
  // branch fills all three of its pixels.
  EXPECT_EQ(pixels(Colour::LightCyan, {100, 390, 199, 390}), 50);

  // Space leaves the plot for the options. The same axis limits are typed again, so the boxes of
  // the first plot still apply.
  Play(" \n^^\n");
  suite.Press(Key::Down);
  Play("\n0,800\n100,200\nE\n");
  EXPECT_EQ(pixels(Colour::White, kHeating), 3);
  EXPECT_EQ(pixels(Colour::White, {100, 390, 199, 390}), 0);

  // The flat branch gets an axis of 0 to 200, which puts 150 in row 160.
  Run("1<S.CUR>5100,300\n");
  EXPECT_EQ(pixels(Colour::White, {60, 159, 500, 161}), 124);
  // A flat branch has no part that falls with temperature, so the whole 150 is ferro.
  EXPECT_THAT(suite.Row(9), testing::EndsWith("Kf =  150.00"));
}

TEST_F(Morvin, NormedHeatingBranchAloneReachesOne) {
  Put({{0, 5}, {100, 5}, {200, 5}, {300, 5}, {200, 10}, {100, 10}}, "NO");
  Run("1<S.CUR>39");
  Play("3\n<RETURN><NORMALIZED>^^\n\n0,300\n");
  // Heating stays at 5 while cooling reaches 10. Scaled by the cooling maximum, the heating line
  // would lie at a half and leave this row empty.
  EXPECT_GT(CountPixels(suite.Shown(), Colour::LightRed, {0, 71, 639, 71}), 400);
}

TEST_F(Morvin, ComplexPlotTakesTenCurvesAndTheAxesAsTyped) {
  Put(Hyperbola(30), "NO");
  // The named choice and ten times Enter make eleven selections, of which the last is refused.
  Run("3<S.CUR>\n\n\n\n\n\n\n\n\n\n");
  EXPECT_THAT(suite.Text(), HasSubstr("at most 10 curves"));
  EXPECT_EQ(suite.Press(Key::Enter).Row(1), "Select Specimen ( 10 specimen(s) already selected)");
  Play("<RETURN>");
  // The file is uncorrected, so only that option is offered. The space before CORRECTED keeps the
  // pattern from matching inside UNCORRECTED.
  EXPECT_THAT(suite.Text(), Not(testing::ContainsRegex(" CORRECTED|NORMALIZED|BULK|FERRO")));

  // The readings end at 310 degrees, so this range contains none.
  Play("\n\n\n500,600\n");
  EXPECT_THAT(suite.Text(), HasSubstr("No point"));
  // The reversed range 300,0 and the empty range 5,5 are each refused once before a valid one is
  // accepted. The two refusals differ by a space.
  Play(" \n\n\n300,0\n0,300\n5,5\n1000,25000\n\n12500\ne\n");
  EXPECT_THAT(suite.Rows(),
              IsSupersetOf({"MINIMUM AND MAXIMUM MEASURED TEMPERATURES ARE:  20  310",
                            "wrong input, repeat please", "wrong input, repeat  please"}));
  Play("Ten, alike\n");
  // The susceptibility labels are in thousands: 1000, 12500 and 25000 become 1, 12.5 and 25.
  EXPECT_THAT(suite.Labels(), ElementsAre("  0", "50", "100", "150", "200", "250", "300", "T[°C]",
                                          " 1", " 12.5", " 25", "Ktot", "[E-3]", "Ten, alike"));
}

}  // namespace
}  // namespace korvane::morvin6
