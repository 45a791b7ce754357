/*
 * Checks the least-squares line and the correlation coefficient against numbers worked by hand, a
 * perfect line at large x, and inputs that have no answer and give an empty result.
 */
#include "fitting/straight_line.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace korvane {
namespace {

using Pairs = std::vector<DataPair>;

TEST(StraightLine, WorkedExample) {
  // Both means are 2.5, Sxx is 5 and Sxy is 4, hence the slope 4 / 5; the squared residuals sum to
  // 1.8, and 1.8 / (4 - 2) is the 0.9 below.
  const Pairs pairs = {{1, 1}, {2, 3}, {3, 2}, {4, 4}};
  const StraightLine line = LinearLeastSquares(pairs).value();
  EXPECT_NEAR(line.slope, 0.8, 1e-12);
  EXPECT_NEAR(line.intercept, 0.5, 1e-12);
  EXPECT_NEAR(line.slope_error, std::sqrt(0.9 / 5), 1e-12);
  EXPECT_NEAR(line.intercept_error, std::sqrt(0.9 * 30 / 20), 1e-12);
  EXPECT_NEAR(CorrelationCoefficient(pairs).value(), 0.8, 1e-12);
}

TEST(StraightLine, AnExactLineFarFromTheOriginHasNoError) {
  Pairs pairs;
  for (int i = 0; i < 50; ++i) pairs.push_back({1e6 + 0.1 * i, 7 - 1.3 * (1e6 + 0.1 * i)});
  EXPECT_NEAR(LinearLeastSquares(pairs).value().slope, -1.3, 1e-8);
  EXPECT_NEAR(LinearLeastSquares(pairs).value().slope_error, 0, 1e-8);
  EXPECT_NEAR(CorrelationCoefficient(pairs).value(), -1, 1e-8);
}

TEST(StraightLine, UndefinedCases) {
  EXPECT_FALSE(LinearLeastSquares(Pairs{{1, 1}, {2, 2}}));
  // Rounding can move the mean of equal values of 0.1 off 0.1 itself, and a spread of zero must
  // still be recognised.
  EXPECT_FALSE(LinearLeastSquares(Pairs{{0.1, 1}, {0.1, 2}, {0.1, 3}}));
  EXPECT_FALSE(CorrelationCoefficient(Pairs{{1, 0.1}, {2, 0.1}, {3, 0.1}}));
}

}  // namespace
}  // namespace korvane
