#include <gmock/gmock.h>

#include <cmath>

#include "platform/terminal/layout.h"
#include "platform/terminal/rows.h"
#include "support/specimens.h"
#include "support/suite.h"
#include "text/strings.h"

namespace korvane::test {
namespace {

using enum Key;
using namespace std::chrono_literals;
using testing::Contains;
using testing::DoubleNear;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsSupersetOf;
using testing::Not;

constexpr int kFilled = 81;  // the pixels of a filled square
constexpr int kBlank = 4;    // pixels, in the face of the labels

// The frame lies on the same pixels whatever the axes. Across a window of 1.32 extents that begins
// 0.12 before the minimum, it reaches from the minimum to 1.176 extents beyond it; up a window of
// 1.35 extents from 0.15 below the minimum, to 1.05 above it, or from -1 to 1 of -1.2 to 1.2 in the
// plots of T against P.
constexpr PixelBox kBoxFrame{58, 53, 627, 426};
constexpr PixelBox kTAgainstPFrame{58, 40, 627, 439};
// The half width of the widest symbol, and the half pixel by which a point may pass an edge.
constexpr int kSymbolReach = 7;

/// The row of an evenly squeezed terminal that shows a row of pixels of the 480 on the screen.
int TerminalRowOf(int pixel_row, int rows) {
  return pixel_row * rows / 480 + 1;
}

AmsSpecimenRecord WithLAndF(std::string_view name, double l, double f) {
  return Specimen(name, {l, 1, 1 / f});
}

void ExpectLabelsOnScreenAndApart(const Screen& screen) {
  const std::vector<Label>& labels = screen.Labels();
  for (auto label = labels.begin(); label != labels.end(); ++label) {
    const PixelBox box = label->box;
    SCOPED_TRACE(label->text);
    EXPECT_TRUE(box.left >= 0 && box.top >= 0 && box.right < 640 && box.bottom < 480);
    const PixelBox room{box.left - kBlank, box.top, box.right + kBlank, box.bottom};
    for (auto other = labels.begin(); other != label; ++other) {
      EXPECT_FALSE(room.Overlaps(other->box)) << other->text;
    }
  }
}

/// The pixels of the drawing that lie farther outside the frame than a point on it reaches.
int PixelsOffTheFrame(const Screen& screen, PixelBox frame) {
  const PixelBox reach{frame.left - kSymbolReach, frame.top - kSymbolReach,
                       frame.right + kSymbolReach, frame.bottom + kSymbolReach};
  int count = 0;
  for (int y = 0; y < screen.Height(); ++y) {
    for (int x = 0; x < Screen::kWidth; ++x) {
      const bool is_drawn = screen.PixelAt({x, y}) != Colour::Black && !screen.IsLettering({x, y});
      if (is_drawn && !reach.Overlaps({x, y, x, y})) ++count;
    }
  }
  return count;
}

class ParameterPlot : public testing::Test {
 protected:
  ParameterPlot() { specimens[2].norming_factor = 0; }

  Suite& Start(int kind, std::string_view name = "site.ran") {
    suite.folder.Write(name, AmsBytes(specimens));
    return suite.StartOn("gundra3", name, kind);
  }

  Suite& StartScanning() { return Start(1).Answer("1.5", "E", "1.5", "E").Press(Insert); }

  /// The pixels of a colour around the point of an L-F plot whose axes end at 1.5.
  int PixelsAt(double l, double f, Colour colour = Colour::White) const {
    const auto x = static_cast<int>(std::lround((f - 0.94) / 0.66 * 639));
    const auto y = static_cast<int>(std::lround((1.6 - l) / 0.675 * 479));
    return CountPixels(suite.Shown(), colour, {x - 6, y - 6, x + 6, y + 6});
  }

  Colour ListColour(int row) const { return suite.Shown().CellAt({row, 68}).colours.foreground; }

