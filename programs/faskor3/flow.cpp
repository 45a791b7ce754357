/*
 * Builds a report of orientation tensors, block by block, from one chosen file. The magnetic
 * directions in the geographic system come first, then the measured elements letter by letter,
 * then the codes that are entered one after another. All steps write to the same Report, so the
 * order of the calls is the order of the blocks.
 */
#include "faskor3/flow.h"

#include "datafiles/handoff.h"
#include "datafiles/screening.h"
#include "fabric/specimen_system.h"
#include "faskor3/direction_sets.h"
#include "faskor3/report.h"

namespace korvane::faskor3 {
namespace {

constexpr std::array kElements = {Element::Foliation, Element::Lineation};

/// Of the specimens that the blocks take.
std::optional<std::string> NotTurnedNoteOf(Specimens specimens) {
  return NotTurnedNote(std::ranges::count_if(specimens, [](const AmsSpecimenRecord& record) {
    // Defective specimens are left out because Collect skips them too; the note then counts only
    // specimens that went into the blocks.
    return !record.IsDefective() && IsNotTurned(record);
  }));
}

void ReportGeographic(Report& report, Specimens specimens) {
  for (const Element element : kElements) {
    report.AddBlock(element, "MG in geo",
                    OrientationTensorOf(element, MagneticDirections(specimens, element)));
  }
}

void ReportMesoscopic(Report& report, Specimens specimens, Element element,
                      std::span<const LetterCount> letters) {
  for (const LetterCount& letter : letters) {
    const std::vector<Vector3> directions = MesoscopicDirections(specimens, element, letter.letter);
    report.AddBlock(element, letter.Text() + " in geo", OrientationTensorOf(element, directions));
  }
}

void ReportCode(Report& report, Specimens specimens, const std::string& code) {
  for (const Element element : kElements) {
    // Four blocks for each code: the foliation in both systems, then the lineation in both.
    for (const System system : {System::Palaeogeographic, System::Tectonic}) {
      const std::vector<Vector3> directions = MagneticDirections(specimens, element, system, code);
      report.AddBlock(element, "MG in " + code + (system == System::Tectonic ? " tecto" : " paleo"),
                      OrientationTensorOf(element, directions));
    }
  }
}

void ReportFabric(Report& report, Specimens specimens, const StructureLetters& letters) {
  ReportMesoscopic(report, specimens, Element::Foliation, letters.foliations);
  ReportMesoscopic(report, specimens, Element::Lineation, letters.lineations);
  report.ShowLetters(letters);
  // Asks again after each code has been reported; an empty answer ends the loop, and as the first
  // answer it gives no code blocks at all.
  for (std::string code = report.AskCode(); !code.empty(); code = report.AskCode()) {
    ReportCode(report, specimens, code);
  }
}

}  // namespace

void RunOrientationTensor(Platform& platform) {
  platform.console.SetColours(kBlackOnGrey);
  const SelectedFileHandoff chosen = ReadFileHandoff(platform.files);
  const TensorOutputKind kind = chosen.OperationUpTo(TensorOutputKind::ScreenAndPrinter);
  const StandardAmsFile file = ReadAmsFile(platform.files, chosen.Path());
  // Leaves before the Report is created, so an empty file produces no output beyond the denial.
  if (file.specimens.empty()) return DenyEmptyFile(platform.console);

  const StructureLetters letters = CollectStructureCodes(file.specimens);
  // Foliations decide alone: a file that has only lineations gets the geographic blocks and
  // nothing of ReportFabric.
  const bool has_fabric = !letters.foliations.empty();
  Report report(platform, kind, chosen.BaseName(), NotTurnedNoteOf(file.specimens));
  ReportGeographic(report, file.specimens);
  // Output to the screen alone is held here in any case, the other kinds only when no fabric part
  // follows.
  if (kind == TensorOutputKind::Screen || !has_fabric) report.Hold();
  if (has_fabric) ReportFabric(report, file.specimens, letters);
  report.Finish();
}

}  // namespace korvane::faskor3
