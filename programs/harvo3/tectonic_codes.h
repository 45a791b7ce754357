#pragma once

#include <array>

#include "datafiles/ams_file.h"

namespace korvane::harvo3 {

/// A specimen's fabric rearranged into the two wanted sets. Each foliation and lineation comes from
/// the set that has its letter, the second if both have; one that neither has stays zero. A
/// specimen that lacks the first foliation keeps its fabric as it is.
std::array<FabricSet, 2> SelectByTectonicCodes(const std::array<FabricSet, 2>& fabric,
                                               const std::array<StructureCode, 2>& wanted);

}  // namespace korvane::harvo3