  std::vector<AmsSpecimenRecord> specimens = {WithLAndF("A", 1.1, 1.3), WithLAndF("B", 1.4, 1.2),
                                              WithLAndF("BAD", 2, 2), WithLAndF("D", 1.2, 1.4996)};
  Suite suite;
};

TEST_F(ParameterPlot, AsksForTheAxesPlotsAndReturnsToTheMenu) {
  suite.folder.Write("scratch.ran", "left over");
  Start(1).Answer("1.50", "1.25", "e", "1.5", "E");
  EXPECT_THAT(suite.Labels(), testing::UnorderedElementsAre("F", "1.00", "1.25", "1.50", "L", "1.0",
                                                            "1.5", "SITE"));
  EXPECT_EQ(PixelsAt(1.1, 1.3), kFilled);
  EXPECT_EQ(PixelsAt(1.4, 1.2), kFilled);
  EXPECT_GT(PixelsAt(1.31, 1.31) + PixelsAt(1.32, 1.32), 0) << "the diagonal";
  EXPECT_THAT(suite.Press(Escape).Rows(),
              ElementsAre(Blanks(64) + "Ins - scanning", Blanks(64) + "CR - clearing"));
  EXPECT_EQ(suite.Press(Enter).Text(), "");
  EXPECT_EQ(suite.Program(), "gundra3");
  EXPECT_EQ(suite.Press(Enter).Program(), "korvane3");
  EXPECT_FALSE(suite.folder.Has("scratch.ran"));
}

TEST_F(ParameterPlot, ShowsTheRangesOfPlottableSpecimensOnly) {
  specimens.insert(specimens.begin(), Specimen("MIXED", {2, 1.5, -0.5}));
  EXPECT_THAT(Start(1).Answer("2", "E").Rows(),
              ElementsAre("BAD          - Defective Record (plotting denied)", "", "", "",
                          "THE MAXIMUM F VALUE IS: 1.5", "ENTER MAXIMUM VALUE FOR F AXIS", "? 2",
                          "DESCRIPTION OF THE F AXIS:", "AT VALUE (MAX 8 VALUES, E=>END)? E", "",
                          "THE MAXIMUM L VALUE IS: 1.4", "ENTER MAXIMUM VALUE FOR L AXIS:", "?"));
  EXPECT_THAT(Start(10).Rows(), Contains("THE MINIMUM Km VALUE IS: 100.0E-06"));
  EXPECT_THAT(Start(10, "SITE.ASF").Rows(), Contains("THE MINIMUM Km VALUE IS: 100.0E+00"));
}

TEST_F(ParameterPlot, LabelsKmInEngineeringNotationOrInPowersOfTen) {
  EXPECT_THAT(Start(11).Answer("0", "2e-4", "E").Labels(),
              IsSupersetOf({" 0.00E+00", " 200.E-06", "Km", "T", "-0.5"}));

  specimens[0].characteristic = 0;
  Start(13).Answer("-12");
  const std::vector<Paused> pauses = suite.TakePauses();
  ASSERT_EQ(pauses.size(), 1);
  EXPECT_EQ(pauses[0].duration, 3s);
  EXPECT_THAT(pauses[0].Text(), HasSubstr("A            - Defected Record (processing denied)"));
  EXPECT_THAT(suite.Rows(),
              IsSupersetOf({"THE MINIMUM logKm VALUE IS:-3.999996",
                            "ENTER MINIMUM VALUE FOR Km AXIS (input only Characteristics)",
                            "THE MAXIMUM log Km VALUE IS:-4"}));
  EXPECT_THAT(suite.Answer("3", "-5", "E").Labels(), IsSupersetOf({"E-12", "E-05", "E+03"}));
}

TEST_F(ParameterPlot, AsksAgainForAxesThatCannotBeDrawn) {
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"0.9\nE\n2\nE\n", ""},  {"1\nE\n2\nE\n", ""},        {"2\nE\n1\nE\n", ""},
      {"2\n3\nE\n2\nE\n", ""}, {"2\nE\n2\n0.5\nE\n", " y"}, {"2\nE\n2\n3\nE\n", " Y"}};
  for (const auto& [answers, ending] : cases) {
    const std::vector<std::string> rows = Start(1).Type(answers).Rows();
    ASSERT_GT(rows.size(), 5) << answers;
    EXPECT_EQ(rows[rows.size() - 5], "wrong input, repeat please" + ending) << answers;
    EXPECT_EQ(rows[rows.size() - 2], "ENTER MAXIMUM VALUE FOR F AXIS");
  }
}

