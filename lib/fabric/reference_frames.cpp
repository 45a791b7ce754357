/*
 * Turns a specimen's fabric sets and a reference code into a plane, a direction and the rotations
 * built on them. The code's first character leads to a fabric set and its plane, and that plane
 * goes into the search for the direction. A missing plane ends the search; a missing direction
 * only leaves the frame without a tectonic system.
 */
#include "fabric/reference_frames.h"

#include "anisotropy/rotation.h"
#include "fabric/specimen_system.h"

namespace korvane {
namespace {

// For azimuths from 0 to 360 the result stays in that range: 30 gives 210, 210 gives 30, and 180
// gives 360, not 0.
double Opposite(double azimuth) {
  return azimuth > 180 ? azimuth - 180 : azimuth + 180;
}

std::optional<ReferenceFrame> FrameOn(std::optional<Plane> plane, const AmsSpecimenRecord& record,
                                      std::string_view code) {
  if (!plane) return std::nullopt;
  return ReferenceFrame{*plane, FindTectonicDirection(record, code, *plane)};
}

}  // namespace

Plane Plane::Upright() const {
  // Azimuth 30 with dip 120 becomes azimuth 210 with dip 60. A dip of exactly 90 stays as it is.
  return dip > 90 ? Plane{Opposite(dip_azimuth), 180 - dip} : *this;
}

Direction Plane::Pole() const {
  return {Opposite(dip_azimuth), 90 - dip};
}

std::optional<Plane> FoliationOf(const FabricSet& set) {
  // Both must be zero, so a level plane stored with azimuth 90 still counts as measured.
  if (set.dip_azimuth == 0 && set.dip == 0) return std::nullopt;
  return Plane{static_cast<double>(set.dip_azimuth), static_cast<double>(set.dip)};
}

std::optional<Direction> LineationOf(const FabricSet& set) {
  if (set.trend == 0 && set.plunge == 0) return std::nullopt;
  return Direction{static_cast<double>(set.trend), static_cast<double>(set.plunge)};
}

std::optional<FabricSet> FindFabricSet(const AmsSpecimenRecord& record, char StructureCode::*kind,
                                       char letter) {
  const auto& [first, second] = record.fabric;
  // A match here wins even when its angles are zero; FindFoliation and FindLineation then give
  // none and do not fall back to the first set.
  if (second.code.*kind == letter) return second;
  if (first.code.*kind == letter && !IsNotTurned(record)) return first;
  return std::nullopt;
}

std::optional<Plane> FindFoliation(const AmsSpecimenRecord& record, char letter) {
  const std::optional<FabricSet> set = FindFabricSet(record, &StructureCode::foliation, letter);
  return set ? FoliationOf(*set) : std::nullopt;
}

std::optional<Direction> FindLineation(const AmsSpecimenRecord& record, char letter) {
  const std::optional<FabricSet> set = FindFabricSet(record, &StructureCode::lineation, letter);
  return set ? LineationOf(*set) : std::nullopt;
}

std::optional<Plane> FindPalaeoPlaneShort(const AmsSpecimenRecord& record, std::string_view code) {
  return code.empty() ? std::nullopt : FindFoliation(record, code.front());
}

std::optional<Plane> FindPalaeoPlane(const AmsSpecimenRecord& record, std::string_view code) {
  const std::optional<Plane> plane = FindPalaeoPlaneShort(record, code);
  return plane ? std::optional(plane->Upright()) : std::nullopt;
}

std::optional<Direction> FindTectonicDirection(const AmsSpecimenRecord& record,
                                               std::string_view code, Plane plane) {
  if (code.empty()) return std::nullopt;
  // Tested before the lookup, so this character is never sought as a lineation letter.
  if (code.back() == StructureCode::kNone) return Direction{StrikeOf(plane.dip_azimuth), 0};
  return FindLineation(record, code.back());
}

Matrix3 ReferenceFrame::ToPalaeogeographic() const {
  return TectonicCorrectionMatrix(plane.dip_azimuth, plane.dip, direction.value_or(Direction{}));
}

std::optional<Matrix3> ReferenceFrame::ToTectonic() const {
  if (!direction) return std::nullopt;
  // The plane is levelled first, then the turn about the vertical follows: 60 degrees for a
  // declination of 30, none for 90.
  return MatMultiply(AxisRotationMatrix(kDown, 90 - direction->declination), ToPalaeogeographic());
}

std::optional<ReferenceFrame> FindReferenceFrame(const AmsSpecimenRecord& record,
                                                 std::string_view code) {
  return FrameOn(FindPalaeoPlane(record, code), record, code);
}

std::optional<ReferenceFrame> FindReferenceFrameShort(const AmsSpecimenRecord& record,
                                                      std::string_view code) {
  return FrameOn(FindPalaeoPlaneShort(record, code), record, code);
}

}  // namespace korvane
