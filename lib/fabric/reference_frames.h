#pragma once

#include <optional>
#include <string_view>

#include "anisotropy/direction.h"
#include "datafiles/ams_file.h"

/// The palaeogeographic and tectonic coordinate systems of a specimen.
///
/// A reference code is typed by the user. Its first character names a foliation, its last a
/// lineation or, when it is "0", the strike line of that foliation. Where both fabric sets of a
/// specimen carry a letter, the second counts.
namespace korvane {

/// In degrees.
struct Plane {
  double dip_azimuth = 0;
  double dip = 0;  ///< above 90 when it is overturned

  /// The same plane with a dip of at most 90.
  Plane Upright() const;

  /// It points upwards for an overturned plane.
  Direction Pole() const;

  bool operator==(const Plane&) const = default;
};

/// None when the set holds two zeros for it, which means "not measured".
std::optional<Plane> FoliationOf(const FabricSet& set);
std::optional<Direction> LineationOf(const FabricSet& set);

/// The set of a specimen whose foliation or lineation (`kind`) has this letter, whatever its
/// angles. The marker SS of a specimen that is not turned is no set.
std::optional<FabricSet> FindFabricSet(const AmsSpecimenRecord& record, char StructureCode::*kind,
                                       char letter);

/// The element of a specimen that has this letter, as stored.
std::optional<Plane> FindFoliation(const AmsSpecimenRecord& record, char letter);
std::optional<Direction> FindLineation(const AmsSpecimenRecord& record, char letter);

/// The reference plane of a code: as stored, and with an overturned plane set upright.
std::optional<Plane> FindPalaeoPlaneShort(const AmsSpecimenRecord& record, std::string_view code);
std::optional<Plane> FindPalaeoPlane(const AmsSpecimenRecord& record, std::string_view code);

/// The reference direction of a code, given the plane that either lookup found for it.
std::optional<Direction> FindTectonicDirection(const AmsSpecimenRecord& record,
                                               std::string_view code, Plane plane);

struct ReferenceFrame {
  Plane plane;
  std::optional<Direction> direction;

  /// Turns geographic coordinates so that the plane is horizontal.
  Matrix3 ToPalaeogeographic() const;

  /// The same, and then so that the direction trends east. None without a direction.
  std::optional<Matrix3> ToTectonic() const;
};

/// With FindPalaeoPlane and with FindPalaeoPlaneShort. None when the plane is not found.
std::optional<ReferenceFrame> FindReferenceFrame(const AmsSpecimenRecord& record,
                                                 std::string_view code);
std::optional<ReferenceFrame> FindReferenceFrameShort(const AmsSpecimenRecord& record,
                                                      std::string_view code);

}  // namespace korvane