// The label shows what was typed, so the axis must be the number typed, and nothing less.
TEST_F(ParameterPlot, RefusesAnAxisValueThatIsNoNumberWhereItIsTyped) {
  struct Case {
    std::string_view before;  ///< answers taken
    std::string_view typed;
    std::string row;
  };
  const std::string maximum = "? ";
  const std::string mark = "AT VALUE (MAX 8 VALUES, E=>END)? ";
  for (const auto& [before, typed, row] : {
           Case{"", "12x5", maximum + " not a number"},
           Case{"", "1.3x", maximum + " not a number"},
           Case{"", "1.2.3", maximum + " not a number"},
           Case{"", "1e99", maximum + " out of range"},
           Case{"2\n", "1.1x", mark + " a number or E expected"},
           Case{"2\n", "1.1.5", mark + " a number or E expected"},
       }) {
    Start(1).Type(before).Type(typed).Type("\n");
    EXPECT_EQ(suite.Rows().back(), row) << typed;
    EXPECT_EQ(suite.TakeBeeps(), 1) << typed;
  }
  EXPECT_THAT(suite.Type("1.5\nE\n1.5\nE\n").Labels(), IsSupersetOf({"1.5", "2", "1.0"}));
}

TEST_F(ParameterPlot, LettersEachNumberOfTheYAxisLevelWithItsTick) {
  struct Case {
    int kind;
    std::vector<std::string> answers;
    std::vector<std::pair<std::string, int>> ticks;  ///< each label, and its tick's row of pixels
  };
  // T runs from -1.2 to 1.2 over 479 pixels; L, with its axis from 1 to 1.5, from 0.925 to 1.6.
  const std::vector<Case> cases = {
      {4, {"2", "E"}, {{"1.0", 40}, {"0.5", 140}, {"0", 240}, {"-0.5", 339}, {"-1.0", 439}}},
      {1, {"1.5", "E", "1.5", "1.25", "E"}, {{"1.5", 71}, {"1.25", 248}, {"1.0", 426}}}};
  for (const auto& [kind, answers, ticks] : cases) {
    SCOPED_TRACE(kind);
    Start(kind);
    for (const std::string& answer : answers) suite.Answer(answer);
    const Screen& shown = suite.Shown();
    for (const auto& [label, tick] : ticks) {
      EXPECT_THAT(LetteringMiddleOf(shown, label, 4), DoubleNear(tick, 0.5)) << label;
    }
    for (const int rows : {24, 30}) {
      const TerminalGrid terminal = LayOut(shown, {rows, 80});
      const std::vector<std::string> edges = LeftEdgesOf(terminal, 6);
      for (const auto& [label, tick] : ticks) {
        const int row = TerminalRowOf(tick, rows);
        EXPECT_EQ(edges[row - 1], label) << rows << " rows";
        EXPECT_TRUE(IsDrawing(terminal.At({row, 9}))) << label << " beside its tick";
      }
    }
  }
}

TEST_F(ParameterPlot, CentresTheLabelsOfALogKmAxisOnTheirTicks) {
  Start(12).Answer("-4", "-2", "-3.75", "-3.5", "-3.25", "-3", "-2.75", "-2.5", "-2.25", "E");
  suite.Answer("1.5", "E");
  // The window runs from -4.24 to -1.6 over 639 pixels.
  const std::vector<std::string> labels = suite.Labels();
  const std::vector<double> centres = LetteringCentresOf(suite.Shown());
  const std::array<std::string, 9> expected = {"E-04",    "E-03.75", "E-03.5",  "E-03.25", "E-03",
                                               "E-02.75", "E-02.5",  "E-02.25", "E-02"};
  for (int tick = 0; tick <= 8; ++tick) {
    const double value = -4 + 0.25 * tick;
    const std::string& label = expected[tick];
    const auto found = std::ranges::find(labels, label);
    ASSERT_NE(found, labels.end()) << label;
    EXPECT_THAT(centres[found - labels.begin()], DoubleNear((value + 4.24) / 2.64 * 639, 1.5))
        << label;
  }
}

TEST_F(ParameterPlot, DropsTheNinthMark) {
  Start(4).Answer("11", "2", "3", "4", "5", "6", "7", "8", "9", "10");
  EXPECT_THAT(suite.Labels(), IsSupersetOf({"1.0", "2", "9", "11"}));
  EXPECT_THAT(suite.Labels(), Not(Contains("10")));
}

