#pragma once

#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "datafiles/ams_file.h"
#include "datafiles/geological_file.h"

/// From specimen into geographic coordinates, by the field data of the geological file.
namespace korvane::veskin3 {

/// Finds the geological record that belongs to a specimen. The file must outlive this.
class Partners {
 public:
  explicit Partners(const GeologicalFile& geology);

  /// The record with exactly this name. Otherwise the one with the longest name that this one
  /// contains, so that the record of a core serves all specimens cut from it. The first of equals
  /// wins, and there may be none.
  const GeologicalSpecimenRecord* Of(std::string_view specimen_name) const;

  /// Whether the specimen gets a record of another name although an uncounted one has its own.
  bool PassesOverOwnLine(std::string_view specimen_name) const;

 private:
  struct Candidate {
    std::string name;  ///< without its padding
    const GeologicalSpecimenRecord* record;
  };

  std::vector<Candidate> longest_first_;
  std::set<std::string> uncounted_names_;
};

/// The specimen with its tensor rotated and the fabric sets of its partner, a counted specimen of
/// `geology`, by the orientation parameters of the locality. A blank number field reads as 0.
/// Throws Failure when the tensor, or a field of the partner or a parameter, is no usable number;
/// the failure names the field's line and column.
AmsSpecimenRecord InGeographicSystem(AmsSpecimenRecord specimen,
                                     const GeologicalSpecimenRecord& partner,
                                     const GeologicalFile& geology);

}  // namespace korvane::veskin3
