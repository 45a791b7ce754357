/*
 * Runs tambro3 on specimens of one site and checks the regression it makes of each tensor
 * component on the mean susceptibility, whose slopes form the ferromagnetic tensor. Most inputs
 * come from Mixture, which places specimens exactly on such lines, so the expected slopes, errors
 * and correlations are known beforehand. Operation 1 shows the report on the screen, from where
 * Insert leads through six plots, and operation 2 sends it to the printer file. The remaining
 * tests cover defective records, factors without a value, numbers too large to draw and files that
 * allow no regression.
 */
#include <gmock/gmock.h>

#include <cmath>

#include "anisotropy/factor_selection.h"
#include "platform/terminal/layout.h"
#include "support/specimens.h"
#include "support/suite.h"
#include "text/strings.h"

namespace korvane::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

/// The measured tensor is 10 times diag(1.3, 1, 0.7) plus a ferromagnetic part with the principal
/// values 1.2 (north-east), 1 (south-east) and 0.8 (down), as much of it as gives this mean.
AmsSpecimenRecord Mixture(std::string_view name, float mean) {
  // Both parts keep the mean as asked: diag(13, 10, 7) has the mean 10 and ferro the mean 1. For a
  // mean of 50, 40 times ferro is added, giving 57, 54 and 39 on the diagonal and 4 in component
  // 12. The mean must not be 0, since the tensor is divided by its absolute value; a negative mean
  // shows in the signs of the components.
  const Matrix3 ferro = TensorMatrixVector(Vector<6>{1.1, 1.1, 0.8, 0.1, 0, 0});
  const Matrix3 measured = Matrix3::Diagonal({13, 10, 7}) + ferro * (mean - 10);
  return {std::string(name), mean, std::abs(mean), ComponentsOf(measured / std::abs(mean))};
}

class LowFieldSeparation : public testing::Test {
 protected:
  LowFieldSeparation() { suite.folder.CopyExamples(); }

  void StartWith(const std::vector<AmsSpecimenRecord>& specimens, int operation = 1) {
    suite.folder.Write("site.ran", AmsBytes(specimens));
    suite.StartOn("tambro3", "site.ran", operation);
  }

  Suite suite;
};

// GRANITE.TXT has the planted tensor: P = 1.2 and T = -0.3, K1 at 140/25 and K3 at 320/65.
TEST_F(LowFieldSeparation, FindsTheFabricPlantedInTheExampleAndPlotsItsSixComponents) {
  suite.Start().Choose("Auxiliary").Choose("Henry").Answer("S").Choose("GRANITE.RAN");
  // The raw string starts with a line break, so one is put before the screen text to match it.
  EXPECT_EQ("\n" + suite.Text(), R"(
 GRANITE            LOW-FIELD SEPARATION OF FERROMAGNETIC COMPONENT
 n = 12
                              NORMED TENSOR COMPONENTS
                          11      22      33      12      23      13
 TOTAL                1.0271  1.0062  0.9667 -0.0243  0.0373 -0.0421
 FERRO                1.0321  1.0165  0.9515 -0.0446  0.0454 -0.0540
 FERRO STD. ERRORS    0.0001  0.0001  0.0000  0.0001  0.0001  0.0001

                              CORRELATION COEFFICIENTS
                      1.0000  1.0000  1.0000 -1.0000  1.0000 -1.0000

               NORM. FACT.   MEAN SUSC.      NORMED PRINCIPAL SUSC.
 TOTAL             1231.4        1231.4     1.0726   0.9910   0.9364
 FERRO                                      1.1025   0.9790   0.9186
                    ANISOTROPY FACTORS
                           L       F       P      P'       T       U
 TOTAL                 1.082   1.058   1.145   1.146  -0.165  -0.198
 FERRO                 1.126   1.066   1.200   1.204  -0.302  -0.343
                PRINCIPAL DIRECTIONS              NORMED TENSOR
 TOTAL    D        144     51    311        1.0271   1.0062   0.9667
 SYSTEM   I         28      5     61       -0.0243   0.0373  -0.0421
 FERRO    D        140     50    320        1.0321   1.0165   0.9515
 SYSTEM   I         25      0     65       -0.0446   0.0454  -0.0540
Ins - Show Correlations, ESC (Return to Main Menu)
)");
  EXPECT_EQ(suite.Shown().CellAt({25, 80}).colours, kBlackOnGrey);

  // The keys x and Enter must leave the report standing; Insert then opens the first plot. A space
  // moves on to the next one, and after the sixth it ends the program.
  suite.Type("x\n").Press(Key::Insert);
  for (const char* name : {" K11", " K22", " K33", " K12", " K23", " K13"}) {
    EXPECT_EQ(suite.Shown().Mode(), ScreenMode::Graphics640x350);
    EXPECT_EQ(suite.Row(2), name);
    suite.Type(" ");
  }
  EXPECT_EQ(suite.Program(), "korvane3");
}

