/*
 * Runs the strain modelling program by typed answers and checks its questions, tables, printouts
 * and graphs. Model starts a new run and types the answers up to the point a test needs; once they
 * are complete the result menu is on the screen, and ModelFile and Printout pick its entries 2 and
 * 3. The tests share one Suite per case, so a second Model call restarts the program in the same
 * folder.
 */
#include <gmock/gmock.h>

#include "support/suite.h"
#include "text/strings.h"

namespace korvane::test {
namespace {

using namespace std::chrono_literals;
using testing::Contains;
using testing::DoubleNear;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::IsSupersetOf;

// Holds the Suite that the helpers act on. ModelFile and Printout only work while the result menu
// is showing; called earlier, their digit would answer some other question.
class StrainModelling : public testing::Test {
 protected:
  /// Starts afresh and gives the answers, from the model menu on.
  Suite& Model(std::string_view answers) {
    // Enter passes the title screen, so the first answer goes to the model menu.
    suite.Start("zephran3").Press(Key::Enter);
    for (const std::string& answer : Split(answers, ' ')) suite.Answer(answer);
    return suite;
  }

  // Writes the file anew at each call, so the lines belong to the model that was computed last.
  std::vector<std::string> ModelFile() { return suite.Answer("2").folder.Lines("animodel.amo"); }

  std::vector<std::string> Printout() {
    // Emptied first, so that the lines returned come from this printout alone.
    suite.folder.Write("printer.txt", "");
    return suite.Answer("3").folder.Lines("printer.txt");
  }

  bool IsDrawn(int x, int y) const {
    // Looks around the point as well, which forgives a curve that is rounded to the neighbouring
    // pixel.
    return CountPixels(suite.Shown(), Colour::White, {x - 1, y - 1, x + 1, y + 1}) > 0;
  }

