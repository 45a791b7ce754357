/*
 * Gathers the directions of one fabric element over a set of specimens. Each public function gives
 * Collect a rule for a single record, and Collect drops the defective records and those for which
 * the rule finds nothing. A result may therefore be shorter than the input, and its positions do
 * not match specimen numbers.
 */
#include "faskor3/direction_sets.h"

#include "fabric/reference_frames.h"

namespace korvane::faskor3 {
namespace {

// The rule may return a plain vector or an optional one, as both convert to the optional tested
// here. It is not called for a defective record.
std::vector<Vector3> Collect(Specimens specimens, const auto& direction_of) {
  std::vector<Vector3> directions;
  for (const AmsSpecimenRecord& record : specimens) {
    if (record.IsDefective()) continue;
    if (const std::optional<Vector3> found = direction_of(record)) directions.push_back(*found);
  }
  return directions;
}

Vector3 MagneticAxis(const AmsSpecimenRecord& record, Element element) {
  // Column 2 holds K3, the normal of the foliation, and column 0 holds K1, the lineation.
  return SpecimenPrincipalDirections(record).vectors.Column(element == Element::Foliation ? 2 : 0);
}

std::optional<Matrix3> RotationInto(System system, const AmsSpecimenRecord& record,
                                    std::string_view code) {
  const std::optional<ReferenceFrame> frame = FindReferenceFrameShort(record, code);
  if (!frame) return std::nullopt;
  return system == System::Tectonic ? frame->ToTectonic() : frame->ToPalaeogeographic();
}

// A foliation is a plane, so its pole stands for it, just as K3 does for the magnetic one.
std::optional<Direction> Measured(const AmsSpecimenRecord& record, Element element, char letter) {
  if (element == Element::Lineation) return FindLineation(record, letter);
  const std::optional<Plane> plane = FindFoliation(record, letter);
  return plane ? std::optional(plane->Pole()) : std::nullopt;
}

}  // namespace

std::vector<Vector3> MagneticDirections(Specimens specimens, Element element) {
  return Collect(specimens,
                 [&](const AmsSpecimenRecord& record) { return MagneticAxis(record, element); });
}

std::vector<Vector3> MagneticDirections(Specimens specimens, Element element, System system,
                                        std::string_view code) {
  return Collect(specimens, [&](const AmsSpecimenRecord& record) -> std::optional<Vector3> {
    // Each specimen has its own frame for the code, so the rotation is looked up per record and
    // not once for the set.
    const std::optional<Matrix3> rotation = RotationInto(system, record, code);
    if (!rotation) return std::nullopt;
    return MatVecMultiply(*rotation, MagneticAxis(record, element));
  });
}

std::vector<Vector3> MesoscopicDirections(Specimens specimens, Element element, char letter) {
  return Collect(specimens, [&](const AmsSpecimenRecord& record) {
    const std::optional<Direction> direction = Measured(record, element, letter);
    return direction ? std::optional(UnitVector(*direction)) : std::nullopt;
  });
}

}  // namespace korvane::faskor3
