#include "krimbel3/density.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <numbers>

#include "text/column_writer.h"
#include "text/numbers.h"

namespace korvane::krimbel3 {
namespace {

constexpr int kCentre = static_cast<int>(kContourNet.centre.x);
constexpr int kRadius = static_cast<int>(kContourNet.radius);

/// How many neighbouring pixels are taken together. Longer runs are less exact; see SumOver.
constexpr std::size_t kRunLength = 32;
using RunValues = std::array<float, kRunLength>;

/// How many terms are summed in single precision before the sum moves into a double.
constexpr std::size_t kBatchSize = 32;

/// 2 to the power x, within 3E-7 for |x| < 126. Free of calls and branches, so it vectorises.
float Exp2(float x) {
  // Adding 1.5 * 2^23 rounds to a whole number and leaves that in the lowest bits.
  constexpr float kRounder = 12582912;
  const float shifted = x + kRounder;
  const float r = x - (shifted - kRounder);
  // Chebyshev's interpolation of 2^r for |r| <= 1/2, in pairs that can be worked out side by side.
  const float square = r * r;
  const float low = 1.00000008F + 0.693147188F * r;
  const float middle = 0.240221075F + 0.0555035711F * r;
  const float high = 0.00967603192F + 0.00133908634F * r;
  const float series = low + square * (middle + square * high);
  return std::bit_cast<float>(std::bit_cast<std::uint32_t>(series) +
                              (std::bit_cast<std::uint32_t>(shifted) << 23));
}

Vector3 VectorOf(Pixel pixel) {
  return VectorAt(
      {(pixel.x - kCentre) / kContourNet.radius, (kCentre - pixel.y) / kContourNet.radius});
}

/// What some axes add to the pixels of a run, whose vectors are `middle` plus `offsets`. The axes
/// are scaled so that each adds 2^(c^2), c being its dot product with the pixel's vector.
///
/// c^2 reaches 128, where single precision would cost more than 1E-5 of the result. So c is split
/// into m, its value in the middle of the run, and a small rest e. Then 2^(m^2) is taken once in
/// double precision, and only 2^(e (2m + e)) for each pixel in single.
RunValues SumOver(std::span<const Vector3> axes, const Vector3& middle,
                  const std::array<RunValues, 3>& offsets) {
  RunValues sums{};
  for (const Vector3& axis : axes) {
    const double m = Dot(axis, middle);
    const auto weight = static_cast<float>(std::exp2(m * m));
    const auto twice_m = static_cast<float>(2 * m);
    const auto north = static_cast<float>(axis[0]);
    const auto east = static_cast<float>(axis[1]);
    const auto down = static_cast<float>(axis[2]);
    // Two short loops keep the processor busier than one long chain of dependent steps.
    RunValues exponents;
    for (std::size_t i = 0; i < kRunLength; ++i) {
      const float e = north * offsets[0][i] + east * offsets[1][i] + down * offsets[2][i];
      exponents[i] = e * (twice_m + e);
    }
    for (std::size_t i = 0; i < kRunLength; ++i) sums[i] += weight * Exp2(exponents[i]);
  }
  return sums;
}

/// Fills in the densities of up to kRunLength neighbours in a row.
void ScanRun(std::span<PixelDensity> run, std::span<const Vector3> axes) {
  const Vector3 middle = VectorOf(run[run.size() / 2].pixel);
  std::array<RunValues, 3> offsets{};
  for (std::size_t i = 0; i < run.size(); ++i) {
    const Vector3 vector = VectorOf(run[i].pixel);
    for (std::size_t j = 0; j < 3; ++j) offsets[j][i] = static_cast<float>(vector[j] - middle[j]);
  }

  std::array<double, kRunLength> sums{};
  for (std::size_t first = 0; first < axes.size(); first += kBatchSize) {
    const RunValues part =
        SumOver(axes.subspan(first, std::min(kBatchSize, axes.size() - first)), middle, offsets);
    for (std::size_t i = 0; i < kRunLength; ++i) sums[i] += part[i];
  }
  for (std::size_t i = 0; i < run.size(); ++i) run[i].density = static_cast<float>(sums[i]);
}

std::vector<PixelDensity> ScanRow(int y, std::span<const Vector3> axes) {
  std::vector<PixelDensity> row;
  for (int x = kCentre - kRadius + 1; x <= kCentre + kRadius; ++x) {
    const int square = (x - kCentre) * (x - kCentre) + (y - kCentre) * (y - kCentre);
    if (square > 0 && square <= kRadius * kRadius) row.push_back({{x, y}});
  }
  for (std::size_t first = 0; first < row.size(); first += kRunLength) {
    ScanRun(std::span(row).subspan(first, std::min(kRunLength, row.size() - first)), axes);
  }
  return row;
}

}  // namespace

int DensityField::BandOf(float density) const {
  if (highest == lowest) return 1;
  const double share = (static_cast<double>(density) - lowest) / (highest - lowest);
  return std::clamp(1 + static_cast<int>(share * kBandCount), 1, kBandCount);
}

bool IsUsableSmoothing(float smoothing, std::size_t direction_count) {
  constexpr double kRoomForRounding = 1.0001;
  const double most = static_cast<double>(direction_count) * std::exp(double{smoothing});
  return smoothing > 0 && FitsSinglePrecision(most * kRoomForRounding);
}

DensityField ScanNet(std::span<const Direction> directions, float smoothing,
                     const RowObserver& on_row) {
  const double scale = std::sqrt(smoothing * std::numbers::log2e);
  std::vector<Vector3> axes;
  axes.reserve(directions.size());
  for (const Direction direction : directions) axes.push_back(Scaled(UnitVector(direction), scale));

  DensityField field;
  for (int y = kCentre + kRadius; y > kCentre - kRadius; --y) {
    const std::vector<PixelDensity> row = ScanRow(y, axes);
    field.pixels.insert(field.pixels.end(), row.begin(), row.end());
    if (on_row) on_row(row);
  }

  double sum = 0;
  for (const PixelDensity& pixel : field.pixels) sum += pixel.density;
  field.mean = static_cast<float>(sum / static_cast<double>(field.pixels.size()));
  const auto [lowest, highest] = std::ranges::minmax(field.pixels, {}, &PixelDensity::density);
  field.lowest = lowest.density;
  field.highest = highest.density;
  return field;
}

std::string DensityListing(const DensityField& field) {
  TextReport listing;
  for (const PixelDensity& pixel : field.pixels) listing.Line(StandardNumber(pixel.density));
  return listing.Text();
}

}  // namespace korvane::krimbel3