  Suite suite;
};

TEST_F(StrainModelling, LeadsFromTheMainMenuThroughThePassiveModelAndBack) {
  suite.Start().Choose("Auxiliary").Choose("Strain Modelling");
  EXPECT_EQ(suite.Row(2), "*** MODELLING OF AMS to STRAIN RELATIONSHIP ***");
  EXPECT_EQ(suite.Row(22), "Press CR to continue?");
  EXPECT_THAT(
      suite.Answer("", "1", "1", ".1", "1", "0", "1").Rows(),
      ElementsAre(
          "SELECT MODEL", "", "", "[1] PASSIVE MODEL", "[2] DUCTILE MODEL", "[3] LINE/PLANE MODEL",
          "[4] VISCOUS MODEL", "? 1", "", "NUMBER OF STRAIN POINTS IN A CURVE? 1", "",
          "INPUT INTRINSIC SUSCEPTIBILITIES [in SI]", "OF FERROMAGNETIC FRACTION (max 10 VALUES)",
          "", "INTRINSIC SUSCEPTIBILITY ( 0->END)? .1", "INTRINSIC SUSCEPTIBILITY ( 0->END)? 1",
          "INTRINSIC SUSCEPTIBILITY ( 0->END)? 0", "", "STRAIN SHOULD BE REPRESENTED BY:", "",
          "[1] PURE SHEAR UNIAXIAL SHORTENING", "[2] PURE SHEAR UNIAXIAL LENGTHENING", "? 1", "",
          "MAXIMUM STRAIN (IN TERMS OF ln(S1/S3)?"));
  EXPECT_THAT(suite.Answer(".9991").Rows(),
              ElementsAre("", "", "[1] DRAW RESULTS ON SCREEN", "[2] WRITE DATA ON DISKETTE",
                          "[3] PRINT DATA ON LINE PRINTER", "[4] TERMINATE", "?"));

  // Printed with two decimals, where the file below has three: the same point reads 1.00, 0.04,
  // 0.30 here and 0.999, 0.040, 0.298 there.
  EXPECT_THAT(
      Printout(),
      ElementsAre("", "", "   PASSIVE MODEL , PURE SHEAR UNIAXIAL SHORTENING        FILE :ANIMODEL",
                  "", "   lnS   lnP1   lnP2   ", "", "   0.00   0.00   0.00",
                  "   1.00   0.04   0.30", "", "", "   lnS     T1     T2   ", "",
                  "   0.00   0.00   0.00", "   1.00   1.00   1.00", "", "",
                  "   INTRINSIC SUSCEPTIBILITIES :  .1  1 "));
  EXPECT_EQ(suite.Answer("2").folder.Read("animodel.amo"),
            "    lnS   lnP1     T1   lnP2     T2 \r\n"
            "  0.000  0.000  0.000  0.000  0.000\r\n"
            "  0.999  0.040  1.000  0.298  1.000\r\n");
  EXPECT_EQ(Printout().at(4), "   lnS   lnP1   lnP2   ");

  // The farewell is a timed pause, not a question, so it is found among the recorded pauses;
  // afterwards the main program is running again.
  const Paused farewell = suite.Answer("4").TakePauses().at(0);
  EXPECT_EQ(farewell.screen.RowText(8), "PROCEDURE TERMINATED");
  EXPECT_EQ(farewell.duration, 3s);
  EXPECT_EQ(suite.Program(), "korvane3");
}

TEST_F(StrainModelling, DrawsEachCurveByItselfFirstLnPAndThenT) {
  // Passive model, 2 points, susceptibilities .1 and 1 with 0 to end the list, shortening, maximum
  // 1; the last 1 asks for the graph.
  Model("1 2 .1 1 0 1 1 1");  // ln P reaches 0.04 and 0.298 at the pixel column 542
  EXPECT_EQ(suite.Row(2),
            "ln P     PASSIVE MODEL , PURE SHEAR UNIAXIAL SHORTENING    FILE: ANIMODEL");
  EXPECT_THAT(suite.Labels(), ElementsAre("0", " 0", ".5", " .2", "1", " .4"));
  EXPECT_EQ(Trim(suite.Row(24)), "ln S");
  // The strain axis runs from -0.12 to 1.2 across the screen, which puts its ticks 58, 300 and 542
  // pixels across; each number stands centred under its tick.
  const std::vector<double> centres = LetteringCentresOf(suite.Shown());
  // Numbers of the two axes alternate in the labels, so the strain axis has the even places 0, 2
  // and 4.
  for (const auto& [label, tick] : {std::pair(0, 58), {2, 300}, {4, 542}}) {
    EXPECT_NEAR(centres.at(label), tick, 1) << label;
  }
  // With 0 in row 310 and the limit 0.4 in row 52, ln P of 0.04 lies at 310 - 258 * 0.04 / 0.4 =
  // 284, and 0.298 at about 117.
  EXPECT_TRUE(IsDrawn(542, 284) && IsDrawn(542, 117));
  // Halfway from the origin (58, 310) to the second curve's first point, near (300, 212).
  EXPECT_TRUE(IsDrawn(179, 261)) << "the second curve rises from the origin";
  // Halfway from the first curve's end (542, 284) to that same point (300, 212), where a stroke
  // joining the curves would pass.
  EXPECT_FALSE(IsDrawn(421, 248)) << "and is not joined to the end of the first";

  // Any further view needs a key: the first space brings T, the second returns to the result menu.
  suite.Type(" ");
  EXPECT_THAT(suite.Labels(), ElementsAre("0", "-1", ".5", " 0", "1", " 1"));
  EXPECT_THAT(RowsWithColour(suite.Shown(), Colour::White, 62), ElementsAre(52, 181, 310));
  EXPECT_THAT(LetteringMiddlesOf(suite.Shown()),
              ElementsAre(DoubleNear(329.5, 1), DoubleNear(310, 1), DoubleNear(329.5, 1),
                          DoubleNear(181, 1), DoubleNear(329.5, 1), DoubleNear(52, 1)))
      << "each number of T stands level with its tick, and those of the strain in the row of its "
         "name";
  // T is 1 on both curves, so they cover each other in one level line from the first point, column
  // 300, to the last, column 542. A stroke rising from the origin would add pixels; the box leaves
  // out the axes.
  EXPECT_EQ(CountPixels(suite.Shown(), Colour::White, {70, 30, 639, 300}), 542 - 300 + 1);
  EXPECT_TRUE(IsDrawn(300, 52) && IsDrawn(542, 52));
  EXPECT_EQ(suite.Type(" ").Shown().Mode(), ScreenMode::Text);
  EXPECT_EQ(suite.Row(6), "[4] TERMINATE");
}

TEST_F(StrainModelling, DuctileCurvesKeepTheirOwnStrainsAndLengths) {
  // Ductile model, 1 point, viscosity ratios 1 and .5, lengthening, maximum .6. Each ratio yields
  // strains of its own, so each curve brings its own strain column.
  Model("2 1 1 .5 0 2 .6");
  // The second curve has one point fewer. The file fills its missing cells with zeros, whereas the
  // printout leaves them blank.
  EXPECT_THAT(ModelFile(),
              ElementsAre("  lnS1   lnS2   lnS3   lnS4 ", "  0.000  0.000  0.000  0.000",
                          "  0.150  0.044  0.243  0.087", "  0.525  0.146  0.000  0.000"));
  EXPECT_THAT(Printout(),
              ElementsAre("", "", HasSubstr("DUCTILE MODEL , PURE SHEAR UNIAXIAL LENGTHENING"), "",
                          "   lnS   lnP1    lnS   lnP2 ", "", "   0.00   0.00   0.00   0.00",
                          "   0.15   0.04   0.24   0.09", "   0.53   0.15", "", "",
                          "   lnS     T1    lnS     T2 ", "", "   0.00   0.00   0.00   0.00",
                          "   0.15  -1.00   0.24  -1.00", "   0.53  -1.00", "", "",
                          "   INTRINSIC SUSCEPTIBILITY : 1 ",
                          "   GRAIN TO MATRIX VISCOSITY RATIOS : 1  .5 "));

  // Six ratios, of which only the last is .5. The sixth curve starts a new block in the printout,
  // with its own strain column at the left.
  Model("2 1 1 1 1 1 1 .5 0 1 .3");
  EXPECT_THAT(JoinLines(Printout()),
              HasSubstr("\n   lnS   lnP6 \r\n\r\n   0.00   0.00\r\n   0.24   0.09\r\n"));
}

// The numbers come from a separate calculation of the models in angles, grain by grain.
TEST_F(StrainModelling, RotatesGrainsOfEveryKindInBothStrains) {
  struct Case {
    std::string_view answers;  // model, points, anisotropy, shape, strain, values, maximum
    std::string_view last_row;
    // Empty where the end of the printout is not checked, since EndsWith accepts any text then.
    std::string_view end_of_printout;
  };
  // Anisotropy 1 asks for a/c ratios and then a susceptibility, as in 3 0 5 2: ratio 3, end of
  // list, susceptibility 5, maximum 2. With anisotropy 2, model 3 asks for P values and no
  // susceptibility, so its rows are one answer shorter, while model 4 asks for ratios and then a
  // single P.
  const Case cases[] = {
      {"3 1 1 1 1 3 0 5 2", "  2.000  0.420  0.511",
       "   MAGNETIC GRAINS :GRAINS WITH SHAPE ANISOTROPY\r\n"
       "   MAGNETIC GRAIN SHAPES :GRAINS WITH OBLATE ANISOTROPY\r\n"
       "   INTRINSIC SUSCEPTIBILITY : 5 \r\n   a/c GRAIN RATIOS : 3 \r\n\r\n"},
      {"3 1 1 1 2 3 0 5 2", "  2.000  0.386  0.459"},
      {"3 1 1 2 2 3 0 5 2", "  2.000  0.466 -0.276"},
      {"3 1 2 2 1 .3333333 0 2", "  2.000  0.757 -0.262"},
      {"3 1 2 2 2 3 0 150", "150.000  1.098 -0.997",
       "PROLATE ANISOTROPY\r\n   grain P VALUES : 3 \r\n"},
      {"4 1 1 1 1 3 0 5 2", "  2.000  0.245  0.156"},
      {"4 1 1 2 1 3 0 5 2", "  2.000  0.309 -0.019"},
      {"4 1 1 2 2 3 0 5 2", "  2.000  0.393 -0.215"},
      {"4 1 2 1 2 3 0 1.5 150", "150.000  0.239  0.468",
       "OBLATE ANISOTROPY\r\n   grain P VALUE : 1.5 \r\n   a/c GRAIN RATIOS : 3 \r\n\r\n"},
  };
  for (const auto& [answers, last_row, end_of_printout] : cases) {
    SCOPED_TRACE(answers);
    Model(answers);
    // Row 0 is the heading and row 1 the undeformed rock, so row 2 is the single strain point.
    EXPECT_EQ(ModelFile().at(2), last_row);
    EXPECT_THAT(JoinLines(Printout()), EndsWith(end_of_printout));
  }
  // The last case is simple shear, whose strain is gamma.
  EXPECT_EQ(ModelFile().at(0), "  gamma   lnP1     T1 ");
  EXPECT_THAT(Printout(), IsSupersetOf({" gamma   lnP1   ", " gamma     T1   "}));
  EXPECT_EQ(Trim(suite.Answer("1").Row(24)), "gamma");
  EXPECT_THAT(suite.Labels(), Contains("150"));
}

TEST_F(StrainModelling, ShowsTheGrainsForASecondAtEveryPoint) {
  const std::vector<Paused> nets = Model("3 2 2 2 1 2 3 0 8").TakePauses();
  // One net for the undeformed rock and two for each of the two curves: 1 and 2 belong to the
  // first, 3 and 4 to the second. An assertion, because the lines below index into the list.
  ASSERT_EQ(nets.size(), 1 + 2 * 2);
  const auto dots = [&](int net, PixelBox box) {
    return CountPixels(nets[net].screen, Colour::White, box);
  };
  constexpr PixelBox kEast{400, 120, 500, 170};
  EXPECT_GT(dots(0, kEast), 20);
  EXPECT_EQ(dots(2, kEast), 0) << "lines gather in the north and the south";
  EXPECT_EQ(dots(3, kEast), dots(1, kEast)) << "every curve starts from the undeformed rock";
  EXPECT_EQ(nets[2].duration, 1s);
}

TEST_F(StrainModelling, SaysWhyItRefusesAnAnswerAndAsksAgain) {
  struct Case {
    std::string_view answers;
    std::string_view message;
    std::string_view question;
  };
  // The last answer in each row is the one refused; those before it only lead to its question. In
  // the last row an empty list of susceptibilities and a maximum of 1 reach the result menu, which
  // refuses -3e38.
  const Case cases[] = {
      {"0", "wrong input, repeat, please\nSELECT MODEL", "?"},
      {"3 5 2.1", "wrong input, repeat, please\nDATA ON", "MAGNETOCRYSTALLINE ANISOTROPY?"},
      {"1 0", "from 1 to 10000", "IN A CURVE?"},
      {"1 5 -1", "above -1", "( 0->END)?"},
      {"1 10 1 0 1 .001", "too small for this number of points", "ln(S1/S3)?"},
      {"2 1 -2", "viscosity ratio must be positive", "(0->END)?"},
      {"2 1 2 0 1 0", "strain must be positive", "ln(S1/S3)?"},
      {"2 1 1e9 0 1 1e9", "too many points", "ln(S1/S3)?"},
      {"4 5 1 1 1 1", "a/c ratio must be positive, and not 1", "a/c RATIO (0->END)?"},
      {"4 5 1 1 1 2 0 0", "and not 0", "INTRINSIC SUSCEPTIBILITY ?"},
      {"4 5 2 1 1 2 0 1", "P must be positive, and not 1", "MAGNETOCRYSTALLINE P?"},
      {"1 1 0 1 1 -3e38", "wrong input, repeat, please\n\n[1] DRAW", "?"},
  };
  for (const auto& [answers, message, question] : cases) {
    SCOPED_TRACE(answers);
    EXPECT_THAT(Model(answers).Text(), HasSubstr(message));
    // The question stands at the bottom again, waiting for a new answer.
    EXPECT_THAT(suite.Rows().back(), EndsWith(question));
    EXPECT_EQ(suite.TakeBeeps(), 1);
  }
}

TEST_F(StrainModelling, TablesHoldAnyNumberOfCurvesAndPoints) {
  // Eleven susceptibilities, one more than the question names, and 200 points; the file adds a
  // heading and the undeformed row.
  Model("1 200 1 2 3 4 5 6 7 8 9 10 11 0 1 20");
  EXPECT_EQ(ModelFile().size(), 2 + 200);
  EXPECT_THAT(ModelFile().at(0), EndsWith(" lnP11    T11 "));

  Model("3 1 2 1 1 2 2 2 2 2 2 2 2 2 2 -1 1");  // the eleventh answer only ends this list
  EXPECT_THAT(ModelFile().at(0), EndsWith(" lnP10    T10 "));

  // The 0 ends the list at once, so there are no curves. Drawing still goes through both graphs,
  // one space each, and the file keeps only the strain heading and the zero row.
  Model("1 5 0 1 1 1").Type("  ");
  EXPECT_THAT(ModelFile(), ElementsAre("    lnS ", "  0.000"));
}

TEST_F(StrainModelling, ReportsAResultThatIsNotFiniteAndAFileThatCannotBeWritten) {
  EXPECT_THAT(Model("3 2 1 1 1 2 0 1e-30 1").Text(), HasSubstr("no finite result"));
  EXPECT_EQ(suite.Type(" ").Program(), "korvane3");

  // The limit must be set before answer 2 starts the writing. No partial file may stay behind
  // after the failure.
  EXPECT_THAT(Model("1 5 1 0 1 1").LimitFileSize(10).Answer("2").Text(), HasSubstr("animodel.amo"));
  EXPECT_FALSE(suite.folder.Has("animodel.amo"));
}

}  // namespace
}  // namespace korvane::test
