#pragma once

#include <optional>
#include <string>
#include <vector>

#include "lustro3/values.h"

/// The fifty parameters of the export. The user numbers them from 1; here they count from 0.
namespace korvane::lustro3 {

/// Km and K1 to K3, the factors, the geographic directions; then a group for each code.
inline constexpr int kPrincipalParameters = 4;
inline constexpr int kGeneralParameters = kPrincipalParameters + kListedFactors + 6;
inline constexpr int kParametersOfCode = 17;

struct ParameterName {
  std::string description;  ///< in the list to choose from
  std::string heading;      ///< in the file, as wide as its column
};

/// The parameters worth offering with these codes, which are always the first ones.
std::vector<ParameterName> OfferedParameters(const FactorSelection& selection,
                                             const ReferenceCodes& codes);

/// All fifty, angles in degrees; none for a value that the specimen does not have.
using ParameterVector = std::vector<std::optional<double>>;
ParameterVector ParametersOf(const OutprintValues& values);

}  // namespace korvane::lustro3
