#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "anisotropy/factor_selection.h"
#include "datafiles/ams_file.h"
#include "fabric/reference_frames.h"

namespace korvane::lustro3 {

/// The two reference codes that a specimen is turned by.
using ReferenceCodes = std::array<std::string, 2>;

/// False for "00" and for a field that holds nothing.
bool IsGiven(std::string_view code);

/// The codes of the specimen's own two fabric sets.
ReferenceCodes OwnCodes(const AmsSpecimenRecord& record);

/// Of K1, K2 and K3, in the lower hemisphere. None in a system that the specimen does not have.
using AxisDirections = std::array<std::optional<Direction>, 3>;

/// What one reference code gives. Nothing when the specimen lacks the plane; no tectonic system
/// when it lacks the direction.
struct FabricValues {
  std::optional<Plane> plane;
  std::optional<Direction> direction;
  AxisDirections palaeogeographic;
  AxisDirections tectonic;
};

struct OutprintValues {
  double mean = 0;           ///< Km, signed, in the unit of the file's kind
  Vector3 principal_values;  ///< in the same unit
  FactorValues factors;
  AxisDirections geographic;
  std::array<FabricValues, 2> fabric;
};

/// The record must not be defective.
OutprintValues ComputeOutprintValues(const AmsSpecimenRecord& record, const ReferenceCodes& codes,
                                     const FactorSelection& selection, double unit_factor);

}  // namespace korvane::lustro3
