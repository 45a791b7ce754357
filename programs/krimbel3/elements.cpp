/*
 * Turns the codes and letters of a file into a menu of fabric elements, and an element into one
 * direction per specimen. Each menu entry carries in its variant what is needed to find it again:
 * an axis with its system and codes, or a letter. ElementDirection visits that variant, and
 * overload resolution picks the matching DirectionIn. A specimen that cannot supply the element
 * yields none, which callers must expect.
 */
#include "krimbel3/elements.h"

#include "fabric/reference_frames.h"
#include "text/strings.h"

namespace korvane::krimbel3 {
namespace {

struct AxisName {
  std::string_view full;
  std::string_view brief;
};

// The place in this array becomes MagneticAxis::axis and later indexes Directions(), so the order
// must stay K1, K2, K3.
constexpr std::array<AxisName, 3> kAxisNames = {{{" Magnetic Lineation      in ", "ML in "},
                                                 {" Intermediate Suscep     in ", "K2 in "},
                                                 {" Magnetic Foliation Pole in ", "MFP in "}}};

// The texts name the last code, but the entry keeps its own copy of the whole list, because
// DirectionIn demands a frame for each code in it.
void AddAxes(std::vector<FabricElement>& menu, System system, std::string_view system_name,
             const std::vector<std::string>& codes) {
  const std::string code = codes.empty() ? "" : codes.back();
  const std::string full = AlignLeft(system_name, 5) + AlignLeft(code, 3);
  // Without a code the text would end in the joining blank, as in "GEO ", so it is trimmed.
  const std::string brief = TrimRight(std::string(system_name) + " " + code);
  for (std::size_t axis = 0; axis < kAxisNames.size(); ++axis) {
    menu.push_back({std::string(kAxisNames[axis].full) + full,
                    std::string(kAxisNames[axis].brief) + brief,
                    MagneticAxis{axis, system, codes}});
  }
}

void AddMesoscopicElements(std::vector<FabricElement>& menu, const StructureLetters& letters) {
  for (const LetterCount& foliation : letters.foliations) {
    menu.push_back({" Mesoscopic Foliation Pole        " + foliation.Text() + " ",
                    "Mes Fol " + foliation.Text(), FoliationPole{foliation.letter}});
  }
  for (const LetterCount& lineation : letters.lineations) {
    menu.push_back({" Mesoscopic Lineation             " + lineation.Text() + " ",
                    "Mes Lin " + lineation.Text(), Lineation{lineation.letter}});
  }
}

std::optional<Direction> DirectionIn(const AmsSpecimenRecord& record, const MagneticAxis& wanted) {
  // A tensor of zeros has no principal directions to speak of, so it counts as missing, as does
  // one with a value that is not finite.
  if (!IsFinite(record.tensor) || record.tensor == TensorComponents{}) return std::nullopt;
  Matrix3 rotation = Matrix3::Identity();
  for (const std::string& code : wanted.codes) {
    const std::optional<ReferenceFrame> frame = FindReferenceFrameShort(record, code);
    if (!frame) return std::nullopt;
    // Asked for even when the palaeogeographic system is wanted: a specimen without a direction
    // for the code drops out of both systems.
    const std::optional<Matrix3> to_tectonic = frame->ToTectonic();
    if (!to_tectonic) return std::nullopt;
    // Assigned, not multiplied, so the last code alone sets the rotation and the earlier ones
    // merely filter specimens. With no codes the identity stays and the axes remain geographic.
    rotation = wanted.system == System::Tectonic ? *to_tectonic : frame->ToPalaeogeographic();
  }
  return SpecimenPrincipalDirections(record).Rotated(rotation).Directions()[wanted.axis];
}

// For the mesoscopic elements the letter alone decides: 0/0 is a horizontal plane, or a horizontal
// line that trends north.
std::optional<Direction> DirectionIn(const AmsSpecimenRecord& record, FoliationPole wanted) {
  const auto set = FindFabricSet(record, &StructureCode::foliation, wanted.letter);
  if (!set) return std::nullopt;
  return FoliationOf(*set).value_or(Plane{}).Pole();
}

std::optional<Direction> DirectionIn(const AmsSpecimenRecord& record, Lineation wanted) {
  const auto set = FindFabricSet(record, &StructureCode::lineation, wanted.letter);
  if (!set) return std::nullopt;
  return LineationOf(*set).value_or(Direction{});
}

}  // namespace

StructureLetters CollectLetters(std::span<const AmsSpecimenRecord> specimens) {
  StructureLetters letters = CollectStructureCodes(specimens);
  const auto is_blank = [](const LetterCount& letter) { return Trim(letter.Text()).empty(); };
  std::erase_if(letters.foliations, is_blank);
  std::erase_if(letters.lineations, is_blank);
  return letters;
}

std::vector<FabricElement> FabricElementMenu(const StructureLetters& letters,
                                             const std::array<std::string, 2>& codes) {
  std::vector<FabricElement> menu;
  AddAxes(menu, System::Geographic, "GEO", {});
  // Grows inside the loop: two codes give 3 + 6 + 6 = 15 entries, the last six needing both codes.
  // With "00" first, the second code stands alone and the menu has nine.
  std::vector<std::string> given;
  for (const std::string& code : codes) {
    if (code == kNoFabric.Text()) continue;
    given.push_back(code);
    AddAxes(menu, System::Palaeogeographic, "PA", given);
    AddAxes(menu, System::Tectonic, "TE", given);
  }
  if (given.empty()) AddMesoscopicElements(menu, letters);
  return menu;
}

std::optional<Direction> ElementDirection(const AmsSpecimenRecord& record,
                                          const FabricElement& element) {
  return std::visit([&](const auto& wanted) { return DirectionIn(record, wanted); },
                    element.source);
}

}  // namespace korvane::krimbel3
