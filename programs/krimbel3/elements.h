#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <variant>
#include <vector>

#include "datafiles/ams_file.h"
#include "fabric/letters.h"

/// The fabric elements that can be contoured, and where each points in a specimen.
namespace korvane::krimbel3 {

enum class System { Geographic, Palaeogeographic, Tectonic };

struct MagneticAxis {
  std::size_t axis = 0;  ///< 0 for K1 to 2 for K3
  System system = System::Geographic;
  /// The reference codes whose plane and direction a specimen must have; the last sets the system.
  std::vector<std::string> codes;
};

struct FoliationPole {
  char letter = ' ';
};

struct Lineation {
  char letter = ' ';
};

struct FabricElement {
  std::string menu_text;
  std::string label;  ///< shown beside the diagram
  std::variant<MagneticAxis, FoliationPole, Lineation> source;
};

/// The letters of a file, blanks left out.
StructureLetters CollectLetters(std::span<const AmsSpecimenRecord> specimens);

/// The geographic axes, followed by the axes in the systems of each code that is not "00" or, when
/// there is no such code, by the mesoscopic elements.
std::vector<FabricElement> FabricElementMenu(const StructureLetters& letters,
                                             const std::array<std::string, 2>& codes);

/// None when the specimen lacks the element. The pole of an overturned plane points upwards.
std::optional<Direction> ElementDirection(const AmsSpecimenRecord& record,
                                          const FabricElement& element);

}  // namespace korvane::krimbel3