TEST_F(LowFieldSeparation, PrintsTheReportWithAMarginAndEmptyLines) {
  suite.StartOn("tambro3", "GRANITE.RAN", 2);
  // Splitting and joining turns the line breaks of the raw string into the CR LF of the printer.
  // The blank after "n = 12" is spelled as a string of its own so that it stays visible, and a
  // form feed ends the page.
  EXPECT_EQ("\r\n" + suite.folder.Read("printer.txt"), JoinLines(SplitLines(R"(
    GRANITE              LOW-FIELD SEPARATION OF FERROMAGNETIC COMPONENT
    n = 12)"
                                                                            " "
                                                                            R"(
                                  NORMED TENSOR COMPONENTS

                              11      22      33      12      23      13

    TOTAL                 1.0271  1.0062  0.9667 -0.0243  0.0373 -0.0421

    FERRO                 1.0321  1.0165  0.9515 -0.0446  0.0454 -0.0540

    FERRO STD. ERRORS     0.0001  0.0001  0.0000  0.0001  0.0001  0.0001


                                  CORRELATION COEFFICIENTS

                          1.0000  1.0000  1.0000 -1.0000  1.0000 -1.0000


              NORM. FACT.    MEAN SUSC.          NORMED PRINCIPAL SUSC.

    TOTAL         1231.4        1231.4          1.0726   0.9910   0.9364

    FERRO                                       1.1025   0.9790   0.9186


                                  ANISOTROPY FACTORS

                               L       F       P      P'       T       U

    TOTAL                  1.082   1.058   1.145   1.146  -0.165  -0.198

    FERRO                  1.126   1.066   1.200   1.204  -0.302  -0.343


                    PRINCIPAL DIRECTIONS              NORMED TENSOR

    TOTAL    D         144     51    311        1.0271   1.0062   0.9667
    SYSTEM   I          28      5     61       -0.0243   0.0373  -0.0421

    FERRO    D         140     50    320        1.0321   1.0165   0.9515
    SYSTEM   I          25      0     65       -0.0446   0.0454  -0.0540

)"
                                                                            "\f")));
  EXPECT_EQ(suite.Row(3), "Transfering Data to Printer, press ENTER when Printing is Finished?");
  EXPECT_EQ(suite.Press(Key::Enter).Program(), "korvane3");
}

TEST_F(LowFieldSeparation, KeepsDiamagneticSpecimensOnTheLineAndDefectiveOnesOffIt) {
  AmsSpecimenRecord defective = Mixture("BAD", 900);
  defective.tensor[0] = 0;
  AmsSpecimenRecord without_characteristic = Mixture("C", 400);
  // C has no characteristic but still counts, so its mean has to come from the tensor and the
  // norming factor. Taken as 0, it would lie off the line and the standard errors would not
  // vanish.
  without_characteristic.characteristic = 0;
  StartWith({Mixture("A", -15), defective, Mixture("B", 50), without_characteristic});

  const std::vector<Paused> pauses = suite.TakePauses();
  ASSERT_EQ(pauses.size(), 1);
  EXPECT_THAT(pauses[0].Text(), HasSubstr("BAD          - Defected Record (processing denied)"));
  EXPECT_THAT(suite.Row(1), StartsWith(" SITE "));
  EXPECT_EQ(suite.Row(2), " n = 3");
  EXPECT_EQ(suite.Row(6), " FERRO                1.1000  1.1000  0.8000  0.1000  0.0000  0.0000");
  EXPECT_EQ(suite.Row(7), " FERRO STD. ERRORS    0.0000  0.0000  0.0000  0.0000  0.0000  0.0000");
  // Components 23 and 13 are 0 in all three specimens; without any spread a correlation is
  // undefined and shows as a dash.
  EXPECT_EQ(suite.Row(10), "                      1.0000  1.0000  1.0000  1.0000       -       -");
  EXPECT_EQ(suite.Press(Key::Escape).Program(), "korvane3");
}

