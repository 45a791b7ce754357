/*
 * Does the arithmetic of the separation: the remanence tensor gives the shape of the ferromagnetic
 * part, the typed mean its size, and the total minus this part is the paramagnetic one.
 */
#include "quintel3/separation.h"

#include <cmath>
#include <limits>

#include "datafiles/tensor_construction.h"

namespace korvane::quintel3 {
namespace {

/// The sign of a negative mean stays in the tensor, or its K1 and K3 would change places.
AmsSpecimenRecord WithTensor(AmsSpecimenRecord record, const Matrix3& tensor, double mean) {
  record.characteristic = static_cast<float>(mean);
  record.norming_factor = std::abs(record.characteristic);
  // A mean of -2 with a diagonal of -3, -2, -1 is stored as -1.5, -1, -0.5 with a norming factor
  // of 2.
  record.tensor = ComponentsOf(tensor / std::abs(mean));
  return record;
}

}  // namespace

std::optional<Matrix3> FerroShapeTensor(const Matrix3& remanence) {
  constexpr double kCubeRoot = 3;
  const PrincipalAxes axes = PrincipalAxesOf(remanence);
  const auto [r1, r2, r3] = axes.values;
  // Both ratios divide by r3; written this way, the test rejects NaN too.
  if (!(r3 > 0)) return std::nullopt;
  const std::array<Direction, 3> directions = axes.Directions();
  return TensorFromPrincipalDirections(directions[0], directions[2], r1 / r3, r2 / r3, kCubeRoot);
}

std::optional<Components> SeparateComponents(const AmsSpecimenRecord& total,
                                             const Matrix3& ferro_shape, double ferro_mean) {
  const Matrix3 ferro = ferro_shape * ferro_mean;
  // The stored tensor is normed, so it is scaled back before the subtraction.
  const Matrix3 para = LoadTensorFromRecord(total) * total.norming_factor - ferro;
  const double para_mean = para.Trace() / 3;
  // With a norming factor of 1000, a mean within about 0.00012 of zero counts as rounding.
  const double rounding = std::numeric_limits<float>::epsilon() * std::abs(total.norming_factor);
  if (ferro_mean == 0 || !(std::abs(para_mean) > rounding)) return std::nullopt;

  Components components{WithTensor(total, para, para_mean), WithTensor(total, ferro, ferro_mean)};
  if (components.para.IsDefective() || components.ferro.IsDefective()) return std::nullopt;
  return components;
}

}  // namespace korvane::quintel3
