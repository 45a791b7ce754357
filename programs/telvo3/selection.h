#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "datafiles/ams_file.h"
#include "platform/colour.h"

/// The specimens that enter one plot and its statistics, in one coordinate system.
namespace korvane::telvo3 {

struct CoordinateSystem {
  enum class Kind { Geographic, Palaeogeographic, Tectonic };

  Kind kind = Kind::Geographic;
  std::string name = "GEO";
  std::string code;  ///< the reference code on which the other two kinds rest
};

/// What the user has done to a specimen in the walk-through. It never affects the statistics.
struct Mark {
  /// The values are the letters of the scratch file.
  enum class Flag : char { Untouched = '0', Marked = 'Y', Unmarked = 'N' };

  Flag flag = Flag::Untouched;
  Colour colour = Colour::White;
};

struct Specimen {
  AmsSpecimenRecord record;             ///< as the data file has it
  Matrix3 tensor;                       ///< in the chosen system
  std::array<Direction, 3> directions;  ///< of K1, K2 and K3 in that system
  Mark mark;
};

/// Turns sound records into a system, leaving out those that lack the plane or the direction of its
/// code. A palaeogeographic system asks for the direction too.
std::vector<Specimen> SelectSpecimens(std::span<const AmsSpecimenRecord> records,
                                      const CoordinateSystem& system);

std::vector<Matrix3> TensorsOf(std::span<const Specimen> specimens);

/// The line under the name of the system when some of the specimens are not turned.
std::optional<std::string> NotTurnedNote(std::span<const Specimen> specimens);

}  // namespace korvane::telvo3
