/*
 * Fits a straight line to each tensor component against the mean value and takes the slopes as the
 * ferromagnetic tensor. The averages of the measured data follow only when all six fits have
 * succeeded.
 */
#include "tambro3/separation.h"

namespace korvane::tambro3 {

std::vector<DataPair> ComponentAgainstMean(std::span<const AmsSpecimenRecord> specimens,
                                           std::size_t component) {
  std::vector<DataPair> pairs;
  pairs.reserve(specimens.size());
  for (const AmsSpecimenRecord& specimen : specimens) {
    const double norming_factor = specimen.norming_factor;
    // A characteristic that was never filled in has no sign to give.
    const double mean = specimen.characteristic == 0 ? norming_factor : specimen.SignedMean();
    // The record holds the tensor normed, so the factor brings it back to the file's units: a
    // component of 1.02 with a norming factor of 500 gives 510.
    pairs.push_back({mean, specimen.tensor[component] * norming_factor});
  }
  return pairs;
}

std::optional<Separation> SeparateFerromagnetic(std::span<const AmsSpecimenRecord> specimens) {
  Separation result{.specimen_count = specimens.size()};
  for (std::size_t component = 0; component < kComponentNames.size(); ++component) {
    const std::vector<DataPair> pairs = ComponentAgainstMean(specimens, component);
    const std::optional<StraightLine> line = LinearLeastSquares(pairs);
    // A single component without a line ends the whole separation, so a result never holds a
    // partly filled tensor.
    if (!line) return std::nullopt;
    result.ferro[component] = line->slope;
    result.ferro_errors[component] = line->slope_error;
    result.correlations[component] = CorrelationCoefficient(pairs);
  }

  std::vector<Matrix3> tensors;
  for (const AmsSpecimenRecord& specimen : specimens) {
    tensors.push_back(LoadTensorFromRecord(specimen));
    result.mean_norming_factor += specimen.norming_factor;
    result.mean_characteristic += specimen.characteristic;
  }
  // Not zero, since too few specimens have already ended the function at the first fit.
  const auto count = static_cast<double>(specimens.size());
  result.total = TensorMatrixVector(MeanOf(tensors));
  result.mean_norming_factor /= count;
  result.mean_characteristic /= count;
  return result;
}

}  // namespace korvane::tambro3
