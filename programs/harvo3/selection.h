#pragma once

#include <map>
#include <span>
#include <string>
#include <vector>

#include "datafiles/locality.h"
#include "platform/files.h"

/// The choice of files by the geological codes of their localities.
namespace korvane::harvo3 {

/// The order of the stratigraphic units.
class StratigraphicScale {
 public:
  StratigraphicScale() = default;
  /// Each line has a position in columns 1 to 9, a number or blank for 0, and a code in columns
  /// 10 to 18. Throws Failure, naming the line, for a position that is not a number.
  explicit StratigraphicScale(std::span<const std::string> lines);

  /// The position of a code in any case: the last one listed, or 0 when it is not on the scale.
  double LookupStratigraphicValue(std::string_view code) const;

 private:
  std::map<std::string, double> positions_;
};

/// Every code has the four characters of a stored one. An empty list sets no condition.
struct PoolingSelection {
  std::string lower_stratigraphy;
  std::string upper_stratigraphy;
  std::vector<std::string> lithostratigraphies;
  std::vector<std::string> rock_types;
  std::vector<std::string> regional_positions;
  StratigraphicScale scale;

  bool LimitsStratigraphy() const { return !lower_stratigraphy.starts_with('0'); }
};

/// From "anipool.sav" and, when that limits the stratigraphy, "anistrat.sav". Throws Failure when
/// one is missing or the first is malformed.
PoolingSelection ReadPoolingSelection(const Files& files);

bool MatchGeologicalSelection(const PoolingSelection& selection, const Locality& locality);

}  // namespace korvane::harvo3
