/*
 * Builds AMS records from properties that a test expects to find again. Specimen composes a tensor
 * from principal values and axes, AmsBytes encodes records as a file, and AngleBetweenAxes tells
 * how far two axes lie apart.
 */
#include "support/specimens.h"

#include <cmath>

#include "text/strings.h"

namespace korvane::test {

AmsSpecimenRecord Specimen(std::string_view name, const Vector3& principal_values,
                           Direction k1_axis, Direction k3_axis, std::array<FabricSet, 2> fabric) {
  const Vector3 maximum = UnitVector(k1_axis);
  const Vector3 minimum = UnitVector(k3_axis);
  // Each principal value weights the outer product of its axis. The middle axis is the cross
  // product of the other two; its sign does not matter, since opposite vectors have the same outer
  // product.
  const Matrix3 tensor = OuterProduct(maximum) * principal_values[0] +
                         OuterProduct(Cross(minimum, maximum)) * principal_values[1] +
                         OuterProduct(minimum) * principal_values[2];
  return {FixedField(name, AmsSpecimenRecord::kNameWidth), 100, 100, ComponentsOf(tensor), fabric};
}

AmsSpecimenRecord IsotropicSpecimen(std::string_view name) {
  return {FixedField(name, AmsSpecimenRecord::kNameWidth), 100, 100, {1, 1, 1, 0, 0, 0}, {}};
}

AmsSpecimenRecord OverturnedSpecimen() {
  return Specimen("OVERTURNED", {1.1, 1, 0.9}, {320.271, 20.615}, {69.584, 41.315},
                  {{{{'B', '0'}, 90, 120}}});
}

std::vector<AmsSpecimenRecord> PartlyTurnedSpecimens() {
  std::vector<AmsSpecimenRecord> specimens;
  for (const std::string_view name : {"D1", "D2", "D3", "D4"}) {
    specimens.push_back(Specimen(name, {1.1, 1, 0.9}, {0, 0}, {0, 90}, {{{kSpecimenSystem}}}));
  }
  // The zero norming factor makes D3 defective; clearing the fabric takes the SS code from D4.
  specimens[2].norming_factor = 0;
  specimens[3].fabric = {};
  return specimens;
}

std::string AmsBytes(const std::vector<AmsSpecimenRecord>& specimens) {
  return EncodeAmsFile({.specimens = specimens});
}

double AngleBetweenAxes(Direction a, Direction b) {
  const Vector3 u = UnitVector(a);
  const Vector3 v = UnitVector(b);
  // The absolute dot product treats opposite directions as one axis, so 170 degrees apart gives
  // 10. Near 0, atan2 stays accurate where an arc cosine loses digits.
  return Degrees(std::atan2(Length(Cross(u, v)), std::abs(Dot(u, v))));
}

}  // namespace korvane::test
