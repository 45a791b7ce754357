#pragma once

#include <optional>
#include <span>
#include <vector>

#include "anisotropy/direction.h"
#include "datafiles/ams_file.h"

namespace korvane::brask3 {

/// T works on the logarithms of the principal values, U on the values themselves.
enum class ShapeParameter { T, U };

/// U as soon as one specimen has a negative diagonal component.
ShapeParameter ShapeParameterFor(std::span<const AmsSpecimenRecord> specimens);

struct ExtremeAxes {
  Direction maximum;  ///< K1
  Direction minimum;  ///< K3
};

struct QuickViewRow {
  float mean = 0;    ///< Km, times the unit factor
  float degree = 0;  ///< P
  float shape = 0;   ///< T or U
  ExtremeAxes geographic;
  bool not_turned = false;  ///< so "geographic" is in the specimen's own coordinates
  /// These three belong to the specimen's first fabric code, and need its foliation.
  std::optional<ExtremeAxes> palaeogeographic;
  std::optional<Direction> foliation_pole;
  std::optional<Direction> lineation;
};

/// None when Km, P or the shape has no finite value.
std::optional<QuickViewRow> ComputeRow(const AmsSpecimenRecord& record, ShapeParameter shape,
                                       double unit_factor);

struct QuickViewTable {
  ShapeParameter shape = ShapeParameter::T;
  std::vector<QuickViewRow> rows;
};

/// The three ticks of an axis; `high` is always above `low`.
struct AxisTicks {
  double low = 0;
  double middle = 0;
  double high = 0;

  /// 0 at `low` and 1 at `high`.
  double ShareOf(double value) const { return (value - low) / (high - low); }
};

/// From 1 to beyond the largest P, in hundredths.
AxisTicks DegreeAxis(std::span<const QuickViewRow> rows);

/// From the smallest Km to the largest, or a tenth to either side where they are the same.
AxisTicks MeanAxis(std::span<const QuickViewRow> rows);

}  // namespace korvane::brask3
