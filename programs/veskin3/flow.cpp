/*
 * Reads the handoff that names a file and an operation, performs that one operation and returns.
 * Viewing and printing go by the file's extension: GED is geological data, ASC is plain text, and
 * anything else is read as an AMS file. The other operations go straight to their own flows.
 */
#include "veskin3/flow.h"

#include "datafiles/handoff.h"
#include "veskin3/ams_entry.h"
#include "veskin3/geological_entry.h"
#include "veskin3/partner_flow.h"
#include "veskin3/printer_dump.h"
#include "veskin3/record_viewer.h"
#include "veskin3/text_viewer.h"

namespace korvane::veskin3 {
namespace {

// The values arrive as numbers in the handoff, so the order is part of that format: an enumerator
// put in the middle would shift those after it.
enum class OperationNumber {
  View = 1,
  Print,
  TypeAmsFile,
  TypeGeologicalFile,
  Transform,
  CopyLocality,
  ViewTitledText,
};

void View(Platform& platform, const SelectedFileHandoff& chosen) {
  if (chosen.Extension() == "GED") return ViewGeologicalFile(platform, chosen.Path());
  if (chosen.Extension() == "ASC") return ViewText(platform, chosen.Path());
  ViewAmsFile(platform, chosen.Path(), chosen.Kind());
}

TextReport DumpOf(const Files& files, const SelectedFileHandoff& chosen) {
  const std::string path = chosen.Path();
  if (chosen.Extension() == "GED") {
    return GeologicalDump(path, GeologicalFileIn(files.Snapshot(path)));
  }
  if (chosen.Extension() == "ASC") return TextDump(files.ReadLines(path));
  return AmsDump(path, ReadAmsFile(files, path), chosen.Kind());
}

void Print(Platform& platform, const SelectedFileHandoff& chosen) {
  TextReport job = DumpOf(platform.files, chosen);
  // Ends the last page, so that whatever is printed next begins on a fresh sheet.
  job.FormFeed();
  platform.printer.Print(job);
  platform.console.Clear().Line().Line("Data is tranfered to printer.");
  // Waits for an answer because RunEditor clears the screen on return.
  platform.console.AskLine("When printing is finished, press CR");
}

}  // namespace

void RunEditor(Platform& platform) {
  platform.console.SetColours(kBlackOnGrey).Clear();
  const SelectedFileHandoff chosen = ReadFileHandoff(platform.files);
  // A number outside 1 to 7 matches no case, and then only the colours are restored.
  switch (static_cast<OperationNumber>(chosen.operation)) {
    case OperationNumber::View: View(platform, chosen); break;
    case OperationNumber::Print: Print(platform, chosen); break;
    case OperationNumber::TypeAmsFile: TypeAmsFile(platform); break;
    case OperationNumber::TypeGeologicalFile: TypeGeologicalFile(platform); break;
    case OperationNumber::Transform: TransformFile(platform, chosen.Path()); break;
    case OperationNumber::CopyLocality: CopyLocality(platform, chosen.Path()); break;
    case OperationNumber::ViewTitledText: ViewTitledText(platform, chosen.Path()); break;
  }
  platform.console.SetColours(kGreyOnBlack).Clear();
}

}  // namespace korvane::veskin3
