#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "datafiles/ams_file.h"
#include "datafiles/geological_file.h"

/// From specimen into geographic coordinates, by the field data of the geological file.
namespace korvane::veskin3 {

/// Finds the line of the geological file that belongs to a specimen. The file must outlive this.
class Partners {
 public:
  explicit Partners(const GeologicalFile& geology);

  /// The line with exactly this name, whether the count takes it in or not. Otherwise the one with
  /// the longest name that this one contains, so that the line of a core serves all specimens cut
  /// from it. The first of equals wins, and there may be none.
  const GeologicalSpecimenRecord* Of(std::string_view specimen_name) const;

  /// The number of the line that Of() finds for a specimen, which may lie beyond the count; 0 when
  /// there is none.
  std::size_t LineFor(std::string_view specimen_name) const;

  /// Whether the specimen has a line, but one that the count does not take in.
  bool LiesBeyondCount(std::string_view specimen_name) const;

 private:
  struct Candidate {
    std::string name;  ///< without its padding
    const GeologicalSpecimenRecord* record;
    std::size_t line;
  };

  const Candidate* Find(std::string_view specimen_name) const;

  std::vector<Candidate> longest_first_;
  std::size_t first_uncounted_line_;
};

/// The orientation parameters p1 to p4 of the locality. A blank one reads as 0. Throws Failure
/// naming the column of line 1 where one is no usable number, or where p4 is too large to be
/// subtracted from an angle.
std::array<double, 4> OrientationParametersOf(const GeologicalFile& geology);

/// The specimen with its tensor rotated and the fabric sets of its partner, a counted specimen of
/// `geology`, by the orientation parameters of the locality. A blank number field reads as 0.
/// Throws Failure when the tensor, or a field of the partner, is no usable number; the failure
/// names the field's line and column.
AmsSpecimenRecord InGeographicSystem(AmsSpecimenRecord specimen,
                                     const GeologicalSpecimenRecord& partner,
                                     const GeologicalFile& geology,
                                     const std::array<double, 4>& parameters);

}  // namespace korvane::veskin3
