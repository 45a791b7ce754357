/*
 * Turns specimen records into rows of mean values and anisotropy factors, then adds statistics for
 * each column. The factors come from the eigenvalues of each record's tensor, and the finished
 * rows are read again slot by slot for averages and deviations. The tensors are also kept, because
 * the factors of the mean tensor are computed from their mean and not from the averaged factors.
 */
#include "nebrik3/factor_table.h"

#include <cmath>
#include <numeric>

#include "anisotropy/eigen.h"
#include "anisotropy/factors.h"

namespace korvane::nebrik3 {
namespace {

struct ColumnStatistics {
  std::optional<double> average;
  std::optional<double> deviation;
};

// Most factors lie near 1 and differ in the third decimal, so the squares are summed about the
// average.
ColumnStatistics StatisticsOf(std::span<const double> values) {
  if (values.empty()) return {};
  const auto count = static_cast<double>(values.size());
  const double average = std::accumulate(values.begin(), values.end(), 0.0) / count;
  if (values.size() < 2) return {average, std::nullopt};
  double squares = 0;
  for (const double value : values) squares += (value - average) * (value - average);
  // For 1.01 and 1.03 the average is 1.02 and the squares sum to 0.0002; divided by 1, the root is
  // about 0.014.
  return {average, std::sqrt(squares / (count - 1))};
}

std::vector<double> FactorColumn(std::span<const SpecimenRow> rows, std::size_t slot) {
  std::vector<double> column;
  for (const SpecimenRow& row : rows) {
    const std::optional<float>& factor = row.values.factors[slot];
    // Missing factors and markers are left out, so columns can rest on different counts: one
    // marker among 10 specimens leaves 9 values in that slot and 10 elsewhere.
    if (factor && !IsMarker(*factor)) column.push_back(*factor);
  }
  return column;
}

}  // namespace

FactorTable TabulateFactors(std::span<const AmsSpecimenRecord> specimens,
                            const FactorSelection& selection) {
  // Returns before MeanOf would have to average no tensors at all.
  if (specimens.empty()) return {};
  const auto factors_of = [&](const Matrix3& tensor) {
    return ListAnisotropyFactors(selection, JacobiEigen(tensor).values);
  };

  FactorTable table;
  std::vector<double> mean_values;
  std::vector<Matrix3> tensors;
  for (const AmsSpecimenRecord& record : specimens) {
    const Matrix3 tensor = LoadTensorFromRecord(record);
    table.specimens.push_back({record.ListedName(), {record.TensorMean(), factors_of(tensor)}});
    mean_values.push_back(record.TensorMean());
    tensors.push_back(tensor);
  }

  const ColumnStatistics of_means = StatisticsOf(mean_values);
  table.average.mean_value = of_means.average;
  table.deviation.mean_value = of_means.deviation;
  for (std::size_t slot = 0; slot < kListedFactors; ++slot) {
    const ColumnStatistics of_factor = StatisticsOf(FactorColumn(table.specimens, slot));
    table.average.factors[slot] = of_factor.average;
    table.deviation.factors[slot] = of_factor.deviation;
  }
  table.mean_tensor = factors_of(MeanOf(tensors));
  return table;
}

}  // namespace korvane::nebrik3
