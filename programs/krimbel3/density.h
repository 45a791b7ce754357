#pragma once

#include <cstddef>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "anisotropy/direction.h"
#include "net/equal_area.h"

/// The smoothed density of axes: at each point of the net, the sum over all axes of exp(k c^2),
/// where k is the smoothing factor and c the cosine of the angle between the point and the axis.
namespace korvane::krimbel3 {

inline constexpr PixelNet kContourNet{{220, 220}, 200};
inline constexpr int kBandCount = 10;

struct PixelDensity {
  Pixel pixel;
  float density = 0;
};

struct DensityField {
  /// Every pixel of the net but its centre and its top and left tips, row by row from the bottom.
  std::vector<PixelDensity> pixels;
  float mean = 0;
  float lowest = 0;
  float highest = 0;

  /// 1 to kBandCount, in equal steps from the lowest density to the highest; 1 in a flat field.
  int BandOf(float density) const;
};

/// Whether the factor is above 0, and so small that no density of that many directions can
/// overflow single precision. 70 is usable for the largest data file.
bool IsUsableSmoothing(float smoothing, std::size_t direction_count);

using RowObserver = std::function<void(std::span<const PixelDensity>)>;

/// For a usable smoothing factor, each density is within 1E-5 of its exact value, relatively.
/// `on_row` sees each row of pixels as soon as it is ready.
DensityField ScanNet(std::span<const Direction> directions, float smoothing,
                     const RowObserver& on_row = {});

/// The contents of a text file with one line for each pixel.
std::string DensityListing(const DensityField& field);

}  // namespace korvane::krimbel3
