/*
 * Runs brask3 on files of specimen records and checks the picture it leaves on the screen. Start
 * writes the records into the folder of the suite and starts the program on them; the tests then
 * look for labels, and for markers by counting white pixels around the expected place. Messages
 * that show only for a while are read from the pauses that the suite has recorded. The last test
 * calls DegreeAxis directly.
 */
#include <gmock/gmock.h>

#include <cmath>

#include "brask3/quick_view_table.h"
#include "platform/terminal/layout.h"
#include "support/specimens.h"
#include "support/suite.h"

namespace korvane::test {
namespace {

using namespace std::chrono_literals;
using testing::Contains;
using testing::DoubleNear;
using testing::ElementsAre;
using testing::IsSupersetOf;
using testing::Not;

constexpr int kFilled = 25;  // the pixels of a point marker
constexpr int kOpen = 16;

class QuickView : public testing::Test {
 protected:
  Suite& Start(const std::vector<AmsSpecimenRecord>& specimens,
               std::string_view name = "SITE.RAN") {
    // A second call with the same name replaces the file, so one test can run the program on
    // several sets of records.
    suite.folder.Write(name, AmsBytes(specimens));
    return suite.StartOn("brask3", name);
  }

  int MarkerAt(int x, int y) const {
    // The square is 5 by 5 pixels, so 25 means that it is all white. Lines that cross it count as
    // well, which is why some checks ask only for more than a number.
    return CountPixels(suite.Shown(), Colour::White, {x - 2, y - 2, x + 2, y + 2});
  }

