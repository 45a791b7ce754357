#include "veskin3/transformation.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>
#include <optional>

#include "anisotropy/rotation.h"
#include "platform/failure.h"
#include "text/numbers.h"
#include "text/strings.h"

namespace korvane::veskin3 {
namespace {

/// A number field of the geological file, and where the user finds it there.
struct PlacedField {
  std::string_view text;
  std::string_view meaning;
  std::size_t line;
  std::size_t column;
};

[[noreturn]] void Refuse(const PlacedField& field, std::string_view flaw) {
  throw Failure(std::string(field.meaning) + " " + Trim(Visible(field.text)) + " in line " +
                std::to_string(field.line) + ", column " + std::to_string(field.column) +
                " of the geological file " + std::string(flaw));
}

/// A blank field is 0, as when nothing was typed. Any other text, or an angle that overflowed when
/// it was typed, would read as some number and spoil the tensor for good.
double NumberIn(const PlacedField& field) {
  if (field.text.starts_with('%')) Refuse(field, "is too large");
  const std::optional<double> number = ParseNumberField(field.text);
  if (!number) Refuse(field, NumberFlaw(field.text));
  return *number;
}

std::int16_t WholeAngleIn(const PlacedField& field, double subtracted = 0) {
  const std::optional<std::int16_t> angle =
      RoundToInteger<std::int16_t>(NumberIn(field) - subtracted);
  if (!angle) Refuse(field, "is too large");
  return *angle;
}

/// Reads the number fields of one specimen's line.
class SpecimenLine {
 public:
  SpecimenLine(const GeologicalSpecimenRecord& record, std::size_t line)
      : record_(record), line_(line) {}

  PlacedField Angle(const std::string& field) const {
    std::size_t column = 1;
    for (std::size_t i = 0; &record_.Field(i) != &field; ++i) {
      column += GeologicalSpecimenRecord::WidthOf(i);
    }
    return {field, "Its angle", line_, column};
  }

  FabricSet FabricSetOf(const GeologicalFabricSet& measured, double p4) const {
    return WithImpliedAngles(
        {StructureCode::From(measured.code), WholeAngleIn(Angle(measured.dip_azimuth), p4),
         WholeAngleIn(Angle(measured.dip)), WholeAngleIn(Angle(measured.trend)),
         WholeAngleIn(Angle(measured.plunge))});
  }

 private:
  const GeologicalSpecimenRecord& record_;
  std::size_t line_;
};

/// The parameters p1 to p4, which end the first line.
std::array<double, 4> OrientationParameters(const Locality& locality) {
  constexpr std::size_t kWidth = Locality::kWidths.back();
  constexpr std::size_t kLineWidth = kDataRecordSize - 2;
  std::array<double, 4> parameters{};
  for (std::size_t i = 0; i < parameters.size(); ++i) {
    const std::size_t column = kLineWidth + 1 - (parameters.size() - i) * kWidth;
    parameters[i] = NumberIn({locality.orientation[i], "The orientation parameter", 1, column});
  }
  return parameters;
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
                                     const GeologicalFile& geology) {
  const auto [p1, p2, p3, p4] = OrientationParameters(geology.header.locality);
  const SpecimenLine line(partner,
                          static_cast<std::size_t>(&partner - geology.specimens.data()) + 2);
  const Matrix3 rotation = OrientationMatrix({p1, p2, p3}, NumberIn(line.Angle(partner.azimuth)),
                                             NumberIn(line.Angle(partner.dip)));
  specimen.tensor = ComponentsOf(TransformTensor(rotation, LoadTensorFromRecord(specimen)));
  // One damaged component would spread to all six, and the tensor could no longer be corrected.
  if (!IsFinite(specimen.tensor)) throw Failure("A component of its tensor is damaged");
  for (std::size_t i = 0; i < specimen.fabric.size(); ++i) {
    specimen.fabric[i] = line.FabricSetOf(partner.fabric[i], p4);
  }
  return specimen;
}

}  // namespace korvane::veskin3
