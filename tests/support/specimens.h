#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "datafiles/ams_file.h"

/// Made-up specimens whose properties a test knows beforehand.
namespace korvane::test {

/// A specimen with these principal values along a K1 and a K3 axis, which must be perpendicular.
/// Its characteristic and norming factor are both 100.
AmsSpecimenRecord Specimen(std::string_view name, const Vector3& principal_values,
                           Direction k1_axis = {0, 0}, Direction k3_axis = {0, 90},
                           std::array<FabricSet, 2> fabric = {});

/// One with exactly the unit tensor, free of the rounding that turning the axes would bring.
AmsSpecimenRecord IsotropicSpecimen(std::string_view name);

/// One from beds (B0) that dip 120 towards the east. Before the folding its K1 was 40/20 and its K3
/// 220/70; levelled the short way it comes out at 140/20.
AmsSpecimenRecord OverturnedSpecimen();

/// D1 and D2 still in specimen coordinates (SS), D3 as well but defective, and D4 turned, without
/// fabric. All have the principal values 1.1, 1 and 0.9, with K1 north and K3 down.
std::vector<AmsSpecimenRecord> PartlyTurnedSpecimens();

/// The bytes of a standard AMS data file with these specimens.
std::string AmsBytes(const std::vector<AmsSpecimenRecord>& specimens);

/// The angle between two axes, in degrees from 0 to 90.
double AngleBetweenAxes(Direction a, Direction b);

}  // namespace korvane::test
