/*
 * Lays out the stored separation as a table of total, bulk and normed values for both models. One
 * routine writes it through ColumnWriter, so screen, paper and disk show the same content and
 * differ only in the layout. The table is shown first, then a menu decides whether it is also
 * printed or saved.
 */
#include "morvin6/resolution_report.h"

#include <optional>

#include "menus/vertical_menus.h"
#include "morvin6/bulk.h"
#include "morvin6/separation.h"
#include "platform/paths.h"
#include "text/numbers.h"

namespace korvane::morvin6 {
namespace {

// The third menu line, "No Print", gives 3 and so matches neither name.
enum class OutputEntry { Paper = 1, Disk };

struct TableLayout {
  int labels = 1;    ///< the column where every line starts
  int numbers = 20;  ///< the first of three columns, ten apart
};

constexpr TableLayout kOnPaper{10, 30};
// Nine characters, as wide as both number patterns, so the columns stay aligned.
constexpr std::string_view kUndefined = "      ---";

// Each row holds a value, the same value as bulk susceptibility and its share of the total. With a
// total of 200 and a ferro part of 150, the last column reads 0.750. The errors are divided by the
// total as well, not by their own component.
void WriteModel(ColumnWriter& out, TableLayout layout, const Components& model,
                std::optional<float> bulk_factor) {
  const auto row = [&](std::string_view label, float value) {
    out.Tab(layout.labels).Write(label);
    out.Tab(layout.numbers).Write(FormatPattern("######.##", value));
    out.Tab(layout.numbers + 10);
    out.Write(bulk_factor ? FormatPattern("######.##", BulkOf(value, *bulk_factor)) : kUndefined);
    out.Tab(layout.numbers + 20);
    // A total of 0 gives dashes instead of a division by zero.
    out.Line(model.total != 0 ? FormatPattern("#####.###", value / model.total) : kUndefined);
  };
  row("rock susc", model.total);
  row("ferro comp", model.ferro);
  row("ferro error", model.ferro_error);
  row("para comp", model.para);
  row("para error", model.para_error);
}

void WriteTable(ColumnWriter& out, const CurveFile& file, TableLayout layout = {}) {
  const Separation separation = StoredSeparation(file);
  // The factor may be missing here: the bulk column then shows dashes and the rest of the table is
  // still written.
  const std::optional<float> bulk_factor = BulkFactor(file, file.BulkMethodUsed());
  out.Tab(layout.labels).Line("Specimen : " + file.BaseName());
  out.Tab(layout.labels).Line("Susceptibility Resolution into Components").Line();
  out.Tab(layout.labels).Write("ferro const").Tab(layout.numbers + 4).Write("Total");
  out.Tab(layout.numbers + 15).Write("Bulk").Tab(layout.numbers + 25).Line("Norm").Line();
  WriteModel(out, layout, separation.constant, bulk_factor);
  out.Line().Tab(layout.labels).Line("ferro sloped").Line();
  WriteModel(out, layout, separation.sloped, bulk_factor);
}

// The table is collected first and goes to the printer as one job, with a form feed to end its
// page.
void PrintResolutionOutprint(Printer& printer, const CurveFile& file) {
  TextReport job;
  WriteTable(job, file, kOnPaper);
  job.FormFeed();
  printer.Print(job);
}

void WriteResolutionReport(const Files& files, const CurveFile& file) {
  TextReport report;
  WriteTable(report, file);
  files.Write(WithExtension(file.Path(), "CUC"), report.Text());
}

}  // namespace

void ResolutionOutprint(Platform& platform, const CurveFile& file) {
  Console& console = platform.console.Clear();
  // WriteTable does not test this itself and would show whatever the parameters hold.
  if (!file.IsSeparated()) {
    console.Line().Line("Resolution data does not exist, printing supressed");
    console.AskNumber("Press ENTER to continue");
    return;
  }
  WriteTable(console, file);
  const OutputEntry entry{
      HotkeyMenu(console, {.top = 17},
                 {" Print on the Paper ", " Write on Disk      ", " No Print           "})};
  console.Clear();
  if (entry == OutputEntry::Paper) PrintResolutionOutprint(platform.printer, file);
  if (entry == OutputEntry::Disk) WriteResolutionReport(platform.files, file);
}

}  // namespace korvane::morvin6
