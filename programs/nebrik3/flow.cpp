/*
 * Runs one factor listing from the handed-over choice to its destination. The file and the kind of
 * listing come from the handoff, the factors from a dialog; the screened specimens are then
 * tabulated and shown, printed or saved. The full and the short listing of a destination share one
 * route and differ only in their extent.
 */
#include "nebrik3/flow.h"

#include "datafiles/handoff.h"
#include "datafiles/screening.h"
#include "fabric/specimen_system.h"
#include "nebrik3/listing.h"
#include "platform/paths.h"

namespace korvane::nebrik3 {
namespace {

// The order matters: values from StatisticsOnPrinter on mean statistics alone, and the last one is
// the upper bound for the handed-over operation. A new kind needs changes in both places.
enum class ListingKind { Screen = 1, Printer, Disk, StatisticsOnPrinter, StatisticsOnDisk };

void Print(Platform& platform, const TextReport& job) {
  platform.printer.Print(job);
  platform.console.EmptyLines(2).Write("Tranfering Data to Printer.");
  platform.console.AskLine("After Printing is Finished, Press ENTER");
}

void Save(Platform& platform, std::string_view path, const TextReport& file) {
  // Writing comes before the prompt, so a write that throws never reaches it.
  platform.files.Write(path, file.Text());
  platform.console.EmptyLines(2);
  platform.console.AskLine("Press ENTER to Return to Printing Menu");
}

}  // namespace

void RunFactorListing(Platform& platform) {
  using enum ListingKind;
  Console& console = platform.console.SetColours(kBlackOnGrey);
  const SelectedFileHandoff chosen = ReadFileHandoff(platform.files);
  const ListingKind kind = chosen.OperationUpTo(StatisticsOnDisk);
  const FactorSelection selection = SelectAnisotropyFactors(platform);
  const std::string listing_path = WithExtension(chosen.Path(), "LIF");

  const StandardAmsFile file = ReadAmsFile(platform.files, chosen.Path());
  if (file.specimens.empty()) return DenyEmptyFile(console);

  // TabulateFactors accepts no defective specimens, so the screening must come first. If none is
  // left, the listing still appears, with an empty table.
  const std::vector<AmsSpecimenRecord> usable = UsableSpecimens(console, file.specimens);
  const FactorListing listing{chosen.BaseName(), chosen.Kind(), selection,
                              TabulateFactors(usable, selection), NotTurnedNote(usable)};
  const Extent extent = kind < StatisticsOnPrinter ? Extent::Whole : Extent::StatisticsOnly;
  switch (kind) {
    case Screen: return BrowseFactorListing(console, listing);
    case Printer:
    case StatisticsOnPrinter: return Print(platform, ListingPrintout(listing, extent));
    case Disk:
    case StatisticsOnDisk: return Save(platform, listing_path, FactorListingFile(listing, extent));
  }
}

}  // namespace korvane::nebrik3
