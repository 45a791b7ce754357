/*
 * Picks a specimen's foliation and lineation angles by their letters and rebuilds its two fabric
 * sets from them, with one call of Gather for each wanted set.
 */
#include "harvo3/tectonic_codes.h"

namespace korvane::harvo3 {
namespace {

FabricSet Gather(const std::array<FabricSet, 2>& fabric, StructureCode wanted) {
  FabricSet gathered{wanted};
  // Foliation and lineation are matched apart, so one result can mix both sets. There is no break,
  // so a later match overwrites an earlier one.
  for (const FabricSet& set : fabric) {
    if (set.code.foliation == wanted.foliation) {
      gathered.dip_azimuth = set.dip_azimuth;
      gathered.dip = set.dip;
    }
    if (set.code.lineation == wanted.lineation) {
      gathered.trend = set.trend;
      gathered.plunge = set.plunge;
    }
  }
  return WithImpliedAngles(gathered);
}

}  // namespace

std::array<FabricSet, 2> SelectByTectonicCodes(const std::array<FabricSet, 2>& fabric,
                                               const std::array<StructureCode, 2>& wanted) {
  const FabricSet first = Gather(fabric, wanted[0]);
  if (first.dip_azimuth == 0 && first.dip == 0) return fabric;
  return {first, Gather(fabric, wanted[1])};
}

}  // namespace korvane::harvo3
