/*
 * Runs krimbel3 on a file of one or two specimens and checks the menus, the diagram it draws and
 * the way back to korvane3. Keys go in through the suite, and the effects are read from its
 * screen, beeps, pauses and scratch file. The path is a question for fabric codes if the file has
 * any, the choice of an element, the smoothing factor, a timed pause on the scanned diagram, and
 * the question about plotting directions. For a single axis the expected density is exp(s z^2),
 * with s the smoothing factor and z the cosine of the angle to the axis.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>

#include "platform/terminal/layout.h"
#include "support/specimens.h"
#include "support/suite.h"
#include "text/strings.h"

namespace korvane::test {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsSupersetOf;

// The foliation pole of the specimen points straight down, 0/90, which puts the densest point at
// the centre of the diagram. With the default fabric there are no codes to ask for, so the menu of
// elements comes up at once.
Suite& Start(Suite& suite, std::array<FabricSet, 2> fabric = {}) {
  suite.folder.Write("SITE.RAN", AmsBytes({Specimen("A", {1.1, 1, 0.9}, {0, 0}, {0, 90}, fabric)}));
  return suite.StartOn("krimbel3", "SITE.RAN");
}

std::vector<std::string> TrimmedRows(const Screen& screen) {
  std::vector<std::string> rows = RowsOf(screen);
  for (std::string& row : rows) row = Trim(row);
  return rows;
}

TEST(ContourDiagram, BandsTheDensityOfAVerticalAxis) {
  Suite suite;
  EXPECT_EQ(Start(suite).Rows().size(), 6) << "three elements and no question for codes";
  // The prompt says "(1 to 70)": what lies outside is refused, though exp(85) would fit.
  suite.Type("03").Answer("0", "-2", "89", "1e30", "0.5", "71", "85", "70.01");
  // One beep for each refused factor accounts for all eight, so the 0 typed ahead of the 3 in the
  // menu passes in silence.
  EXPECT_EQ(suite.TakeBeeps(), 8);
  EXPECT_EQ(suite.Row(6), Blanks(59) + " 1 to 70 expected");

  const Paused scanned = suite.Answer("2").TakePauses().at(0);
  EXPECT_EQ(scanned.duration, 3s);
  // The mean of exp(2 z^2) over z from 0 to 1 is 2.3645, and the maximum is e^2.
  EXPECT_THAT(TrimmedRows(scanned.screen),
              ElementsAre("", "SITE.RAN", "MFP in GEO", "N = 1", "Smoothing f. = 2",
                          HasSubstr("Wpm = 2.36"), HasSubstr("Wmax= 7.38"), "Wmin= 1"));
  // A disc of radius 200 has an area of about 125664 pixels, so this is the whole diagram while no
  // band is coloured yet. The scratch file gets one line for each white pixel, and the first is
  // exp(0) = 1, the density at the rim.
  EXPECT_EQ(CountPixels(scanned.screen, Colour::White), 125626);
  const std::vector<std::string> lines = suite.folder.Lines("scratch.aaa");
  ASSERT_EQ(lines.size(), 125626);
  EXPECT_EQ(lines.front(), " 1 ");

  EXPECT_THAT(TrimmedRows(suite.Shown()),
              ElementsAre("", "SITE.RAN", "MFP in GEO", "N = 1", "Smoothing 2", "", "",
                          "plot directions", "(Y/N)?"));
  const std::array<int, 10> colours = {15, 14, 10, 2, 11, 12, 5, 6, 4, 8};
  for (int band = 0; band < 10; ++band) {
    // Inverts the density in the middle of a band, then projects it with equal area, r = 200
    // sqrt(1 - z), along a diagonal, where each coordinate changes by r / sqrt(2). Band 0 has the
    // density 1 + 0.05 * 6.389 = 1.319, so z is 0.372, the step is 112 and the pixel is (332,
    // 108).
    const double down = std::sqrt(std::log(1 + (band + 0.5) / 10 * (std::exp(2) - 1)) / 2);
    const auto step = static_cast<int>(std::lround(200 * std::sqrt((1 - down) / 2)));
    EXPECT_EQ(suite.Shown().PixelAt({220 + step, 220 - step}), static_cast<Colour>(colours[band]));
  }
  // A terminal shows the paper of the diagram, 55 columns wide, down to its bottom row.
  for (const int rows : {24, 30}) {
    const TerminalGrid terminal = LayOut(suite.Shown(), {rows, 80});
    EXPECT_TRUE(std::ranges::all_of(terminal.Row(rows).first(55),
                                    [](const Cell& cell) {
                                      return cell.character == U' ' &&
                                             cell.colours.background == Colour::White;
                                    }))
        << "no bar under the diagram at " << rows << " rows";
  }
  EXPECT_EQ(suite.Answer("yes").Shown().PixelAt({222, 222}), Colour::DarkGrey);
  EXPECT_EQ(suite.Press(Key::Enter).Program(), "korvane3");
}

TEST(ContourDiagram, OverlaysAnUpwardPoleAsItsOpposite) {
  Suite suite;
  Start(suite, {{{{'B', ' '}, 45, 120}}}).Answer("").Choose("Mesoscopic Foliation Pole        B");
  // A plane that dips 120 towards 45 has its pole at 225/-30, whose opposite is 45/30. There r is
  // 200 sqrt(1 - sin 30) = 141, or 100 along each coordinate from the centre (220, 220). That
  // gives (320, 120), the middle of this box of 9 by 9 pixels.
  const PixelBox around{316, 116, 324, 124};  // 45/30
  // All 81 pixels must be dark grey before the mark is plotted, so the black ones counted next can
  // only come from the mark.
  EXPECT_EQ(CountPixels(suite.Answer("20").Shown(), Colour::DarkGrey, around), 81);
  EXPECT_GT(CountPixels(suite.Answer("y").Shown(), Colour::Black, around), 12);
}

// SS marks a tensor that is still in specimen coordinates; it offers no schistosity.
TEST(ContourDiagram, CountsTheSpecimensThatAreNotTurnedOverTheHeading) {
  Suite suite;
  suite.folder.Write(
      "SITE.RAN",
      AmsBytes({Specimen("A", {1.1, 1, 0.9}, {0, 0}, {0, 90}, {FabricSet{kSpecimenSystem}}),
                Specimen("B", {1.1, 1, 0.9}, {0, 0}, {0, 90}, {{{{'B', '0'}, 10, 20}}})}));
  suite.StartOn("krimbel3", "SITE.RAN");
  // The marker SS is not listed among the codes, and B0 appears as a foliation without a
  // lineation.
  EXPECT_THAT(suite.Rows(),
              ElementsAre("", " Foliations   Lineations", "", " B", "",
                          "Code for the First Mesoscopic Foliation and Lineation", "?"));
  EXPECT_THAT(TrimmedRows(suite.Answer("").Shown()),
              ElementsAre("Select Fabric Element to be Contoured", "", "", HasSubstr("in GEO"),
                          HasSubstr("in GEO"), HasSubstr("in GEO"),
                          "[4]  Mesoscopic Foliation Pole        B"));
  EXPECT_THAT(TrimmedRows(suite.Choose("Magnetic Lineation").Shown()),
              ElementsAre("1 not turned (SS)", "SITE.RAN", "ML in GEO", "N = 2", "Smoothing Factor",
                          "(1 to 70)?"));
  suite.Answer("2");
  EXPECT_EQ(suite.Row(1), Blanks(59) + "1 not turned (SS)");
  EXPECT_EQ(suite.Answer("n").Press(Key::Enter).Program(), "korvane3");

  // The marker holds no foliation, so no such specimen has a pole.
  suite.StartOn("krimbel3", "SITE.RAN").Answer("").Choose("Mesoscopic Foliation Pole");
  EXPECT_THAT(TrimmedRows(suite.Shown()), IsSupersetOf({"", "Mes Fol B", "N = 1"}));
}

TEST(ContourDiagram, OffersTheSystemsOfTheTypedCodes) {
  Suite suite;
  Start(suite, {{{{'B', 'L'}, 10, 20, 30, 10}, {{'C', '0'}, 10, 20}}}).Answer("bl");
  EXPECT_THAT(suite.Rows(),
              ElementsAre("", " Foliations   Lineations", "", " B            L", " C", "",
                          "Code for the First Mesoscopic Foliation and Lineation", "? bl",
                          "Code for the Second Mesoscopic Foliation and Lineation", "?"));
  // XY is accepted although no specimen carries it, and the menu offers its systems as well. The
  // lack comes to light when such an element is chosen: a pause names it and the program ends.
  EXPECT_THAT(
      TrimmedRows(suite.Answer("xy").Shown()),
      IsSupersetOf({"Select Fabric Element to be Contoured", "[2]  Intermediate Suscep     in GEO",
                    "[4]  Magnetic Lineation      in PA   BL",
                    "[E]  Magnetic Foliation Pole in TE   XY"}));
  EXPECT_EQ(suite.Type("E").Program(), "korvane3");
  EXPECT_THAT(suite.TakePauses().at(0).Text(), HasSubstr("No specimen has MFP in TE XY"));
}

}  // namespace
}  // namespace korvane::test
