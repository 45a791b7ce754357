/*
 * Calls the numeric routines directly on short curves and compares the results with values that
 * can be worked out by hand, without starting the program. The curves are written out or built
 * with Sampled and Joined, and a curve that rises and then falls stands for a heating and a
 * cooling branch. FieldsAre compares result structs field by field in the order of declaration, so
 * reordering such a struct changes what these tests check. No state is shared between the tests.
 */
#include <gmock/gmock.h>

#include "curves.h"
#include "morvin6/alteration.h"
#include "morvin6/axes.h"
#include "morvin6/bulk.h"
#include "morvin6/furnace.h"
#include "morvin6/separation.h"

namespace korvane::morvin6 {
namespace {

using testing::AllOf;
using testing::DoubleNear;
using testing::ElementsAre;
using testing::Field;
using testing::FieldsAre;
using testing::FloatNear;
using testing::Optional;
using testing::Pointwise;

auto Near(float value, float tolerance = 1e-3) {
  return FloatNear(value, tolerance);
}

double Zero(int /*temperature*/) {
  return 0;
}

// The steps between neighbours are 0.5, 0.6, -0.6 and 0. A step of exactly a half does not count,
// and each larger one is reported by the number of its first point.
TEST(Furnace, OutliersDifferByMoreThanAHalfAndFollowDeletions) {
  EXPECT_THAT(FindOutliers({{1, 127.8}, {2, 128.3}, {3, 128.9}, {4, 128.3}, {5, 128.3}}),
              ElementsAre(2, 3));
  // The deleted 5 drops out, 9 moves down to 8, and 2 lies before the gap and stays.
  EXPECT_THAT(AfterDeletion({2, 5, 9}, 5), ElementsAre(2, 8));
}

TEST(Furnace, SmoothingStaysInsideEachBranch) {
  // The window is five readings wide: the third becomes (0+0+10+0+5)/5 = 3 and the fourth
  // (0+10+0+5+20)/5 = 7. The two readings at either end of a branch have no full window and keep
  // their values.
  const Curve measured = {{1, 0}, {2, 0}, {3, 10}, {4, 0}, {5, 5}, {6, 20},
                          {5, 1}, {4, 2}, {3, 13}, {2, 4}, {1, 5}};
  const Curve smoothed = RunningMeanSmoothing(measured);
  EXPECT_THAT(ValuesOf(smoothed), ElementsAre(0, 0, 3, 7, 5, 20, 1, 2, 5, 4, 5));
  // Three readings changed, by 7, 7 and 8. The divisor is the number of readings less one.
  EXPECT_DOUBLE_EQ(SmoothingDeviation(measured, smoothed), std::sqrt((49 + 49 + 64) / 10.0));
  EXPECT_THAT(ValuesOf(RunningMeanSmoothing({{9, 1}, {8, 7}})), ElementsAre(1, 7));
}

TEST(Furnace, IsSubtractedBranchByBranch) {
  const Curve heating = Sampled(100, 700, 100, [](int t) { return -t / 100; });
  const Curve cooling = Sampled(600, 0, -100, [](int t) { return -t / 100 - 10; });
  // It steps back in both branches.
  const Curve specimen = {{50, 0},  {350, 0}, {250, 0}, {710, 0}, {720, 0},
                          {550, 0}, {250, 0}, {450, 0}, {150, 0}};
  const auto corrected = [&](const Curve& furnace) {
    return ValuesOf(SubtractFurnaceCurve(specimen, furnace));
  };
  // The specimen is zero, so each result is the negated furnace value. The highest reading, 720,
  // already belongs to cooling. Between 200 and 500 degrees the cooling values are interpolated;
  // 550 and 720 take the 15 of 500 degrees, and 150 takes the 12 of 200.
  EXPECT_THAT(corrected(Joined(heating, cooling)),
              ElementsAre(1, 3.5, 2.5, 7, 15, 15, 12.5, 14.5, 12));
  // Without a furnace cooling branch the heating branch corrects both, and beyond its ends the end
  // value holds: 50 degrees gives 1, 720 gives 7.
  EXPECT_THAT(corrected(heating), ElementsAre(1, 3.5, 2.5, 7, 7, 5.5, 2.5, 4.5, 1.5));
  // A few readings that step back at the top make no cooling branch.
  for (const int last : {699, 696}) {
    // The tail has one reading, then four. Its -8 occurs nowhere in the heating branch, so using
    // it would change the result.
    const Curve tail = Sampled(699, last, -1, [](int) { return -8; });
    EXPECT_EQ(corrected(Joined(heating, tail)), corrected(heating));
  }
}

TEST(Bulk, FactorIsTheVolumeThatEachMethodFinds) {
  // The first four parameters are room susceptibility, volume, mass and density. From room
  // susceptibility the factor is 10 * 30 / 600 = 0.5, taken at the first reading; the same bytes
  // named .clw use the last one, 10 * 60 / 600 = 1.
  const CurveFile file = FileOf({{1, 30}, {2, 0}, {3, 0}, {4, 60}}, "ONE", {600, 0.25, 3, 2});
  EXPECT_THAT(BulkFactor(file, BulkMethod::RoomSusceptibility), Optional(Near(0.5)));
  EXPECT_THAT(BulkFactor({"s.clw", file.Bytes()}, BulkMethod::RoomSusceptibility),
              Optional(Near(1)));
  EXPECT_EQ(BulkFactor(file, BulkMethod::Volume), 0.25);
  EXPECT_EQ(BulkFactor(file, BulkMethod::MassAndDensity), 1.5);
}

// The expected values are the solution of the normal equations in exact fractions.
TEST(Separation, FitsAgreeWithAnExactCalculation) {
  const Curve readings = {{20, 175.25}, {80, 170.5},  {150, 167.5},
                          {210, 165},   {280, 163.5}, {350, 161.5}};
  // The fields are the whole rock, then ferro with its error and para with its error. The first is
  // the sum of the two components: 149.7479 + 25.3695 = 175.1174.
  EXPECT_THAT(FitFerroConst(readings),
              Optional(FieldsAre(Near(175.1174), Near(149.7479), Near(0.4325), Near(25.3695),
                                 Near(0.6078))));
  EXPECT_THAT(FitFerroSloped(readings),
              Optional(FieldsAre(Near(175.1202), Near(149.6906), Near(3.2570), Near(25.4295),
                                 Near(3.2316))));
}

TEST(Separation, RecoversAnExactCurveFromAShortInterval) {
  // At 20 degrees the law gives a ferro part of 5 and a para part of 100. The fit sees only 300 to
  // 310 degrees, and readings are floats, so the way back to 20 degrees needs the wider tolerance.
  const auto law = [](int t) { return 5 + 0.01 * (t - 20) + 100 * 293.0 / (t + 273); };
  EXPECT_THAT(FitFerroSloped(Sampled(300, 310, 1, law)),
              Optional(AllOf(Field(&Components::para, Near(100, 0.2)),
                             Field(&Components::ferro, Near(5, 0.2)))));
}

TEST(Separation, UsesTheHeatingBranchAndOnePointMoreAndRefusesTooLittle) {
  const Curve curve = {{100, 9}, {200, 7}, {200, 7}, {300, 6}, {290, 6}, {280, 6}, {270, 6}};
  // Three heating readings lie in the interval and one more is added, which makes the four that
  // are needed. From 250 degrees there are only two; the cooling readings must not fill the gap.
  EXPECT_TRUE(FitBothModels(curve, {200, 300}));
  EXPECT_FALSE(FitBothModels(curve, {250, 300}));
  // Four readings at only two temperatures cannot determine the three unknowns of the sloped
  // model.
  EXPECT_FALSE(FitBothModels({{100, 9}, {100, 8}, {100, 9}, {200, 7}}, {0, 300}));
  // The hyperbola divides by t + 273, which is zero at the first reading.
  EXPECT_FALSE(FitBothModels(Sampled(-273, 0, 10, Zero), {-300, 0}));
}

TEST(Alteration, ComparesTheBranchesAtWholeDegrees) {
  const auto falling = [](int t) { return 200 - t / 10.0; };
  EXPECT_THAT(AlterationIndex(Joined(Sampled(20, 700, 1, falling), Sampled(699, 40, -1, falling))),
              Optional(FieldsAre(0, 0, 41)));
  // Differences are percentages of the heating value: 220 against 200 is 10, and 100 against 200
  // is -50, the largest, found at 500 degrees.
  EXPECT_THAT(AlterationIndex({{20, 200}, {700, 200}, {500, 100}, {140.5, 220}, {40.5, 220}}),
              Optional(FieldsAre(Near(10), Near(-50), 500)));
  EXPECT_FALSE(AlterationIndex({{20, 0}, {700, 200}, {40, 100}}));
  EXPECT_FALSE(AlterationIndex({{20, 1}, {30, 1}, {40, 1}}));
  // The branches share only 40.1 to 40.9, which contains no whole degree.
  EXPECT_FALSE(AlterationIndex({{20, 1}, {40.9, 1}, {40.1, 1}}));
}

TEST(Axes, TemperaturesRunBetweenHundreds) {
  struct Case {
    Interval range;
    int first, step, last, end;
    float last_drawn;
  };
  // Ticks stay within -200 and 800 however wide the range is, and a range wholly above 800 still
  // gets an axis. The drawn part may pass the last tick: 700 is followed by 750.
  for (const auto& [range, first, step, last, end, last_drawn] : std::vector<Case>{
           {{0, 800}, 0, 100, 800, 950, 800},
           {{0, 700}, 0, 100, 700, 800, 750},
           {{-150, 420}, -100, 100, 400, 500, 400},
           {{-200, 0}, -200, 50, 0, 50, 0},
           {{-1e30, 700}, -200, 200, 800, 900, 800},
           {{60, 140}, 0, 50, 200, 250, 200},
           {{900, 1e30}, 700, 50, 800, 850, 800},
       }) {
    const TemperatureAxis axis = TemperatureAxisFor(range);
    EXPECT_EQ(std::tuple(axis.ticks[0], axis.ticks[1], axis.ticks.back(), axis.end),
              std::tuple(first, first + step, last, end));
    EXPECT_EQ(axis.drawn, (Interval{static_cast<float>(first), last_drawn}));
  }
}

TEST(Axes, SusceptibilitiesAreEnclosedInRoundNumbers) {
  struct Case {
    SusceptibilityAxis axis;
    std::vector<double> labels;
    double top;
  };
  // The top is the last label plus a fifth of the labelled span: 5000 + 5000 / 5 = 6000. Equal or
  // zero limits are spread first so that the span is not zero.
  for (const auto& [axis, labels, top] : std::vector<Case>{
           {AutomaticAxis({123, 4567}), {0, 2500, 5000}, 6000},
           {AutomaticAxis({0.7, 0.95}), {0.7, 0.85, 1}, 1.06},
           {AutomaticAxis({21000, 25000}), {21, 23.5, 26}, 27},
           {AutomaticAxis({100, 100}), {0, 100, 200}, 240},
           {AutomaticAxis({0, 0}), {-1, 0, 1}, 1.4},
           {WholeNumberAxis({-140.2, -138.6}), {-141, -139, -138}, -137.4},
       }) {
    EXPECT_THAT(axis.labels, Pointwise(DoubleNear(1e-9), labels));
    EXPECT_NEAR(axis.bottom, labels.front(), 1e-9);
    EXPECT_NEAR(axis.top, top, 1e-9);
  }
}

}  // namespace
}  // namespace korvane::morvin6
