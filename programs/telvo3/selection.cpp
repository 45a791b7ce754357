/*
 * Turns data file records into the specimens of one plot, each with its tensor and principal
 * directions in the chosen system. A record passes through TransformSpecimenTensor, and one that
 * yields no tensor is skipped, so a position in the result need not match the position in the
 * records.
 */
#include "telvo3/selection.h"

#include <algorithm>
#include <optional>

#include "fabric/reference_frames.h"
#include "fabric/specimen_system.h"

namespace korvane::telvo3 {
namespace {

std::optional<Matrix3> TransformSpecimenTensor(const AmsSpecimenRecord& record,
                                               const CoordinateSystem& system) {
  const Matrix3 tensor = LoadTensorFromRecord(record);
  // Returned before a frame is looked up, so a geographic selection keeps every record.
  if (system.kind == CoordinateSystem::Kind::Geographic) return tensor;
  const std::optional<ReferenceFrame> frame = FindReferenceFrame(record, system.code);
  if (!frame) return std::nullopt;
  // Asked for in both remaining kinds, so that the palaeogeographic and the tectonic selection of
  // one code hold the same specimens.
  const std::optional<Matrix3> to_tectonic = frame->ToTectonic();
  if (!to_tectonic) return std::nullopt;
  const bool tectonic = system.kind == CoordinateSystem::Kind::Tectonic;
  return TransformTensor(tectonic ? *to_tectonic : frame->ToPalaeogeographic(), tensor);
}

}  // namespace

std::vector<Specimen> SelectSpecimens(std::span<const AmsSpecimenRecord> records,
                                      const CoordinateSystem& system) {
  std::vector<Specimen> specimens;
  specimens.reserve(records.size());
  for (const AmsSpecimenRecord& record : records) {
    if (const std::optional<Matrix3> tensor = TransformSpecimenTensor(record, system)) {
      specimens.push_back({record, *tensor, PrincipalAxesOf(*tensor).Directions()});
    }
  }
  return specimens;
}

std::vector<Matrix3> TensorsOf(std::span<const Specimen> specimens) {
  std::vector<Matrix3> tensors(specimens.size());
  std::ranges::transform(specimens, tensors.begin(), &Specimen::tensor);
  return tensors;
}

std::optional<std::string> NotTurnedNote(std::span<const Specimen> specimens) {
  return korvane::NotTurnedNote(std::ranges::count_if(specimens, IsNotTurned, &Specimen::record));
}

}  // namespace korvane::telvo3
