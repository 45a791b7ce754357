/*
 * Checks the density net of krimbel3 against a direct formula, along with the limit on smoothing
 * and the ten bands. Deviations are judged as ratios, since densities span many powers of ten.
 */
#include "krimbel3/density.h"

#include <gmock/gmock.h>

#include <cmath>

namespace korvane::krimbel3 {
namespace {

/// By spherical trigonometry, in double precision.
double ExactDensity(Pixel pixel, const std::vector<Direction>& directions, double smoothing) {
  // The net is an equal-area projection of radius 200 around pixel 220, 220, with y growing
  // downwards. For a distance r in radii, sin(plunge) = 1 - r * r: the centre plunges 90 degrees,
  // the rim 0.
  const double north = (220 - pixel.y) / 200.0;
  const double east = (pixel.x - 220) / 200.0;
  const double azimuth = std::atan2(east, north);
  const double plunge = std::asin(1 - north * north - east * east);
  double sum = 0;
  for (const auto& [declination, inclination] : directions) {
    const double cosine = std::sin(plunge) * std::sin(Radians(inclination)) +
                          std::cos(plunge) * std::cos(Radians(inclination)) *
                              std::cos(azimuth - Radians(declination));
    // Squaring makes a direction and its opposite count the same.
    sum += std::exp(smoothing * cosine * cosine);
  }
  return sum;
}

TEST(Density, AgreesWithItsDefinitionAtEveryPixel) {
  std::vector<Direction> scattered(70);
  for (int i = 0; i < 70; ++i) scattered[i] = {i * 137.5, i * 2.5 - 85};
  const std::vector<std::pair<std::vector<Direction>, float>> cases = {
      {{{47, 3}}, 88.7F}, {{{200, -50}}, 70}, {{{0, 90}, {90, 0}}, 1}, {scattered, 40}};
  for (const auto& [directions, smoothing] : cases) {
    SCOPED_TRACE(smoothing);
    ASSERT_TRUE(IsUsableSmoothing(smoothing, directions.size()));
    const DensityField field = ScanNet(directions, smoothing);
    // 125,629 points of the grid lie in the circle.
    ASSERT_EQ(field.pixels.size(), 125629 - 3);
    double sum = 0, lowest = INFINITY, highest = 0;
    for (const auto& [pixel, density] : field.pixels) {
      const double exact = ExactDensity(pixel, directions, smoothing);
      ASSERT_NEAR(density / exact, 1, 1e-5) << pixel.x << ", " << pixel.y;
      sum += exact;
      lowest = std::min(lowest, exact);
      highest = std::max(highest, exact);
    }
    EXPECT_NEAR(field.mean / (sum / 125626), 1, 1e-5);
    EXPECT_NEAR(field.lowest / lowest, 1, 1e-5);
    EXPECT_NEAR(field.highest / highest, 1, 1e-5);
  }
}

TEST(Density, TheSmoothingLimitFallsWithTheNumberOfDirections) {
  // The sum of exponentials has to stay below the largest float, about 3.4e38. exp(85) is about
  // 8.2e36, so 10 directions reach 8.2e37 and pass, while 100 reach 8.2e38.
  EXPECT_TRUE(IsUsableSmoothing(70, 32765));
  EXPECT_TRUE(IsUsableSmoothing(85, 10));
  EXPECT_FALSE(IsUsableSmoothing(85, 100));
}

TEST(Density, BandsAreTenEqualSteps) {
  const DensityField field{.lowest = 5, .highest = 25};
  // Steps are (25 - 5) / 10 = 2 wide, so 6.9 is in band 1 and 7.1 in band 2. The highest value
  // would open an eleventh band and is put in the tenth.
  for (const auto& [density, band] :
       {std::pair{5.0F, 1}, {6.9F, 1}, {7.1F, 2}, {23.1F, 10}, {25.0F, 10}}) {
    EXPECT_EQ(field.BandOf(density), band) << density;
  }
  EXPECT_EQ((DensityField{.lowest = 3, .highest = 3}.BandOf(3)), 1);
}

}  // namespace
}  // namespace korvane::krimbel3
