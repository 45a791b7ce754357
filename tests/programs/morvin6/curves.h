#pragma once

#include <string>
#include <vector>

#include "morvin6/curve_file.h"

namespace korvane::morvin6 {

/// Readings every `step` degrees from `first` to `last`, upwards or downwards.
inline Curve Sampled(int first, int last, int step, const auto& value_at) {
  Curve curve;
  for (int degree = first; step > 0 ? degree <= last : degree >= last; degree += step) {
    curve.push_back({static_cast<float>(degree), static_cast<float>(value_at(degree))});
  }
  return curve;
}

inline Curve Joined(Curve first, const Curve& second) {
  first.insert(first.end(), second.begin(), second.end());
  return first;
}

inline std::vector<float> ValuesOf(const Curve& curve) {
  std::vector<float> values;
  for (const Reading reading : curve) values.push_back(reading.value);
  return values;
}

/// The bytes of a curve file with text put into the record of a point, from a column counted from 1
/// on.
inline std::string Edited(std::string bytes, int point, int column, std::string_view text) {
  constexpr int kRecordSize = 79;
  bytes.replace(point * kRecordSize + column - 1, text.size(), text);
  return bytes;
}

/// A file with the curve as both its measured and its corrected column.
inline CurveFile FileOf(const Curve& curve, std::string_view state,
                        const std::vector<float>& parameters = {}) {
  CurveFile file = CurveFile::WithPoints("C:\\S.CUR", static_cast<int>(curve.size()));
  file.SetState(state);
  for (int point = 1; const Reading reading : curve) {
    file.Set(point++, Column::Temperature, reading.temperature);
  }
  file.SetColumn(Column::Measured, curve);
  file.SetColumn(Column::Corrected, curve);
  for (int number = 1; const float value : parameters) file.Set(CurveParameters{number++}, value);
  return file;
}

}  // namespace korvane::morvin6
