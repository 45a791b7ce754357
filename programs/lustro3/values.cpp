/*
 * Computes what the outprint and the export show of one specimen. The principal axes are found
 * once in geographic coordinates, and each code then turns them into its own systems. Which codes
 * apply is up to the caller: OwnCodes reads those stored in the specimen, but any pair will do.
 */
#include "lustro3/values.h"

#include "text/strings.h"

namespace korvane::lustro3 {
namespace {

AxisDirections DirectionsOf(const PrincipalAxes& axes) {
  const auto [k1, k2, k3] = axes.Directions();
  return {k1, k2, k3};
}

FabricValues FabricValuesOf(const AmsSpecimenRecord& record, const PrincipalAxes& axes,
                            std::string_view code) {
  const auto frame = IsGiven(code) ? FindReferenceFrameShort(record, code) : std::nullopt;
  // A code without a frame leaves the whole set empty, which reads the same as no code at all.
  if (!frame) return {};
  const std::optional<Matrix3> to_tectonic = frame->ToTectonic();
  // Both systems are turned from the geographic axes, not one from the other, so a missing
  // tectonic rotation leaves the palaeogeographic axes intact.
  return {.plane = frame->plane,
          .direction = frame->direction,
          .palaeogeographic = DirectionsOf(axes.Rotated(frame->ToPalaeogeographic())),
          .tectonic = to_tectonic ? DirectionsOf(axes.Rotated(*to_tectonic)) : AxisDirections{}};
}

}  // namespace

bool IsGiven(std::string_view code) {
  return code != kNoFabric.Text() && !Trim(code).empty();
}

ReferenceCodes OwnCodes(const AmsSpecimenRecord& record) {
  return {record.fabric[0].code.Text(), record.fabric[1].code.Text()};
}

OutprintValues ComputeOutprintValues(const AmsSpecimenRecord& record, const ReferenceCodes& codes,
                                     const FactorSelection& selection, double unit_factor) {
  const PrincipalAxes axes = SpecimenPrincipalDirections(record);
  // The factors use the axes' values as they are, whereas the listed K1 to K3 are first multiplied
  // by the norming and unit factors. The mean takes the unit factor alone.
  return {
      .mean = record.SignedMean() * unit_factor,
      .principal_values = Scaled(axes.values, record.norming_factor * unit_factor),
      .factors = ListAnisotropyFactors(selection, axes.values),
      .geographic = DirectionsOf(axes),
      .fabric = {FabricValuesOf(record, axes, codes[0]), FabricValuesOf(record, axes, codes[1])}};
}

}  // namespace korvane::lustro3