TEST_F(ParameterPlot, AsksForAReferenceFoliationOnlyWhereThereIsAChoice) {
  EXPECT_EQ(Start(15).Program(), "korvane3");
  const std::vector<Paused> pauses = suite.TakePauses();
  ASSERT_EQ(pauses.size(), 1);
  EXPECT_EQ(pauses[0].duration, 5s);
  EXPECT_THAT(RowsOf(pauses[0].screen),
              ElementsAre("", "No Reference Foliation Exists", "Computing and Plotting Supressed"));

  specimens[0].fabric[0] = specimens[1].fabric[0] = {{'B', '0'}, 10, 20};
  EXPECT_THAT(Start(15).Labels(), Contains("f(B)"));

  specimens[1].fabric[1] = {{'C', '0'}, 10, 20};
  suite.folder.Write("anisymb.sav", "B  bedding\r\n");
  EXPECT_THAT(Start(15).Rows(),
              ElementsAre("", "Code Foliation                N", "B    bedding                  2",
                          "C                             1", "", "Code of Reference Foliation?"));
  EXPECT_THAT(suite.Answer("c").Labels(), Contains("f(C)"));
}

TEST_F(ParameterPlot, MarkedPointsTakeTheChosenSymbol) {
  StartScanning().Press(Down);
  EXPECT_EQ(PixelsAt(1.1, 1.3, Colour::LightRed), kFilled);
  suite.Press(Delete, Insert, Insert);
  EXPECT_EQ(PixelsAt(1.4, 1.2, Colour::LightGreen), kFilled);
  EXPECT_EQ(ListColour(3), Colour::LightGreen);
  EXPECT_EQ(ListColour(4), Colour::LightMagenta);
  EXPECT_EQ(ListColour(5), Colour::LightRed);

  EXPECT_EQ(suite.Press(End).Row(1), Blanks(64) + "Symbol No.?");
  EXPECT_EQ(suite.Row(23), Blanks(77) + "22");
  EXPECT_EQ(suite.Answer("15").Row(1), Blanks(67) + "Next (Y/N)?");
  EXPECT_EQ(PixelsAt(1.1, 1.3), 0) << "removed";
  EXPECT_EQ(PixelsAt(1.4, 1.2), 32) << "an open square";

  EXPECT_EQ(suite.Answer("y").Row(1), Blanks(67) + "START");
  EXPECT_EQ(ListColour(3), Colour::White);
  EXPECT_EQ(suite.Press(End).Answer("1e30", "no, thanks").Text(), "");
  EXPECT_EQ(PixelsAt(1.4, 1.2), 32);
  EXPECT_EQ(suite.Press(Enter).Program(), "korvane3");
}

TEST_F(ParameterPlot, ListsThePointsOffTheFrameAsNotPlotted) {
  specimens.push_back(WithLAndF("RIGHT", 1.2, 1.9));
  specimens.push_back(WithLAndF("ABOVE", 1.58, 1.2));
  specimens.push_back(WithLAndF("BEYOND", 1.51, 1.56));  // past both maxima, inside the frame
  Start(1).Answer("1.5", "E", "1.5", "E");
  EXPECT_EQ(PixelsOffTheFrame(suite.Shown(), kBoxFrame), 0);
  EXPECT_EQ(PixelsAt(1.51, 1.56), kFilled);
  EXPECT_EQ(PixelsAt(1.1, 1.3), kFilled);

  suite.Press(Insert);
  EXPECT_EQ(ListColour(6), Colour::LightMagenta);
  EXPECT_EQ(ListColour(7), Colour::LightMagenta);
  EXPECT_EQ(ListColour(8), Colour::White);

  suite.Press(Down, Down, Down, Down, Down, Insert);
  EXPECT_EQ(ListColour(6), Colour::LightMagenta) << "not marked";
  EXPECT_EQ(CountPixels(suite.Shown(), Colour::LightRed), 0);
  EXPECT_EQ(PixelsOffTheFrame(suite.Shown(), kBoxFrame), 0);
}

