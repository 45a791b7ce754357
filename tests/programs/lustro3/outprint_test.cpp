/*
 * Checks the concise outprint of lustro3, a table with five lines for each specimen on the screen
 * and a similar one for the printer. The last argument of StartOn selects the way out: 1 is the
 * screen, 2 the printer and 3 the export. On the screen the arrows move a window of three
 * specimens until Escape returns to korvane3; on paper the whole file is sent at once and the
 * program then waits for Enter. Both share the heading, the columns and the note about specimens
 * that are not turned.
 */
#include <gmock/gmock.h>

#include "support/fold_site.h"
#include "support/specimens.h"
#include "text/strings.h"

namespace korvane::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

TEST(Outprint, ScrollsThreeSpecimensAtATime) {
  FoldSite suite;
  suite.Start().Choose("Concise Outprint").Choose("FOLD.RAN");
  EXPECT_THAT(suite.TakePauses().at(0).Text(), StartsWith("BROKEN       - Defected Record"));
  // Declinations of K1, K2 and K3 stand above their inclinations, in whole degrees. The first code
  // shares the lines of the geographic axes, and a second one gets two lines of its own. These
  // stay blank for EAST LIMB, so that the next specimen always begins five lines further down.
  const std::vector<std::string> first_page = Page(R"(
 FOLD                                            AMS - concise outprint

 Spec. Name        L         F       P        P'        T         U
   Km [SI]          GEOGRAPHIC           PALEO              TECTO

 HINGE         1.044     1.080   1.127     1.129    0.285     0.258
  250.0E-06       20  286  139      31  283  133      331  223   73  BL
                  12   21   66      16   49   37       16   49   37
                                   209  112  304      274  177    9  CS
                                     6   52   38        6   52   38
 EAST LIMB     1.094     1.045   1.143     1.146   -0.338    -0.368
  1.235E-03      103    4  218     284   22  147       14  112  237  B0
                  15   28   57      24   19   59       24   19   59


 WEST LIMB     1.086     1.042   1.132     1.134   -0.331    -0.358
  87.60E-06      229  320   78      42  148  267        -    -    -  BL
                  11    6   78      33   24   47        -    -    -
                                    74  185  342      129  240   37  CS
                                     7   71   17        7   71   17
↑, ↓,  ESC (Return to Main Menu)
)");
  EXPECT_EQ(suite.Rows(), first_page);
  // The last cell of the bottom row shows that the bar with the keys is coloured over the full
  // width, which the text of the rows cannot tell.
  EXPECT_EQ(suite.Shown().CellAt({25, 80}).colours, kBlackOnGrey);
  EXPECT_EQ(suite.Press(Key::Up).Rows(), first_page);
  EXPECT_EQ(suite.TakeBeeps(), 1);

  // Five specimens in a window of three leave two steps down. The third press finds nothing more
  // to show, so it beeps and the page keeps WEST LIMB at its top.
  suite.Press(Key::Down, Key::Down, Key::Down);
  EXPECT_EQ(suite.TakeBeeps(), 1);
  EXPECT_EQ(suite.Rows(), Page(R"(
 FOLD                                            AMS - concise outprint

 Spec. Name        L         F       P        P'        T         U
   Km [SI]          GEOGRAPHIC           PALEO              TECTO

 WEST LIMB     1.086     1.042   1.132     1.134   -0.331    -0.358
  87.60E-06      229  320   78      42  148  267        -    -    -  BL
                  11    6   78      33   24   47        -    -    -
                                    74  185  342      129  240   37  CS
                                     7   71   17        7   71   17
 QUARTZITE     1.026     1.019   1.046     1.046   -0.136     0.147
 -12.50E-06      186   29  287
                  43   44   12


 MARBLE            -         -       -         -        -     0.075
  3.000E-06      192  101  312       -    -    -        -    -    -  BL
                   7   12   76       -    -    -        -    -    -


↑, ↓,  ESC (Return to Main Menu)
)"));
  EXPECT_EQ(suite.Press(Key::Escape).Program(), "korvane3");
}

TEST(Outprint, IsPrinted) {
  FoldSite suite;
  suite.StartOn("lustro3", "FOLD.RAN", 2);
  EXPECT_THAT(suite.Rows(), ElementsAre("", "", "transmit data to the printer",
                                        "after printing is terminated press CR?"));
  // The paper has a margin of three more columns, and specimens are not padded to one height as on
  // the screen. With its closing blank lines a specimen takes six lines with two codes, four with
  // one and five with none.
  EXPECT_EQ(suite.folder.Lines("printer.txt"), Page(R"(
    FOLD                                            AMS - concise  outprint

    Spec. Name        L         F       P        P'        T         U
       Km [SI]         GEOGRAPHIC             PALEO              TECTO

    HINGE         1.044     1.080   1.127     1.129    0.285     0.258
     250.0E-06       20  286  139      31  283  133      331  223   73  BL
                     12   21   66      16   49   37       16   49   37
                                      209  112  304      274  177    9  CS
                                        6   52   38        6   52   38

    EAST LIMB     1.094     1.045   1.143     1.146   -0.338    -0.368
     1.235E-03      103    4  218     284   22  147       14  112  237  B0
                     15   28   57      24   19   59       24   19   59

    WEST LIMB     1.086     1.042   1.132     1.134   -0.331    -0.358
     87.60E-06      229  320   78      42  148  267        -    -    -  BL
                     11    6   78      33   24   47        -    -    -
                                       74  185  342      129  240   37  CS
                                        7   71   17        7   71   17

    QUARTZITE     1.026     1.019   1.046     1.046   -0.136     0.147
    -12.50E-06      186   29  287
                     43   44   12


    MARBLE            -         -       -         -        -     0.075
     3.000E-06      192  101  312       -    -    -        -    -    -  BL
                      7   12   76       -    -    -        -    -    -

)"
                                                    "\f"));
  EXPECT_EQ(suite.Press(Key::Enter).Program(), "korvane3");
}

