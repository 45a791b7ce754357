/*
 * Takes telvo3 from its options screen to the plot and the report, for three statistical methods
 * and up to five coordinate systems. A run reads the records, may ask for the codes of the fabric
 * systems, and shows the options; Insert draws the selection, Enter then writes the report
 * SITE.AS1, AS2 or AS3 according to the method, and End goes back to the options. The tests
 * compare the table beside the net with that report, and follow what outlasts a run: the
 * remembered options in anitelvo.sav and the scratch files of the last selection.
 */
#include <gmock/gmock.h>

#include <limits>
#include <sstream>

#include "platform/bytes.h"
#include "site.h"

namespace korvane::telvo3 {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

class FlowTest : public SiteTest {
 protected:
  /// The rows of the screen from column 60 on; nothing may be written further left.
  std::vector<std::string> Panel() const {
    // The net occupies the first 59 columns, so text found there would overwrite it; those columns
    // are checked before they are cut off, and the 21 that remain are returned.
    std::vector<std::string> rows = suite.Rows();
    for (std::string& row : rows) {
      EXPECT_EQ(Trim(row.substr(0, 59)), "");
      row.erase(0, 59);
    }
    return rows;
  }
};

Vector3 NumbersOf(const std::string& report_line) {
  Vector3 numbers{};
  std::istringstream(report_line.substr(20)) >> numbers[0] >> numbers[1] >> numbers[2];
  return numbers;
}

TEST_F(FlowTest, EachMethodReportsInEachSystemFromTheMainMenu) {
  struct System {
    std::string name;
    Direction k1;
    Direction k3;
  };
  const std::vector<System> systems = {{"GEO", {90, 50}, {270, 40}},
                                       {"PA1", {90, 20}, {270, 70}},
                                       {"TE1", {180, 20}, {0, 70}},
                                       {"PA2", {90, 70}, {270, 20}},
                                       {"TE2", {270, 70}, {90, 20}}};
  suite.folder.Write("SITE.RAN", test::AmsBytes(Site(6, {90, 50}, {270, 40}, kBeddingAndCleavage)));
  suite.Start();
  int method = 0;
  for (const std::string_view entry : {"Dravost", "Ellwood & Whitney", "Constable & Tauxe"}) {
    ++method;
    int line = 0;
    for (const auto& [name, k1, k3] : systems) {
      SCOPED_TRACE(std::string(entry) + " in " + name);
      // The first code defines PA1 and TE1, the second PA2 and TE2; the small b shows that case
      // does not matter.
      suite.Choose(entry).Choose("SITE.RAN").Answer("b0", "CX");
      SetOption(++line, "Y").Press(Key::Insert, Key::Enter);
      // Tectonic systems have L on the net where the others have N.
      EXPECT_THAT(suite.Labels(), ElementsAre(name[0] == 'T' ? "L" : "N", "SITE", name));
      EXPECT_EQ(suite.Type(" ").Program(), "korvane3");

      const auto report = suite.folder.Lines("SITE.AS" + std::to_string(method));
      EXPECT_EQ(report.at(1), "Coordinate System     " + name);
      // Lines are counted from 0. The second method reports no eigenvalues, so its directions
      // stand two lines higher than those of the others.
      const Vector3 d = NumbersOf(report.at(method == 2 ? 6 : 8));
      const Vector3 i = NumbersOf(report.at(method == 2 ? 7 : 9));
      EXPECT_LT(test::AngleBetweenAxes({d[0], i[0]}, k1), 0.1);
      EXPECT_LT(test::AngleBetweenAxes({d[2], i[2]}, k3), 0.1);
    }
  }
}

// For six specimens T is 1.701, so a semi-angle has the tangent 1.0758 * departure / gap.
TEST_F(FlowTest, DravostTableAndReportHoldTheWorkedExample) {
  // The trend 135.2644 makes the axes perpendicular: sin 45 * sin 30 = 0.3536 cancels cos 45 * cos
  // 30 * cos 125.2644 = -0.3536.
  StartOn(Site(6, {10, 45}, {135.2644, 30})).Press(Key::Insert, Key::Enter);
  // Each pair of axes shares an angle. K1 and K2 have 12.1, from a ratio of 0.2, as atan(1.0758 *
  // 0.2) = 12.1; K2 and K3 have 6.1, from 0.1, and K1 and K3 have 3.1, from 0.05. An axis
  // therefore lists two of the three, the larger one first.
  EXPECT_THAT(Panel(),
              ElementsAre("         N = 6", "    K1     K2     K3", "  1.100  1.000  0.900", "",
                          " Mean Directions", "   10.0  244.7  135.3", "   45.0   30.0   30.0", "",
                          " Confidence Angles", "   12.1   12.1    6.1", "    3.1    6.1    3.1",
                          "", "     L      F      P", "  1.100  1.111  1.222",
                          "     P'     T      U", "  1.222  0.050  0.000"));
  EXPECT_EQ(suite.folder.Read("SITE.AS1"),
            "File Name             SITE\r\n"
            "Coordinate System     GEO\r\n"
            "Number of Specimens   6 \r\n"
            "Statistics Used       Dravost\r\n\r\n"
            "                        K1     K2     K3 \r\n"
            "Eigen Values          1.100  1.000  0.900\r\n\r\n"
            "Mean Directions D      10.0  244.7  135.3\r\n"
            "Mean Directions I      45.0   30.0   30.0\r\n\r\n"
            "Confidence Angles      12.1   12.1    6.1\r\n"
            "Confidence Angles       3.1    6.1    3.1\r\n\r\n\r\n"
            "L , F , P             1.100  1.111  1.222\r\n"
            "P', T , U             1.222  0.050  0.000");
}

// A departure turns two axes by half of atan(2 * departure / gap).
TEST_F(FlowTest, EllwoodWhitneyTableAndReportHoldTheWorkedExample) {
  StartOn(Site(6, {10, 45}, {135.2644, 30}), 2).Press(Key::Insert, Key::Enter);
  // The same ratios 0.2, 0.1 and 0.05 turn axes by 10.9, 5.7 and 2.9 degrees. K2 takes part in the
  // two larger turns and K3 in the two smaller ones, hence the largest angle for Ci2 and the
  // smallest for Ci3.
  EXPECT_THAT(Panel(),
              ElementsAre("         N = 6", "", " Mean Directions", "    K1     K2     K3",
                          "   10.0  244.7  135.3", "   45.0   30.0   30.0", "", " Scatter Angles",
                          "   Ci1    Ci2    Ci3", "    9.2   10.0    5.2"));
  EXPECT_EQ(suite.folder.Read("SITE.AS2"),
            "File Name             SITE\r\n"
            "Coordinate System     GEO\r\n"
            "Number of Specimens   6 \r\n"
            "Statistics Used       Ellwood & Whitney\r\n\r\n"
            "                        K1     K2     K3 \r\n"
            "Mean            D      10.0  244.7  135.3\r\n"
            "                I      45.0   30.0   30.0\r\n\r\n"
            "Scatter Angles          9.2   10.0    5.2\r\n");
}

// A trend of 0 must be printed as a direction and not be taken for a missing result.
TEST_F(FlowTest, AMeanK1DueNorthIsAResultLikeAnyOther) {
  StartOn(Site(6, {0, 0}, {0, 90})).Press(Key::Insert, Key::Enter);
  EXPECT_THAT(suite.folder.Read("SITE.AS1"), HasSubstr("Mean Directions D       0.0   90.0"));
}

// A hundred is the most the bootstrap accepts; 101 specimens are refused in a later test. The
// second run has to give the same bytes, so the resampling may not depend on anything that changes
// between runs.
TEST_F(FlowTest, BootstrapTakesAHundredSpecimensAndRepeatsItself) {
  StartOn(Site(100), 3).Press(Key::Insert);
  EXPECT_EQ(suite.Row(1), "");
  suite.Press(Key::Enter);
  EXPECT_EQ(Panel().at(16), "     L      F      P");
  const std::string report = suite.folder.Read("SITE.AS3");
  EXPECT_THAT(report, HasSubstr("Statistics Used       Boot Strap"));
  StartOn(Site(100), 3).Press(Key::Insert, Key::Enter);
  EXPECT_EQ(suite.folder.Read("SITE.AS3"), report);
}

TEST_F(FlowTest, NumbersTooWideForTheTableStayBesideTheNet) {
  StartOn(Records(5, test::Specimen("ROUND", {3e38, 3e38, 3e38}))).Press(Key::Insert, Key::Enter);
  // Three numbers of seven columns fill the 21 columns beside the net exactly, so one more
  // character in any of them would not fit.
  EXPECT_EQ(Panel().at(2), "% 3E+38% 3E+38% 3E+38");
  EXPECT_THAT(Panel(), testing::Contains("%1000000000.000").Times(3));
}

TEST_F(FlowTest, AFactorOfMixedSignsIsADash) {
  StartOn(Records(5, test::Specimen("MIXED", {2.75, 1.09, -0.84}))).Press(Key::Insert, Key::Enter);
  // P' and T rest on logarithms of the principal values, which a negative one does not have, while
  // U needs differences alone: 0.27 / 3.59 = 0.075.
  EXPECT_EQ(Panel().at(15), "      -      -  0.075");
  EXPECT_THAT(suite.folder.Read("SITE.AS1"), testing::EndsWith("      -      -  0.075"));
}

TEST_F(FlowTest, ADeniedSelectionShowsNothingOfTheOneBefore) {
  Records records = Site(101);
  for (int n = 0; n < 5; ++n) records[n].fabric = kBeddingAndCleavage;
  records[4].fabric[1].trend = records[4].fabric[1].plunge = 0;
  struct Case {
    int system_line;
    std::string first_row;
    std::string second_row;
  };
  for (const auto& [line, first, second] : {Case{1, "File is too big", "bootstrapping denied"},
                                            {4, "  File is too small,", "  statistics denied"}}) {
    StartOn(records, 3).Answer("B0", "CX");
    SetOption(2, "Y").Press(Key::Insert);
    // Light green is the colour of the confidence ellipses. They are drawn first so that the
    // refused selection has something to clear away.
    EXPECT_GT(test::CountPixels(suite.Shown(), Colour::LightGreen), 0);
    suite.Press(Key::End);
    SetOption(line, "Y").Press(Key::Insert);
    EXPECT_THAT(Panel(), ElementsAre(first, second, "", "", "", "", "  Ins - walk through",
                                     "        specimens", "  CR - black & white",
                                     "  End - new select", "  ESC - return"));
    EXPECT_EQ(test::CountPixels(suite.Shown(), Colour::LightGreen), 0);
    // Enter still switches to the plain picture after a refusal, but there is no result and so no
    // report.
    EXPECT_THAT(suite.Press(Key::Enter).Rows(), IsEmpty());
    EXPECT_FALSE(suite.folder.Has("SITE.AS3"));
  }
}

TEST_F(FlowTest, DefectiveSpecimensAreAnnouncedAndAnEmptyFileIsDenied) {
  Records records = Site(7);
  records[1].norming_factor = 0;
  records[3].tensor[4] = std::numeric_limits<float>::quiet_NaN();
  StartOn(records).Press(Key::Insert, Key::Enter);
  const std::vector<test::Paused> pauses = suite.TakePauses();
  ASSERT_EQ(pauses.size(), 2);
  // Both defective specimens are named in one pause of two seconds, not in one pause each.
  EXPECT_EQ(pauses[1].duration, std::chrono::seconds(2));
  EXPECT_THAT(test::RowsOf(pauses[1].screen),
              ElementsAre("S2           - Defected Record (disabled from processing)",
                          "S4           - Defected Record (disabled from processing)"));
  EXPECT_THAT(suite.Row(1), HasSubstr("N = 5"));

  // A single specimen is already too few and is answered like an empty file.
  EXPECT_EQ(StartOn(Site(1)).Program(), "korvane3");
  EXPECT_THAT(test::RowsOf(suite.TakePauses().at(0).screen),
              ElementsAre("", "File is empty,", "no processing possible"));
}

TEST_F(FlowTest, CodesAndFabricLettersMakeTheOptions) {
  StartOn(Site(6, {90, 50}, {270, 40}, kBeddingAndCleavage));
  EXPECT_THAT(suite.Rows(),
              ElementsAre(" File: SITE", "", testing::StartsWith("Code  Foliation"),
                          " B    Bedding                 6         X    Stretching lineation     6",
                          " C    Cleavage                6", "",
                          " CODE for PALEO1 and TECTO1 (ENTER -> no calculation)?"));
  // The code typed as cx is shown in capitals. The empty second answer leaves the lines of its two
  // systems blank, so the options below keep their places.
  EXPECT_THAT(suite.Answer("cx", "").Rows(),
              ElementsAre("", HasSubstr("PLOTTING OPTIONS"), "",
                          "      -> Geographic Coordinate System                   Y",
                          "         Palaeogeographic Coordinate System CX          N",
                          "         Tectonic Coordinate System CX                  N", "", "",
                          "         Ellipses of Confidence                         Y",
                          "         K1 Maximum Susceptibility Direction            Y",
                          "         K2 Intermediate Susceptibility Direction       Y",
                          "         K3 Minimum Susceptibility Direction            Y",
                          "         B Bedding - pole                               Y",
                          "         B Bedding - circle                             N",
                          "         C Cleavage - pole                              Y",
                          "         C Cleavage - circle                            N",
                          "         X Stretching lineation                         Y"));
}

// SS marks a tensor that is still in specimen coordinates; it offers no schistosity.
TEST_F(FlowTest, SpecimensThatAreNotTurnedAreCountedUnderTheSystemName) {
  Records records = Site(6);
  // No question about codes comes up here, since the remaining records have no fabric either; the
  // options follow at once.
  for (int i = 0; i < 4; ++i) records[i].fabric[0] = {kSpecimenSystem};
  StartOn(records);
  EXPECT_THAT(suite.Rows(),
              ElementsAre("", HasSubstr("PLOTTING OPTIONS"), "",
                          "      -> Geographic Coordinate System                   Y", "", "", "",
                          "", "         Ellipses of Confidence                         Y",
                          "         K1 Maximum Susceptibility Direction            Y",
                          "         K2 Intermediate Susceptibility Direction       Y",
                          "         K3 Minimum Susceptibility Direction            Y"));
  EXPECT_THAT(suite.Press(Key::Insert).Labels(),
              ElementsAre("N", "SITE", "GEO", "4 not turned (SS)"));
  suite.Press(Key::Enter);
  EXPECT_THAT(suite.folder.Lines("SITE.AS1"),
              testing::IsSupersetOf(
                  {"Coordinate System     GEO", "                      4 not turned (SS)"}));
}

TEST_F(FlowTest, OptionsNeedASystemAndAreRememberedEvenAfterEsc) {
  // N switches off the geographic system, the one selected at the start. With no system left,
  // Insert beeps and stays on the options.
  StartOn(Site(6)).Type("N").Press(Key::Insert);
  EXPECT_EQ(suite.TakeBeeps(), 1);
  SetOption(3, "Y").Press(Key::Insert);  // the empty line of a code that was not given
  EXPECT_EQ(suite.TakeBeeps(), 1);
  EXPECT_EQ(SetOption(6, "N").Press(Key::Escape).Program(), "korvane3");
  // The four lines are the ellipses and K1 to K3. The choice of system is not among them, so the
  // next run starts with the geographic one again.
  EXPECT_EQ(suite.folder.Read("anitelvo.sav"), "N\r\nY\r\nY\r\nY\r\n");
  EXPECT_FALSE(suite.folder.Has("scratch.ran"));

  // With the ellipses remembered as off no statistics are needed, so four specimens are enough for
  // a plot; Enter then has no report to write.
  EXPECT_THAT(StartOn(Site(4)).Press(Key::Insert).Text(), Not(HasSubstr("too small")));
  StartOn(Site(6)).Press(Key::Insert);
  EXPECT_EQ(test::CountPixels(suite.Shown(), Colour::LightGreen), 0);
  EXPECT_THAT(suite.Press(Key::Enter).Rows(), IsEmpty());
  EXPECT_FALSE(suite.folder.Has("SITE.AS1"));
}

TEST_F(FlowTest, OptionsOnLinesEndedByACrAloneAreReadAndRememberedWithCrLf) {
  suite.folder.Write("anitelvo.sav", "N\rY\rN\rY\r");
  EXPECT_EQ(StartOn(Site(6)).Press(Key::Escape).Program(), "korvane3");
  EXPECT_EQ(suite.folder.Read("anitelvo.sav"), "N\r\nY\r\nN\r\nY\r\n");
}

TEST_F(FlowTest, FailuresNameTheirFileAndLeadBackToTheMainMenu) {
  EXPECT_THAT(StartOn(Site(6), 4).Text(), HasSubstr("anifile.sav"));
  // Two of the four remembered options are missing, so the file is reported and not filled up with
  // defaults.
  suite.folder.Write("anitelvo.sav", "Y\r\nY\r\n");
  EXPECT_THAT(StartOn(Site(6)).Text(), HasSubstr("anitelvo.sav"));
  EXPECT_EQ(suite.Type(" ").Program(), "korvane3");
}

TEST_F(FlowTest, ScratchFilesHoldTheLastSelection) {
  Records records = Site(3, {90, 50}, {270, 40}, kBeddingAndCleavage);
  records[0].fabric = {};
  // Undoing the bedding lowers the plunge of K1 by 30 degrees, as from 50 to 20 in the table of
  // systems above. K1 at 90/30 thus ends level, pointing east, and K3 upright, which gives 1, 1.1
  // and 0.9 on the diagonal.
  records[1].tensor = test::Specimen("", {1.1, 1, 0.9}, {90, 30}, {270, 60}).tensor;
  // The first selection covers all three specimens. The second leaves out S1, which has no
  // bedding, and the scratch files must show that smaller set.
  StartOn(records).Answer("B0", "").Press(Key::Insert, Key::End);
  SetOption(2, "Y").Press(Key::Insert);

  const StandardAmsFile copy = DecodeAmsFile(suite.folder.Read("scratch1.ran"));
  ASSERT_EQ(copy.specimens.size(), 2);
  EXPECT_THAT(copy.specimens[0].tensor,
              testing::Pointwise(testing::FloatNear(1e-6), TensorComponents{1, 1.1, 0.9}));
  // Records are 17 bytes long: 13 characters of name and flag and a float of 4 bytes. The first
  // one consists of zeros, and the specimens follow it.
  std::string marks(17, '\0');
  for (const std::string_view name_and_flag : {"S2          0", "S3          0"}) {
    AppendBytes(marks += name_and_flag, 15.0F);
  }
  EXPECT_EQ(suite.folder.Read("scratch.ran"), marks);
}

TEST_F(FlowTest, ScratchFilesNeverReplaceData) {
  const std::string data = test::AmsBytes(Site(7));
  for (const std::string name : {"scratch.ran", "scratch1.ran", "SCRATCH.RAN", "SCRATCH1.RAN"}) {
    for (const std::string& chosen : {name, std::string("SITE.RAN")}) {
      // A new folder for each pair keeps the files of one round from affecting the next. Both
      // spellings are tried because the same name in capitals must be spared as well.
      test::Suite fresh;
      fresh.folder.Write("PAFA.SAV", test::Example("PAFA.SAV"));
      fresh.folder.Write("SITE.RAN", test::AmsBytes(Site(7, {0, 0}, {0, 90})));
      fresh.folder.Write(name, data);
      // Two selections are drawn, so a scratch file would be written twice if the program did not
      // hold back. N = 7 shows that the analysis goes on without it.
      fresh.StartOn("telvo3", chosen, 1).Press(Key::Insert, Key::End, Key::Insert, Key::Enter);
      EXPECT_THAT(fresh.Row(1), HasSubstr("N = 7")) << name << " beside " << chosen;
      EXPECT_EQ(fresh.folder.Read(name), data) << name << " beside " << chosen;
    }
  }

  // Once it is the chosen file, even the program's own copy is data.
  StartOn(Site(7, {90, 50}, {270, 40}, kBeddingAndCleavage)).Answer("").Press(Key::Insert);
  const std::string copy = suite.folder.Read("scratch1.ran");
  // The selection is in another system than the one the copy was made in, so writing the scratch
  // file again would change its bytes.
  suite.StartOn("telvo3", "scratch1.ran", 1).Answer("B0", "");
  SetOption(2, "Y").Press(Key::Insert);
  EXPECT_EQ(suite.folder.Read("scratch1.ran"), copy);
}

TEST_F(FlowTest, TheLargestFileIsAnalysedWhole) {
  StartOn(Site(kMostAmsSpecimens)).Press(Key::Insert, Key::Enter);
  EXPECT_THAT(suite.Row(1), HasSubstr("N = 32765"));
#ifndef __SANITIZE_ADDRESS__
  // The limit is 64 MiB. Under the address sanitizer the check is left out, because its own
  // bookkeeping adds to the memory used.
  EXPECT_LT(suite.PeakMemory(), 64 << 20);
#endif
}

}  // namespace
}  // namespace korvane::telvo3
