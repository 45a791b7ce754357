/*
 * Runs the contour diagram from the file handed over by the menu to the finished picture. The
 * specimens are read once; their letters decide which codes are asked for, the codes decide the
 * menu, and the chosen element is then looked up in each specimen. What is found goes to
 * ContourFabricElement as one ElementDirections, unless no specimen has the element.
 */
#include "krimbel3/flow.h"

#include "datafiles/handoff.h"
#include "fabric/specimen_system.h"
#include "krimbel3/diagram.h"
#include "krimbel3/elements.h"
#include "menus/vertical_menus.h"
#include "text/numbers.h"

namespace korvane::krimbel3 {
namespace {

std::array<std::string, 2> AskCodes(Console& console, const StructureLetters& letters) {
  // Without letters there is nothing to ask. The two "00" codes then lead to a menu of just the
  // three geographic axes, as the mesoscopic lists are empty too.
  if (letters.LongerListSize() == 0) return {kNoFabric.Text(), kNoFabric.Text()};
  console.Clear().At(2, 2).Write("Foliations").Tab(15).Line("Lineations").Line();
  // The lists may differ in length, so each column is checked on its own and the shorter one runs
  // out into blanks.
  for (std::size_t i = 0; i < letters.LongerListSize(); ++i) {
    if (i < letters.foliations.size()) console.Tab(2).Write(letters.foliations[i].Text());
    if (i < letters.lineations.size()) console.Tab(15).Write(letters.lineations[i].Text());
    console.Line();
  }
  console.Line();
  return AskReferenceCodes(console, letters);
}

FabricElement ChooseElement(Console& console, std::span<const AmsSpecimenRecord> specimens) {
  const StructureLetters letters = CollectLetters(specimens);
  const std::vector<FabricElement> menu = FabricElementMenu(letters, AskCodes(console, letters));
  std::vector<std::string> entries;
  entries.reserve(menu.size());
  for (const FabricElement& element : menu) entries.push_back(element.menu_text);
  console.Clear();
  // The entries were copied in menu order, so the answer, which counts from 1, leads straight back
  // to the element.
  return menu[ChooseEntry(console, {"Select Fabric Element to be Contoured"}, entries) - 1];
}

ElementDirections CollectDirections(Console& console, std::string_view file_name,
                                    std::span<const AmsSpecimenRecord> specimens,
                                    const FabricElement& element) {
  ElementDirections collected{std::string(file_name), element.label, {}, {}};
  std::ptrdiff_t not_turned = 0;
  console.At(22, 1).Write("CALCULATE, n =");
  for (const AmsSpecimenRecord& record : specimens) {
    const std::optional<Direction> direction = ElementDirection(record, element);
    if (!direction) continue;
    collected.directions.push_back(*direction);
    // Counted after the skip above, so the note speaks of the specimens that are in the diagram
    // and not of the whole file.
    if (IsNotTurned(record)) ++not_turned;
    // "CALCULATE, n =" fills columns 1 to 14, so the running count overwrites itself from column
    // 15.
    console.At(22, 15).Write(StandardNumber(static_cast<double>(collected.directions.size())));
    console.ShowProgress();
  }
  collected.note = NotTurnedNote(not_turned);
  return collected;
}

void DenyWithoutDirections(Console& console, const FabricElement& element) {
  console.Clear().Line().Line("No specimen has " + element.label + ",").Line("contouring denied");
  console.Pause(std::chrono::seconds(3));
}

}  // namespace

void RunContourDiagram(Platform& platform) {
  Console& console = platform.console;
  const SelectedFileHandoff handoff = ReadFileHandoff(platform.files);
  const StandardAmsFile file = ReadAmsFile(platform.files, handoff.Path());
  const FabricElement element = ChooseElement(console, file.specimens);
  const ElementDirections collected =
      CollectDirections(console, handoff.file_name, file.specimens, element);
  // ContourFabricElement needs at least one direction, so an empty collection has to leave here.
  if (collected.directions.empty()) return DenyWithoutDirections(console, element);
  ContourFabricElement(platform, collected);
  // The key must come before the change of mode, or the diagram would vanish as soon as it was
  // drawn.
  console.WaitKey();
  console.SetMode(ScreenMode::Text);
}

}  // namespace korvane::krimbel3