TEST_F(LowFieldSeparation, AShortSelectionOfLeftAlignedNamesHeadsItsColumnsAndFitsTheScreen) {
  FactorSelection selection;
  selection.slots[0] = {4, "P"};
  selection.slots[1] = {9, "lineatio"};
  suite.folder.Write("PAFA.SAV", EncodeFactorSelection(selection));
  const std::vector specimens = {Mixture("A", 20), Mixture("B", 50), Mixture("C", 400)};

  StartWith(specimens);
  EXPECT_EQ(suite.Row(16), "                          P       li      0       0       0       0");
  // The principal values 1.2, 1 and 0.8 give 1.2 / 0.8 = 1.500 and 1.2 / 1 = 1.200. The four slots
  // left empty are headed 0 and hold 1E+09, shortened here to fit the column.
  EXPECT_EQ(suite.Row(18), " FERRO                 1.500   1.200  %1E+09  %1E+09  %1E+09  %1E+09");
  StartWith(specimens, 2);
  // The printer gets the same number in full, although it then touches the value before it.
  EXPECT_THAT(suite.folder.Read("printer.txt"), HasSubstr("   1.500   1.200%1000000000.000\r\n"));
}

TEST_F(LowFieldSeparation, AFactorOfMixedSignsIsADash) {
  const Vector3 mixed = {2.75, 1.09, -0.84};
  std::vector specimens = {Specimen("A", mixed), Specimen("B", mixed), Specimen("C", mixed)};
  // Three equal means would allow no regression, so one specimen gets a different norming factor.
  specimens[0].norming_factor = 50;
  StartWith(specimens);
  // U needs differences alone: (2 * 1.09 - 2.75 + 0.84) / (2.75 + 0.84) = 0.27 / 3.59 = 0.075. The
  // other factors have no value once a principal susceptibility is negative.
  EXPECT_EQ(suite.Row(18), " FERRO                     -       -       -       -       -   0.075");
}

