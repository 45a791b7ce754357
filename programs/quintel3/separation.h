#pragma once

#include <optional>

#include "datafiles/ams_file.h"

/// The separation of one specimen's AMS with the help of its anisotropy of remanence.
namespace korvane::quintel3 {

/// The susceptibility fabric of the grains that carry a remanence: the axes of the remanence tensor
/// and the cube roots of its principal values, scaled to the product 1. None when one of those
/// values is not positive. The tensor must be finite.
std::optional<Matrix3> FerroShapeTensor(const Matrix3& remanence);

/// Two copies of a susceptibility record, each with the mean value and the tensor of one component.
struct Components {
  AmsSpecimenRecord para;
  AmsSpecimenRecord ferro;
};

/// Takes `ferro_shape` times `ferro_mean`, which is in the units of the record, from its tensor.
/// None when a component cannot be normed: its mean is zero as far as the record's digits can
/// tell, or its numbers are too large to be stored.
std::optional<Components> SeparateComponents(const AmsSpecimenRecord& total,
                                             const Matrix3& ferro_shape, double ferro_mean);

}  // namespace korvane::quintel3