TEST_F(ParameterPlot, KeepsAPointOnTheMinimumTypedAsShown) {
  specimens[0].norming_factor = 99.996F;  // Km 99.996E-6, shown rounded as 100.0E-06
  EXPECT_THAT(Start(10).Rows(), Contains("THE MINIMUM Km VALUE IS: 100.0E-06"));
  suite.Answer("100.0E-6", "2E-4", "E", "1.5", "E");
  const int y = static_cast<int>(std::lround((1.6 - 1.43) / 0.675 * 479));
  EXPECT_GT(CountPixels(suite.Shown(), Colour::White, {52, y - 4, 57, y + 4}), 0)
      << "the half of its square outside the axis";
}

TEST_F(ParameterPlot, AScanThatEndsWithARemovalLeavesTheWholePlot) {
  StartScanning().Press(Down, Insert, Delete, End);
  EXPECT_EQ(suite.Text(), "");
  EXPECT_EQ(PixelsAt(1.1, 1.3, Colour::LightGreen), kFilled);
  EXPECT_EQ(PixelsAt(1.2, 1.4996), kFilled) << "it lay under the list";
  EXPECT_THAT(suite.Labels(), Contains("F"));
}

TEST_F(ParameterPlot, ALowTerminalShowsTheSpecimenUnderTheCursor) {
  specimens.resize(24, specimens[0]);
  StartScanning();
  for (int row = 2; row <= 25; ++row) {
    EXPECT_THAT(FitRows(suite.Press(Down).Shown(), 24),
                Contains(testing::Field(&TextRow::screen_row, row)));
  }
}

TEST_F(ParameterPlot, TheScanLeavesTheXAxisAsItWasAndNoPageCoversItsKeys) {
  specimens.resize(30, specimens[0]);
  Start(1).Answer("1.5", "E", "1.5", "E");
  const Screen plotted = suite.Shown();
  const Screen& scanned = suite.Press(Insert).Shown();
  const auto lettering_in = [](const Screen& screen, PixelBox box) {
    int count = 0;
    for (int y = box.top; y <= box.bottom; ++y) {
      for (int x = box.left; x <= std::min(box.right, 639); ++x)
        count += screen.IsLettering({x, y});
    }
    return count;
  };
  // The numbers and the name of the x axis, from under the frame to under the list.
  int below_frame = 0;
  for (const Label& label : plotted.Labels()) {
    if (label.box.top <= kBoxFrame.bottom) continue;
    ++below_frame;
    EXPECT_EQ(lettering_in(scanned, label.box), lettering_in(plotted, label.box)) << label.text;
  }
  EXPECT_EQ(below_frame, 3);
  for (const int rows : {24, 30}) {
    const std::vector<std::string> before = RowsOf(LayOut(plotted, {rows, 80}));
    const std::vector<std::string> during = RowsOf(LayOut(scanned, {rows, 80}));
    const auto x_axis =
        std::ranges::find_if(before, [](const std::string& row) { return row.ends_with(" F"); });
    ASSERT_NE(x_axis, before.end()) << rows << " rows";
    EXPECT_EQ(during[x_axis - before.begin()], *x_axis) << rows << " rows";
    EXPECT_THAT(during, Contains(testing::EndsWith("Ins  Del  End"))) << rows << " rows";
  }

  // The longest page, of 25, would have its last specimen where the keys are named.
  suite.Press(Home);
  EXPECT_EQ(suite.Row(26), Blanks(67) + "↑↓ PgUp PgDwn");
  EXPECT_EQ(suite.Row(27), Blanks(67) + "Ins  Del  End");
}

TEST_F(ParameterPlot, SurvivesAnEmptyFileAndAnUnknownKindAndKeepsDataNamedAsScratch) {
  Start(17, "scratch.ran").Answer("-3e38", "3e38", "E").Press(Enter, Enter);
  EXPECT_EQ(suite.folder.Read("scratch.ran"), AmsBytes(specimens));

  specimens.clear();
  EXPECT_EQ(Start(4).Answer("2", "E").Press(Insert, Down, Insert, End, Enter).Program(),
            "korvane3");
  EXPECT_THAT(Start(19).Text(), HasSubstr("There is no plot 19"));
}

