#pragma once

#include <optional>
#include <string_view>

namespace korvane {

/// What the tensors of a standard AMS data file are. The defaults serve an unknown extension.
struct DataKind {
  std::string_view kind;
  std::string_view unit;
  std::string_view symbol;  ///< the heading of the mean value, four characters
  double unit_factor = 1;   ///< turns the characteristic and the norming factor into `unit`
};

/// By the extension in upper case; none for one that names no kind.
std::optional<DataKind> DescribeDataKind(std::string_view extension);

/// What else the suite keeps in files with this extension, in upper case, such as "a curve file".
/// None for the extensions of AMS data and for those that the suite does not know.
std::optional<std::string_view> OtherKindOf(std::string_view extension);

}  // namespace korvane
