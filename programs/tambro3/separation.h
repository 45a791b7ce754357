#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "datafiles/ams_file.h"
#include "fitting/straight_line.h"

/// The separation after Henry & Daly. Where specimens share one paramagnetic tensor and differ only
/// in their amount of one ferromagnetic fabric, each component of the measured tensor is a straight
/// line against the mean value, and the slopes are the normed ferromagnetic tensor.
namespace korvane::tambro3 {

inline constexpr std::array<std::string_view, 6> kComponentNames = {"11", "22", "33",
                                                                    "12", "23", "13"};

/// Every six values are in the order of kComponentNames.
struct Separation {
  std::size_t specimen_count = 0;
  double mean_norming_factor = 0;
  double mean_characteristic = 0;
  Vector<6> total{};  ///< the mean of the normed tensors
  Vector<6> ferro{};
  Vector<6> ferro_errors{};  ///< standard errors
  /// None for a component that is the same in all specimens.
  std::array<std::optional<double>, 6> correlations;
};

/// One component of the measured tensors (y) against their signed mean value (x), both in the
/// units of the file.
std::vector<DataPair> ComponentAgainstMean(std::span<const AmsSpecimenRecord> specimens,
                                           std::size_t component);

/// Of specimens that are not defective. None for fewer than three, or when all have one mean value.
std::optional<Separation> SeparateFerromagnetic(std::span<const AmsSpecimenRecord> specimens);

}  // namespace korvane::tambro3
