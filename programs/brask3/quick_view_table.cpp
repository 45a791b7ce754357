/*
 * Computes the plotted values of each specimen and the axis ticks that hold them.
 * ShapeParameterFor has to see all specimens before the first ComputeRow, which takes its answer;
 * DegreeAxis and MeanAxis then work on the finished rows.
 */
#include "brask3/quick_view_table.h"

#include <algorithm>
#include <cmath>

#include "fabric/reference_frames.h"
#include "fabric/specimen_system.h"
#include "text/numbers.h"

namespace korvane::brask3 {
namespace {

// Runs from -1, where the middle value equals the smallest, to 1, where it equals the largest: 3,
// 2, 1 under U give 0. Three equal values give 0/0, so ComputeRow yields no row. The values are a
// copy, so taking logarithms leaves the caller's as they were.
double ShapeOf(Vector3 values, ShapeParameter parameter) {
  if (parameter == ShapeParameter::T) {
    for (double& value : values) value = std::log(value);
  }
  return (2 * values[1] - values[0] - values[2]) / (values[0] - values[2]);
}

ExtremeAxes ExtremesOf(const PrincipalAxes& axes) {
  const std::array<Direction, 3> directions = axes.Directions();
  return {directions[0], directions[2]};
}

std::optional<ReferenceFrame> FrameOfFirstCode(const AmsSpecimenRecord& record) {
  const StructureCode code = record.fabric[0].code;
  if (code == kNoFabric || code == StructureCode{' ', ' '}) return std::nullopt;
  return FindReferenceFrame(record, code.Text());
}

}  // namespace

ShapeParameter ShapeParameterFor(std::span<const AmsSpecimenRecord> specimens) {
  const auto is_negative = [](const AmsSpecimenRecord& record) {
    return record.tensor[0] < 0 || record.tensor[1] < 0 || record.tensor[2] < 0;
  };
  return std::ranges::any_of(specimens, is_negative) ? ShapeParameter::U : ShapeParameter::T;
}

std::optional<QuickViewRow> ComputeRow(const AmsSpecimenRecord& record, ShapeParameter shape,
                                       double unit_factor) {
  if (!IsFinite(record.tensor)) return std::nullopt;
  const PrincipalAxes axes = SpecimenPrincipalDirections(record);
  const auto [k1, k2, k3] = axes.values;
  const double mean = record.TensorMean() * unit_factor;
  // A negative k1 means that all three are negative, and turning the ratio round keeps it at 1 or
  // above: -1, -2, -4 give 4 rather than 0.25.
  const double degree = k1 < 0 ? k3 / k1 : k1 / k3;
  const double shape_value = ShapeOf(axes.values, shape);
  // Must come before the casts below, since converting a double beyond the range of float is
  // undefined.
  if (!std::ranges::all_of(std::array{mean, degree, shape_value}, FitsSinglePrecision)) {
    return std::nullopt;
  }

  QuickViewRow row{static_cast<float>(mean), static_cast<float>(degree),
                   static_cast<float>(shape_value), ExtremesOf(axes), IsNotTurned(record)};
  if (const std::optional<ReferenceFrame> frame = FrameOfFirstCode(record)) {
    row.palaeogeographic = ExtremesOf(axes.Rotated(frame->ToPalaeogeographic()));
    row.foliation_pole = frame->plane.Pole();
    row.lineation = frame->direction;
  }
  return row;
}

AxisTicks DegreeAxis(std::span<const QuickViewRow> rows) {
  float largest = 1;
  for (const QuickViewRow& row : rows) largest = std::max(largest, row.degree);
  if (largest == 1) return {1, 1.01, 1.02};
  // Rounding may fall below the largest value, and then a hundredth is added: 1.234 ends at 1.24,
  // with 1.12 in the middle. The comparison is made in float because the rows hold floats.
  const double end =
      largest > static_cast<float>(RoundHalfUp(largest, 2)) ? largest + 0.01 : largest;
  return {1, RoundHalfUp((end - 1) / 2 + 1, 2), RoundHalfUp(end, 2)};
}

AxisTicks MeanAxis(std::span<const QuickViewRow> rows) {
  if (rows.empty()) return {-1, 0, 1};
  const auto [smallest, largest] = std::ranges::minmax(rows, {}, &QuickViewRow::mean);
  const double low = smallest.mean;
  const double high = largest.mean;
  const double middle = (low + high) / 2;
  // Equal means differ in their last bits, because each is the sum of a rounded diagonal.
  if (high - low > 1e-6 * std::abs(middle)) return {low, middle, high};
  // Keeps the axis from having no length, which would make ShareOf divide by zero. Equal means of
  // 50 give 45, 50 and 55.
  const double margin = middle == 0 ? 1 : std::abs(middle) / 10;
  return {middle - margin, middle, middle + margin};
}

}  // namespace korvane::brask3
