#include "veskin3/transformation.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <optional>

#include "anisotropy/rotation.h"
#include "platform/failure.h"
#include "text/numbers.h"
#include "text/strings.h"

namespace korvane::veskin3 {
namespace {

[[noreturn]] void RefuseAngle(std::string_view field) {
  throw Failure("Its angle " + Trim(field) + " in the geological file is too large");
}

/// An angle that overflowed when it was typed would read as 0 and spoil the tensor for good.
double AngleIn(std::string_view field) {
  if (field.starts_with('%')) RefuseAngle(field);
  return LeadingNumber(field);
}

std::int16_t WholeAngleIn(std::string_view field, double subtracted = 0) {
  const std::optional<std::int16_t> angle =
      RoundToInteger<std::int16_t>(AngleIn(field) - subtracted);
  if (!angle) RefuseAngle(field);
  return *angle;
}

FabricSet FabricSetOf(const GeologicalFabricSet& measured, double p4) {
  return WithImpliedAngles({StructureCode::From(measured.code),
                            WholeAngleIn(measured.dip_azimuth, p4), WholeAngleIn(measured.dip),
                            WholeAngleIn(measured.trend), WholeAngleIn(measured.plunge)});
}

}  // namespace

Partners::Partners(const GeologicalFile& geology) {
  for (const GeologicalSpecimenRecord& record : geology.specimens) {
    longest_first_.push_back({TrimRight(record.name), &record});
  }
  std::ranges::stable_sort(longest_first_, std::greater{},
                           [](const Candidate& candidate) { return candidate.name.size(); });
  for (const GeologicalSpecimenRecord& record : geology.uncounted) {
    uncounted_names_.insert(TrimRight(record.name));
  }
}

const GeologicalSpecimenRecord* Partners::Of(std::string_view specimen_name) const {
  // No contained name is longer than the exact one, so that needs no search of its own.
  const std::string wanted = TrimRight(specimen_name);
  for (const auto& [name, record] : longest_first_) {
    if (name.empty() ? wanted.empty() : wanted.find(name) != std::string::npos) return record;
  }
  return nullptr;
}

bool Partners::PassesOverOwnLine(std::string_view specimen_name) const {
  const std::string name = TrimRight(specimen_name);
  if (!uncounted_names_.contains(name)) return false;
  const GeologicalSpecimenRecord* const partner = Of(name);
  return partner != nullptr && TrimRight(partner->name) != name;
}

AmsSpecimenRecord InGeographicSystem(AmsSpecimenRecord specimen,
                                     const GeologicalSpecimenRecord& partner,
                                     const Locality& locality) {
  const auto& [p1, p2, p3, p4] = locality.orientation;
  const Matrix3 rotation =
      OrientationMatrix({LeadingNumber(p1), LeadingNumber(p2), LeadingNumber(p3)},
                        AngleIn(partner.azimuth), AngleIn(partner.dip));
  specimen.tensor = ComponentsOf(TransformTensor(rotation, LoadTensorFromRecord(specimen)));
  // One damaged component would spread to all six, and the tensor could no longer be corrected.
  if (!IsFinite(specimen.tensor)) throw Failure("A component of its tensor is damaged");
  for (std::size_t i = 0; i < specimen.fabric.size(); ++i) {
    specimen.fabric[i] = FabricSetOf(partner.fabric[i], LeadingNumber(p4));
  }
  return specimen;
}

}  // namespace korvane::veskin3