// SS marks a tensor that is still in specimen coordinates, so GEOGRAPHIC is not quite that.
TEST(Outprint, CountsTheSpecimensThatAreNotTurnedUnderTheNameOfTheSystem) {
  FoldSite suite;
  suite.folder.Write("S.RAN", AmsBytes(PartlyTurnedSpecimens()));
  // The 20 blanks put the note below GEOGRAPHIC, in the line that is otherwise empty between the
  // heading and the first specimen.
  const std::string note = Blanks(20) + "2 not turned (SS)";
  EXPECT_EQ(suite.StartOn("lustro3", "S.RAN", 1).Row(4),
            "   Km [SI]          GEOGRAPHIC           PALEO              TECTO");
  EXPECT_EQ(suite.Row(5), note);
  // The marker stands in the column of the codes, but it brings no axes for PALEO or TECTO.
  EXPECT_EQ(suite.Row(7),
            "  100.0E-06        0   90  180       -    -    -        -    -    -  SS");
  // at(4) counts from zero, so this is the same fifth line as on the screen, moved by the margin
  // of the paper.
  EXPECT_EQ(
      suite.Press(Key::Escape).StartOn("lustro3", "S.RAN", 2).folder.Lines("printer.txt").at(4),
      Blanks(3) + note);
  // The export asks for no codes, since the marker holds no fabric.
  const std::string offer = suite.Type("\n").StartOn("lustro3", "S.RAN", 3).Text();
  // Sixteen brackets are the parameters offered without codes. They show that the list came up at
  // once, with no question before it.
  EXPECT_EQ(std::ranges::count(offer, '['), 16);
}

TEST(Outprint, TurnsAnOverturnedPlaneThroughItsWholeDip) {
  FoldSite suite;
  suite.folder.Write("S.RAN", AmsBytes({OverturnedSpecimen()}));
  // Characters 33 to 37 hold the declination of K1 under PALEO. The row below has the three
  // inclinations from the same place on, five characters each.
  EXPECT_EQ(suite.StartOn("lustro3", "S.RAN", 1).Row(7).substr(33, 5), "   40");
  EXPECT_EQ(suite.Row(8).substr(33, 15), "   20    0   70");
}

TEST(Outprint, FeedsThePaperOnceAfterEachTenAndAfterTheLast) {
  // Ten specimens fill a page exactly and must not cause a second, empty one; the eleventh starts
  // a new page with a feed of its own.
  for (const auto& [count, pages] : {std::pair{10, 1}, {11, 2}}) {
    FoldSite suite;
    suite.folder.Write("S.RAN", AmsBytes(std::vector(count, Specimen("S", {1.1, 1, 0.9}))));
    const std::vector<std::string> lines =
        suite.StartOn("lustro3", "S.RAN", 2).folder.Lines("printer.txt");
    EXPECT_EQ(std::ranges::count(lines, "\f"), pages);
    // The heading takes five lines and each of these specimens without codes five more, so the
    // first feed is at index 55 in both cases.
    EXPECT_EQ(lines.at(5 + 10 * 5), "\f");
  }
}

TEST(Outprint, AFileWithoutUsableSpecimensGivesTheTitleOrIsDenied) {
  FoldSite suite;
  suite.folder.Write("S.RAN", AmsBytes({}));
  EXPECT_EQ(suite.StartOn("lustro3", "S.RAN", 1).Program(), "korvane3");
  EXPECT_THAT(suite.TakePauses().at(0).Text(), HasSubstr("File is empty,\nprocessing denied"));

  // This file does hold a record, so it is not refused as empty, but the record gives no specimen
  // to show. The arrows must cope with an empty list, and the bar follows directly on the heading
  // in row 6.
  suite.folder.Write("S.RAN", AmsBytes({{.name = "ZERO"}}));
  suite.StartOn("lustro3", "S.RAN", 1).Press(Key::Down, Key::Up);
  EXPECT_EQ(suite.Row(6), "↑, ↓,  ESC (Return to Main Menu)");
}

}  // namespace
}  // namespace korvane::test
