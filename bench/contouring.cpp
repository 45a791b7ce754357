/*
 * Measures the contouring scan, a plain counterpart and the text listing of the densities. Seeded
 * random directions go through ScanNet, whose field is timed, listed or held against PlainDensity
 * pixel by pixel. The plain loop thus serves as a yardstick for speed and as a check on the
 * values, reported as a counter.
 */
#include <benchmark/benchmark.h>

#include <cmath>
#include <random>
#include <vector>

#include "krimbel3/density.h"

namespace korvane::krimbel3 {
namespace {

constexpr float kSmoothing = 20;

std::vector<Direction> ScatteredDirections(std::int64_t count) {
  // The fixed seed gives the same directions in each run, so that timings can be compared.
  std::mt19937 random(1);
  std::normal_distribution<double> normal;
  std::vector<Direction> directions(count);
  for (Direction& direction : directions) {
    // Three independent normal components favour no direction, so the points spread evenly over
    // the sphere before they are turned down; DirectionOf needs no unit length.
    direction = DirectionOf(OrientDown({normal(random), normal(random), normal(random)}));
  }
  return directions;
}

/// The density straight from its definition, with sines, cosines and exp for each pair of a pixel
/// and a direction. Single precision makes it as quick as such a loop gets.
float PlainDensity(Pixel pixel, std::span<const Direction> directions) {
  // Pixel (220, 220) is the origin and 200 pixels make one unit; y is flipped, so pixel (220, 20)
  // becomes (0, 1).
  const Vector3 point = VectorAt({(pixel.x - 220) / 200.0, (220 - pixel.y) / 200.0});
  const std::array<float, 3> grid = {static_cast<float>(point[0]), static_cast<float>(point[1]),
                                     static_cast<float>(point[2])};
  float sum = 0;
  for (const Direction direction : directions) {
    const auto azimuth = static_cast<float>(Radians(direction.declination));
    const auto plunge = static_cast<float>(Radians(direction.inclination));
    const float cosine =
        (std::cos(azimuth) * grid[0] + std::sin(azimuth) * grid[1]) * std::cos(plunge) +
        std::sin(plunge) * grid[2];
    sum += std::exp(kSmoothing * cosine * cosine);
  }
  return sum;
}

void ContouringByPlainLoop(benchmark::State& state) {
  const std::vector<Direction> directions = ScatteredDirections(state.range(0));
  const DensityField fast = ScanNet(directions, kSmoothing);
  float difference = 0;
  while (state.KeepRunning()) {
    for (const auto& [pixel, density] : fast.pixels) {
      // The ratio makes the difference relative: 102 against 100 counts as 0.02.
      difference = std::max(difference, std::abs(density / PlainDensity(pixel, directions) - 1));
    }
  }
  state.counters["largest_difference"] = difference;
}

void Contouring(benchmark::State& state) {
  const std::vector<Direction> directions = ScatteredDirections(state.range(0));
  while (state.KeepRunning()) benchmark::DoNotOptimize(ScanNet(directions, kSmoothing));
}

void DensitiesAsText(benchmark::State& state) {
  const DensityField field = ScanNet(ScatteredDirections(100), kSmoothing);
  while (state.KeepRunning()) benchmark::DoNotOptimize(DensityListing(field));
}

BENCHMARK(ContouringByPlainLoop)->Arg(1000)->Unit(benchmark::kMillisecond);
BENCHMARK(Contouring)->Arg(30)->Arg(1000)->Unit(benchmark::kMillisecond);
BENCHMARK(DensitiesAsText)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace korvane::krimbel3
