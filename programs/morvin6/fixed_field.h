#pragma once

#include <optional>
#include <string>

namespace korvane::morvin6 {

/// A number as a field of a curve file: rounded to `decimals` with ties upwards, without a zero
/// before the point, and right-aligned in `width` characters.
///
/// One that is too wide gives up decimals, but never a digit before the point. None when it still
/// does not fit, or is not finite.
std::optional<std::string> FormatFixedField(float value, int decimals, int width);

}  // namespace korvane::morvin6
