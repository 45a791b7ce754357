/*
 * Prepares the data for the concise outprint and sends it to the screen, the printer or a file.
 * The menu's handoff supplies both the file and the kind of outprint, while the factors are asked
 * for here. Everything the three outputs need is gathered in one Source, which they read but do
 * not change.
 */
#include "lustro3/flow.h"

#include <chrono>

#include "datafiles/handoff.h"
#include "datafiles/screening.h"
#include "lustro3/export_dialog.h"
#include "lustro3/export_file.h"
#include "lustro3/outprint.h"
#include "platform/paths.h"

namespace korvane::lustro3 {
namespace {

// The numbering starts at 1, and Export is passed to OperationUpTo as the upper end. A kind added
// after it must take its place there and get a case in the switch.
enum class OutprintKind { Screen = 1, Printer, Export };

void Print(Platform& platform, const Source& source) {
  Console& console = platform.console.SetColours(kBlackOnGrey);
  platform.printer.Print(OutprintPrintout(source));
  console.Clear().EmptyLines(2).Line("transmit data to the printer");
  // The answer is dropped; the question just holds the screen until the user is ready.
  console.AskLine("after printing is terminated press CR");
}

void Export(Platform& platform, const Source& source, std::string_view path) {
  Console& console = platform.console;
  // The codes come first because they fix the list that the columns index, and the same codes must
  // reach AsciiExportFile.
  const ReferenceCodes codes = AskExportCodes(console, source.specimens);
  const std::vector<int> columns =
      ParameterExportSelection(console, OfferedParameters(source.selection, codes));
  platform.files.Write(path, AsciiExportFile(source, codes, columns));
  console.SetColours(kBlackOnGrey).Clear().EmptyLines(2).Line("data written on the disk");
  console.Pause(std::chrono::seconds(2));
}

}  // namespace

void RunConciseOutprint(Platform& platform) {
  Console& console = platform.console;
  const SelectedFileHandoff chosen = ReadFileHandoff(platform.files);
  const OutprintKind kind = chosen.OperationUpTo(OutprintKind::Export);
  const FactorSelection selection = SelectAnisotropyFactors(platform);
  const StandardAmsFile file = ReadAmsFile(platform.files, chosen.Path());
  if (file.specimens.empty()) return DenyEmptyFile(console);

  const Source source{chosen.BaseName(), chosen.Kind(), selection,
                      UsableSpecimens(console, file.specimens)};
  switch (kind) {
    case OutprintKind::Screen: return BrowseOutprint(console.SetColours(kBlackOnGrey), source);
    case OutprintKind::Printer: return Print(platform, source);
    // The export keeps the path of the chosen file and differs from it in the extension.
    case OutprintKind::Export: return Export(platform, source, WithExtension(chosen.Path(), "AEX"));
  }
}

}  // namespace korvane::lustro3