TEST_F(LowFieldSeparation, PlotsEachSpecimenBetweenWholeNumbers) {
  StartWith({Mixture("A", -3.5), Mixture("B", -2.5), Mixture("C", -1.2)});
  // K11 of a Mixture is 13 + 1.1 * (mean - 10), that is 2 + 1.1 * mean.
  suite.Press(Key::Insert);  // K11 is -1.85, -0.75 and 0.68
  EXPECT_EQ(Trim(suite.Row(24)), "Km");
  // The labels alternate between x and y. The x means from -3.5 to -1.2 widen to -4 and -1, K11
  // widens to -2 and 1, and the middle ticks lie halfway, at -2.5 and -.5.
  EXPECT_THAT(suite.Labels(), ElementsAre("-4", "-2", "-2.5", "-.5", "-1", " 1"));

  // The window runs from -4.36 to -0.4 and from -2.45 to 1.6, so that the ticks of the y axis lie
  // 310, 181 and 52 pixels down, and the number of each stands level with it; those of the x axis
  // lie 58, 300 and 542 pixels across, and each number stands centred under its tick, in the face
  // of the y numbers.
  const Screen& shown = suite.Shown();
  // Column 62 lies just right of the y axis at 58, so it crosses the ticks; the lowest one
  // coincides with the x axis.
  EXPECT_THAT(RowsWithColour(shown, Colour::White, 62), ElementsAre(52, 181, 310));
  const std::vector<double> middles = LetteringMiddlesOf(shown);
  const std::vector<double> centres = LetteringCentresOf(shown);
  for (const auto& [label, tick] : {std::pair(1, 310), {3, 181}, {5, 52}}) {
    EXPECT_NEAR(middles.at(label), tick, 1) << label;
  }
  for (const auto& [label, tick] : {std::pair(0, 58), {2, 300}, {4, 542}}) {
    EXPECT_NEAR(centres.at(label), tick, 1) << label;
    EXPECT_NEAR(middles.at(label), middles.at(0), 0.5) << "in one row";
  }
  for (const Label& label : shown.Labels()) {
    const PixelBox& first = shown.Labels().front().box;
    EXPECT_EQ(label.box.bottom - label.box.top, first.bottom - first.top) << "one face";
  }
  // A terminal of 24 rows shows those pixels in its rows 4, 13 and 22, beside the ticks, and the x
  // numbers in the row below the axis, where each covers the column of its tick.
  const TerminalGrid terminal = LayOut(shown, {24, 80});
  const std::vector<std::string> rows = RowsOf(terminal);
  // With 640 by 350 pixels on 80 by 24 cells, pixel row 181 falls into row 13, as 181 * 24 / 350 =
  // 12.4. Column 9 covers pixels 64 to 71, where the ticks end.
  for (const auto& [row, number] : {std::pair{4, "1 "}, {13, "-.5 "}, {22, "-2 "}}) {
    EXPECT_THAT(rows.at(row - 1), StartsWith(number));
    EXPECT_TRUE(IsDrawing(terminal.At({row, 9}))) << row;
  }
  EXPECT_EQ(rows.at(22),
            "      -4                            -2.5                           -1        Km");

  const auto white = [&](int x, int y) { return shown.PixelAt({x, y}) == Colour::White; };
  // The marks are hollow: white three pixels to either side of the centre but not in it. A, for
  // instance, lies 0.86 / 3.96 of the width across, at pixel 139.
  for (const Pixel centre : {Pixel{139, 297}, Pixel{300, 203}, Pixel{510, 79}}) {
    EXPECT_TRUE(white(centre.x - 3, centre.y) && white(centre.x + 3, centre.y)) << centre.x;
    EXPECT_FALSE(white(centre.x, centre.y));
  }
  EXPECT_TRUE(white(58, 0) && white(639, 310)) << "the ends of the axes";
  EXPECT_TRUE(white(542, 305) && white(66, 52)) << "their last ticks";
}

TEST_F(LowFieldSeparation, SurvivesThePlotOfNumbersTooLargeForAScale) {
  std::vector specimens = {Mixture("A", 1e37), Mixture("B", 2e37), Mixture("C", 4e37)};
  // K11 becomes 1e38 in all three specimens, huge but without spread, and K22 comes to 3e75 or
  // more, far beyond a float. What counts is that all six plots are still reached.
  for (AmsSpecimenRecord& specimen : specimens) {
    specimen.tensor[0] = 1e38F / specimen.norming_factor;
    specimen.tensor[1] = 3e38F;
  }
  StartWith(specimens);
  EXPECT_EQ(suite.Press(Key::Insert).Type("     ").Row(2), " K13");
}

TEST_F(LowFieldSeparation, SaysWhyAFileHasNoRegression) {
  StartWith({Mixture("A", 20), Mixture("B", 50)});
  EXPECT_THAT(suite.Text(), HasSubstr("site.ran: At least three usable specimens are needed"));
  // 20.1 has no exact binary form, so rounding in the sums must not be mistaken for a spread of
  // the means.
  StartWith({Mixture("A", 20.1F), Mixture("B", 20.1F), Mixture("C", 20.1F)});
  EXPECT_THAT(suite.Text(), HasSubstr("site.ran: All specimens have the same mean value"));
  EXPECT_EQ(suite.Type(" ").Program(), "korvane3");

  StartWith({});
  EXPECT_THAT(suite.TakePauses().at(0).Text(), HasSubstr("File is empty,\nprocessing denied"));
  EXPECT_EQ(suite.Program(), "korvane3");
}

}  // namespace
}  // namespace korvane::test