  Suite suite;
};

TEST_F(QuickView, PlotsDegreeShapeAndMean) {
  AmsSpecimenRecord strong = Specimen("OBLATE", {1.2, 1.2, 0.6});
  strong.norming_factor = 300;
  AmsSpecimenRecord middling = Specimen("NEUTRAL", {1.5, std::sqrt(1.5), 1});
  // Km is the norming factor times the mean of the three values, here (1.5 + √1.5 + 1) / 3, so
  // this factor makes it 200. For the strong specimen the mean is 1 and Km is 300.
  middling.norming_factor = 200 / ((2.5 + std::sqrt(1.5F)) / 3);
  Start({Specimen("PROLATE", {15.0 / 13, 12.0 / 13, 12.0 / 13}), middling, strong});
  EXPECT_THAT(suite.Labels(), IsSupersetOf({"SITE", "T", "P", "Km", "GEO", "  1", " 1.5", " 2",
                                            " 100.E-06", " 200.E-06", " 300.E-06"}));
  EXPECT_THAT(suite.Labels(), Not(Contains("PA1")));
  // The degrees P are 1.25, 1.5 and 2, and x = 50 + 200 (P - 1) gives 100, 150 and 250. The first
  // three points show the shape T as -1, 0 and 1 over P. The last two show P over Km, where 200
  // and 300 lie at x = 150 and 250.
  for (const auto& [x, y] : {Pixel{100, 200}, {150, 115}, {250, 30}, {150, 345}, {250, 260}}) {
    EXPECT_EQ(MarkerAt(x, y), kFilled) << x << ", " << y;
  }
  EXPECT_EQ(suite.Press(Key::Escape).Program(), "korvane3");
}

TEST_F(QuickView, LettersEachNumberOfAVerticalAxisLevelWithItsTick) {
  Start({Specimen("PROLATE", {15.0 / 13, 12.0 / 13, 12.0 / 13}), Specimen("OBLATE", {1, 1, 0.5})});
  // T takes 85 pixels a unit up from 200, and P, from 1 to 2, 170 pixels up from 430.
  const std::vector<std::pair<std::string, int>> ticks = {
      {"1.0", 30}, {"0.5", 73}, {"0", 115}, {"-0.5", 158}, {"-1.0", 200}, {"2", 260}, {"1.5", 345}};
  for (const auto& [label, tick] : ticks) {
    EXPECT_THAT(LetteringMiddleOf(suite.Shown(), label, 22), DoubleNear(tick, 0.5)) << label;
  }
  // The row follows from the tick by whole division: 345 falls in row 345 * 24 / 480 = 17 of 24,
  // or in row 21 of 30.
  for (const int rows : {24, 30}) {
    const std::vector<std::string> edges = LeftEdgesOf(LayOut(suite.Shown(), {rows, 80}), 6);
    for (const auto& [label, tick] : ticks) {
      // At 30 rows the first number of P shares the row of T = 0.
      const std::string& edge = edges[tick * rows / 480];
      EXPECT_EQ(edge.substr(0, edge.find(' ')), label) << rows << " rows";
    }
  }
}

TEST_F(QuickView, DrawsBothNetsWithTheFabricOfTheFirstCode) {
  // Beds that dip 60 due north, with a horizontal lineation.
  const FabricSet beds{{'B', 'L'}, 0, 60, 135, 0};
  Start({Specimen("A", {1.1, 1, 0.9}, {180, 60}, {0, 30}, {beds}),
         Specimen("B", {1.1, 1, 0.9}, {45, 30}, {225, 60})},
        "SITE.EDT");
  EXPECT_THAT(suite.Labels(), ElementsAre("GEO", "PA1"));
  // The net has its centre at (500, 120) and a radius of 100. A plunge p lies 100 √2 sin((90 - p)
  // / 2) from the centre: 37 pixels for 60 and 71 for 30. K1 of A points south with a plunge of
  // 60, hence y = 157. K1 of B points north-east with 30, hence 50 pixels to the right and 50 up.
  EXPECT_EQ(MarkerAt(500, 157), kFilled) << "K1 of A";
  EXPECT_EQ(MarkerAt(550, 70), kFilled) << "K1 of B";
  EXPECT_GT(MarkerAt(474, 146), 12) << "K3 of B";
  EXPECT_GT(MarkerAt(500, 191), 12) << "the pole";
  EXPECT_GT(MarkerAt(571, 191), kOpen) << "the lineation, on the rim";
  // Untilting by 60 takes K1 of A over the vertical, to a plunge of 60 northwards.
  EXPECT_EQ(MarkerAt(500, 303), kFilled);
  // B has no fabric set, so nothing can turn it. Unturned, it would stand here, as the centre of
  // the lower net is (500, 340).
  EXPECT_EQ(MarkerAt(550, 290), 0) << "B has no place on this net";
}

// SS marks a tensor that is still in specimen coordinates, so the fabric set holds nothing.
TEST_F(QuickView, CountsTheSpecimensThatAreNotTurnedOverTheNameOfTheNet) {
  const FabricSet beds{{'B', 'L'}, 0, 60, 135, 0};
  Start({Specimen("A", {1.1, 1, 0.9}, {180, 60}, {0, 30}, {beds}),
         Specimen("B", {1.1, 1, 0.9}, {45, 30}, {225, 60}, {FabricSet{kSpecimenSystem}}),
         Specimen("C", {1.1, 1, 0.9}, {45, 30}, {225, 60}, {FabricSet{kSpecimenSystem}})},
        "SITE.EDT");
  // B and C are counted, while the beds of A still bring up the second net. Below, the only set is
  // SS, and the second net is missing altogether.
  EXPECT_THAT(suite.Labels(), ElementsAre("GEO", "2 not turned (SS)", "PA1"));
  Start({Specimen("A", {1.1, 1, 0.9}, {180, 60}, {0, 30}, {FabricSet{kSpecimenSystem}})},
        "SITE.EDT");
  EXPECT_THAT(suite.Labels(), ElementsAre("GEO", "1 not turned (SS)"));
}

TEST_F(QuickView, LeavesOutWhatItCannotCompute) {
  AmsSpecimenRecord damaged = Specimen("DAMAGED", {1.1, 1, 0.9});
  damaged.tensor[3] = NAN;
  AmsSpecimenRecord huge = Specimen("HUGE", {3e38, 2e38, 1e-30});
  // The four records are isotropic, damaged by a NaN, extreme in their ratio, and of mixed signs.
  // Each gets its own pause, and the plot still appears.
  Start({AmsSpecimenRecord{"ISOTROPIC", 100, 100, {1, 1, 1}}, damaged, huge,
         Specimen("MIXED", {2, 1.5, -0.5}, {0, 45}, {180, 45})});
  const std::vector<Paused> pauses = suite.TakePauses();
  ASSERT_EQ(pauses.size(), 4);
  EXPECT_EQ(pauses[0].duration, 1s);
  EXPECT_THAT(RowsOf(pauses[0].screen),
              ElementsAre("ISOTROPIC    - Defected Record (processing denied)"));
  EXPECT_THAT(suite.Labels(), Contains("GEO"));

  EXPECT_EQ(Start({}).Program(), "korvane3");
  // The earlier pauses have been taken already, so the first one here belongs to the empty file.
  EXPECT_THAT(RowsOf(suite.TakePauses().at(0).screen),
              ElementsAre("", "File is empty,", "processing denied"));
}

TEST_F(QuickView, TurnsToUForNegativeValuesAndWidensAnAxisWithoutExtent) {
  // The mean is -1, so every Km is -100, and the axis is widened by 10 to either side. That puts
  // the point in the middle, at x = 150. P is -1.5 / -0.75 = 2.
  Start(std::vector(600, Specimen("QUARTZ", {-0.75, -0.75, -1.5})));
  EXPECT_THAT(suite.Labels(), IsSupersetOf({"U", " 2", "-110.E-06", "-100.E-06", "-90.0E-06"}));
  EXPECT_EQ(MarkerAt(250, 30), kFilled);
  EXPECT_EQ(MarkerAt(150, 260), kFilled);
}

TEST_F(QuickView, GoesOnWithoutFonts) {
  suite.folder.Write("TMSRE.FON", "");
  EXPECT_EQ(Start({Specimen("A", {1.2, 1.2, 0.6})}).Row(1), "no fonts available");
  // The program waits at the message, and draws the same marker as with fonts once it is answered.
  suite.Answer("");
  EXPECT_EQ(MarkerAt(250, 30), kFilled);
}

TEST(DegreeAxis, EndsOnTheHundredthThatHoldsEveryPoint) {
  // As a float, 1.2 lies slightly above 1.2, and must not push the end to 1.21. Where no degree
  // exceeds 1, the axis still runs to 1.02.
  for (const auto& [largest, middle, end] : {std::tuple{1.123F, 1.07, 1.13},
                                             {1.127F, 1.06, 1.13},
                                             {1.2F, 1.1, 1.2},
                                             {1.0F, 1.01, 1.02},
                                             {-4.0F, 1.01, 1.02}}) {
    const brask3::AxisTicks axis = brask3::DegreeAxis({{{.degree = largest}}});
    EXPECT_DOUBLE_EQ(axis.middle, middle) << largest;
    EXPECT_DOUBLE_EQ(axis.high, end) << largest;
  }
}

}  // namespace
}  // namespace korvane::test
