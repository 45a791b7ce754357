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
  const double angle = NumberIn(field);
  if (const auto whole = RoundToInteger<std::int16_t>(angle - subtracted)) return *whole;
  const bool fits_alone = RoundToInteger<std::int16_t>(angle).has_value();
  Refuse(field, fits_alone ? "is too large once p4 is subtracted" : "is too large");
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

}  // namespace

Partners::Partners(const GeologicalFile& geology) : first_uncounted_line_(geology.StoredCount()) {
  for (int number = 2; number <= geology.LastRecord(); ++number) {
    const GeologicalSpecimenRecord& record = geology.RecordAt(number);
    longest_first_.push_back({TrimRight(record.name), &record, static_cast<std::size_t>(number)});
  }
  std::ranges::stable_sort(longest_first_, std::greater{},
                           [](const Candidate& candidate) { return candidate.name.size(); });
}

const Partners::Candidate* Partners::Find(std::string_view specimen_name) const {
  // No contained name is longer than the exact one, so that needs no search of its own.
  const std::string wanted = TrimRight(specimen_name);
  for (const Candidate& candidate : longest_first_) {
    const std::string& name = candidate.name;
    if (name.empty() ? wanted.empty() : wanted.find(name) != std::string::npos) return &candidate;
  }
  return nullptr;
}

const GeologicalSpecimenRecord* Partners::Of(std::string_view specimen_name) const {
  const Candidate* const found = Find(specimen_name);
  return found != nullptr ? found->record : nullptr;
}

std::size_t Partners::LineFor(std::string_view specimen_name) const {
  const Candidate* const found = Find(specimen_name);
  return found != nullptr ? found->line : 0;
}

bool Partners::LiesBeyondCount(std::string_view specimen_name) const {
  return LineFor(specimen_name) >= first_uncounted_line_;
}

std::array<double, 4> OrientationParametersOf(const GeologicalFile& geology) {
  // They end the first line.
  constexpr std::size_t kWidth = Locality::kWidths.back();
  constexpr std::size_t kLineWidth = kDataRecordSize - 2;
  std::array<double, 4> parameters{};
  for (std::size_t i = 0; i < parameters.size(); ++i) {
    const std::size_t column = kLineWidth + 1 - (parameters.size() - i) * kWidth;
    const PlacedField field{geology.header.locality.orientation[i], "The orientation parameter", 1,
                            column};
    parameters[i] = NumberIn(field);
    // p4 is subtracted from azimuths of dip, which are whole degrees.
    if (i == 3) WholeAngleIn(field);
  }
  return parameters;
}

AmsSpecimenRecord InGeographicSystem(AmsSpecimenRecord specimen,
                                     const GeologicalSpecimenRecord& partner,
                                     const GeologicalFile& geology,
                                     const std::array<double, 4>& parameters) {
  const auto [p1, p2, p3, p4] = parameters;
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
