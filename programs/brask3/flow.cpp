/*
 * Runs the quick view from the chosen file to the finished page. The messages about fonts, an
 * empty file and defective specimens all come before the graphics screen is opened. The table is
 * complete before anything is drawn, because the axes are scaled from all its rows.
 */
#include "brask3/flow.h"

#include "brask3/page.h"
#include "brask3/quick_view_table.h"
#include "datafiles/handoff.h"
#include "datafiles/screening.h"

namespace korvane::brask3 {
namespace {

/// The plots are of use even without their texts, so missing fonts stop nothing.
void SelectSmallFace(Platform& platform) {
  if (!platform.lettering.RegisterFonts(platform.files)) {
    platform.console.Line("no fonts available");
    platform.console.AskLine();
  }
  platform.lettering.LoadFaces("n1/n2/n3/n4/n5/n6/");
  platform.lettering.SelectFace(2);
}

QuickViewTable Tabulate(Console& console, std::span<const AmsSpecimenRecord> specimens,
                        double unit_factor) {
  // The shape parameter is settled for the whole file first, so that all rows can share one axis.
  // A specimen without a row is announced and appears in neither plots nor nets.
  QuickViewTable table{ShapeParameterFor(specimens)};
  for (const AmsSpecimenRecord& record : specimens) {
    if (const std::optional<QuickViewRow> row = ComputeRow(record, table.shape, unit_factor)) {
      table.rows.push_back(*row);
    } else {
      AnnounceDefective(console, record, {.pause = std::chrono::seconds(1)});
    }
  }
  return table;
}

}  // namespace

void RunQuickView(Platform& platform) {
  SelectSmallFace(platform);
  const SelectedFileHandoff handoff = ReadFileHandoff(platform.files);
  const StandardAmsFile file = ReadAmsFile(platform.files, handoff.Path());
  if (file.specimens.empty()) return DenyEmptyFile(platform.console);
  const QuickViewTable table =
      Tabulate(platform.console, file.specimens, handoff.Kind().unit_factor);

  platform.graphics.Open();
  // For the extension EDT the title and both plots are left out.
  if (handoff.Extension() != "EDT") DrawParameterPlots(platform, table, handoff.BaseName());
  DrawNets(platform, table);
  platform.console.WaitKey();
}

}  // namespace korvane::brask3
