#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "morvin6/curve_file.h"

namespace korvane::morvin6 {

/// A measurement as the instrument delivers it.
struct RawCurveFile {
  struct Point {
    float time = 0;
    float temperature = 0;
    float measured = 0;
    float corrected = 0;
  };

  std::string path;
  std::array<float, 5> parameters{};  ///< the first five of a curve file
  std::string state;
  std::vector<Point> points;
};

enum class Sample { FreeFurnace, Specimen };

/// Whether the first line begins with "TIME".
bool IsRawCurve(std::string_view contents);

/// Throws Failure unless the contents parse to their end and hold a point. After the state, each
/// line that is not blank holds the four numbers of one point.
RawCurveFile ParseRawCurve(std::string path, std::string_view contents);

/// The curve file that takes the raw file's place. Throws Refusal when it cannot hold all of it.
CurveFile ConvertRawCurveFile(const RawCurveFile& raw, Sample sample);

}  // namespace korvane::morvin6