TEST(ParameterPlots, KeepEveryLabelOnTheScreenAndApart) {
  const std::string one = "1.25\n1.1\nE\n", zero = "0.25\n0.1\nE\n";
  const std::string km = "0\n9e-4\n4e-4\nE\n", log_km = "-5\n-2\n-4\nE\n";
  const std::vector<std::string> answers = {
      one + one, zero + zero, zero + zero,  one,    one,         zero,  zero,  zero, zero,
      km + one,  km,          log_km + one, log_km, "C\n" + one, "C\n", "C\n", km,   km};
  for (int kind = 1; kind <= 18; ++kind) {
    Suite suite;
    suite.folder.Write("SLATE.RAN", Example("SLATE.RAN"));
    suite.StartOn("gundra3", "SLATE.RAN", kind).Type(answers[kind - 1]);
    ASSERT_THAT(suite.Row(1), HasSubstr("Ins - scanning")) << kind;
    SCOPED_TRACE(kind);
    ExpectLabelsOnScreenAndApart(suite.Shown());
  }
}

TEST(ParameterPlots, DrawNoPointOffTheFrameWhileScanningAndMarking) {
  // Axes that leave out some of the specimens on every side that they can.
  const std::string lf = "1.15\nE\n1.07\nE\n", ln_lf = "0.15\nE\n0.07\nE\n";
  const std::string log_lf = "0.07\nE\n0.03\nE\n", p = "1.2\nE\n", ln_p = "0.2\nE\n";
  const std::string log_p = "0.09\nE\n", km = "3e-4\n3.5e-4\nE\n", log_km = "-3.6\n-3.4\nE\n";
  const std::vector<std::string> answers = {lf,     ln_lf,     log_lf, p,      p,  ln_p,
                                            log_p,  ln_p,      log_p,  km + p, km, log_km + p,
                                            log_km, "C\n" + p, "C\n",  "C\n",  km, km};
  for (int kind = 1; kind <= 18; ++kind) {
    SCOPED_TRACE(kind);
    const PixelBox frame = kind >= 4 && kind <= 9 ? kTAgainstPFrame : kBoxFrame;
    Suite suite;
    suite.folder.Write("SLATE.RAN", Example("SLATE.RAN"));
    suite.StartOn("gundra3", "SLATE.RAN", kind).Type(answers[kind - 1]);
    ASSERT_THAT(suite.Row(1), HasSubstr("Ins - scanning"));
    EXPECT_EQ(PixelsOffTheFrame(suite.Shown(), frame), 0);
    suite.Press(Insert, Down);
    for (int specimen = 1; specimen <= 24; ++specimen) suite.Press(Insert);
    EXPECT_EQ(PixelsOffTheFrame(suite.Shown(), frame), 0) << "walked through";
    suite.Press(End).Answer("22");
    EXPECT_EQ(PixelsOffTheFrame(suite.Shown(), frame), 0) << "marked";
  }
}

TEST_F(ParameterPlot, CrowdedLabelsOfALogKmAxisTakeASecondRow) {
  Start(12).Answer("-6", "-1", "-5.5", "-5", "-4.5", "-4", "-3.5", "-3", "-2.5", "E", "1.5", "E");
  EXPECT_THAT(suite.Labels(), IsSupersetOf({"E-06", "E-05.5", "E-05", "E-04.5", "E-04", "E-03.5",
                                            "E-03", "E-02.5", "E-01"}));
  ExpectLabelsOnScreenAndApart(suite.Shown());
}

TEST_F(ParameterPlot, CrowdedLabelsTakeASecondRowOrGiveWayAndALongTitleIsCut) {
  Start(10, std::string(70, 'W') + ".ran").Answer("0", "9E-4");
  for (int mark = 1; mark <= 8; ++mark) suite.Answer(std::to_string(mark) + "E-4");
  suite.Answer("E", "1.5", "1.25", "1.26", "1.49", "E");
  const std::vector<std::string> labels = suite.Labels();
  EXPECT_THAT(labels, Contains(testing::EndsWith(".E-06")).Times(9));
  EXPECT_THAT(labels, IsSupersetOf({"P", "Km", "1.0", "1.25", "1.5"}));
  EXPECT_THAT(labels, Contains(testing::EndsWith("WWW...")));
  ExpectLabelsOnScreenAndApart(suite.Shown());
  EXPECT_THAT(suite.Press(Insert, End).Labels(), testing::UnorderedElementsAreArray(labels));
}

}  // namespace
}  // namespace korvane::test
