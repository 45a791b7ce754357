/*
 * Lays out the concise outprint for screen and printer with the same code. WriteTitle and
 * WriteBlock write to a ColumnWriter, so they do not know which of the two they serve;
 * BrowseOutprint calls them anew for each view of the window, and OutprintPrintout once for the
 * whole report. Blocks use the codes stored in each specimen, not codes the user picks.
 */
#include "lustro3/outprint.h"

#include "anisotropy/engineering.h"
#include "fabric/specimen_system.h"
#include "menus/paged_window.h"
#include "text/numbers.h"

namespace korvane::lustro3 {
namespace {

// All columns are those of the screen. The printer has the same layout behind a margin.
constexpr int kPrinterMargin = 3;
constexpr std::array<int, kListedFactors> kFactorColumns = {15, 25, 33, 43, 52, 62};
// Each group takes three fields of five places. The geographic one fills columns 16 to 30, the
// palaeogeographic 34 to 48 and the tectonic 53 to 67, so the code after two blanks stands at 70.
// A wider field would run into the next group.
constexpr int kGeographicColumn = 16;
constexpr int kPalaeoColumn = 34;
constexpr int kTectonicColumn = 53;

/// Where the titles of the screen and of the printer differ.
struct TitleLayout {
  std::string_view text;
  int symbol_column;
  int palaeo_column;
  int tectonic_column;
};

constexpr TitleLayout kScreenTitle{" - concise outprint", 2, 42, 61};
constexpr TitleLayout kPrinterTitle{" - concise  outprint", 3, 44, 63};

void WriteTitle(ColumnWriter& out, const Source& source, const TitleLayout& layout) {
  const DataKind& kind = source.data_kind;
  out.Tab(2).Write(source.base_name).Tab(50).Write(kind.kind).Line(layout.text).Line();
  out.Tab(2).Write("Spec. Name");
  for (int slot = 0; slot < kListedFactors; ++slot) {
    // The names start two columns before their numbers, the first at 13 over a value at 15.
    out.Tab(kFactorColumns[slot] - 2).Write(source.selection.slots[slot].name);
  }
  out.Line().Tab(layout.symbol_column).Write(kind.symbol).Write(" ").Write(kind.unit);
  out.Tab(21).Write("GEOGRAPHIC").Tab(layout.palaeo_column).Write("PALEO");
  out.Tab(layout.tectonic_column).Line("TECTO");
  // The line that parts the title from the blocks has room for it.
  if (const auto note = NotTurnedNote(source.specimens)) out.Tab(21).Write(*note);
  // Ends the line whether or not a note was written, so the title has five lines in either case.
  out.Line();
}

using Angle = double Direction::*;

// The member pointer lets one function write the line of declinations and the line of
// inclinations, with the axes in the same order.
void WriteAngles(ColumnWriter& out, const AxisDirections& axes, Angle angle) {
  for (const std::optional<Direction>& axis : axes) {
    out.Write(FormatPattern("#####", axis ? std::optional<float>(*axis.*angle) : std::nullopt));
  }
}

void WriteFabricAngles(ColumnWriter& out, const FabricValues& fabric, Angle angle) {
  WriteAngles(out.Tab(kPalaeoColumn), fabric.palaeogeographic, angle);
  WriteAngles(out.Tab(kTectonicColumn), fabric.tectonic, angle);
}

/// The second code is shown only beside a first one.
int ShownCodes(const AmsSpecimenRecord& record) {
  const auto [first, second] = OwnCodes(record);
  // Without a first code the result is 0 even if a second is given, and the block then shows
  // neither.
  if (!IsGiven(first)) return 0;
  return IsGiven(second) ? 2 : 1;
}

/// Three lines, and two more for a second code.
void WriteBlock(ColumnWriter& out, const Source& source, const AmsSpecimenRecord& record) {
  const ReferenceCodes codes = OwnCodes(record);
  const OutprintValues values = source.ValuesOf(record, codes);
  const int shown_codes = ShownCodes(record);
  // The two lambdas finish a line that already holds the geographic angles, or a fresh one for the
  // second code. They end the line even when the set is not shown, which keeps the block at three
  // lines or five.
  const auto end_declinations = [&](int set) {
    if (set < shown_codes) {
      WriteFabricAngles(out, values.fabric[set], &Direction::declination);
      out.Write("  ").Write(codes[set]);
    }
    out.Line();
  };
  const auto end_inclinations = [&](int set) {
    if (set < shown_codes) WriteFabricAngles(out, values.fabric[set], &Direction::inclination);
    out.Line();
  };

  out.Tab(2).Write(record.ListedName());
  for (int slot = 0; slot < kListedFactors; ++slot) {
    out.Tab(kFactorColumns[slot]).Write(FormatPattern("##.###", values.factors[slot]));
  }
  out.Line().Tab(2).Write(FormatEngineering(values.mean, 4));
  WriteAngles(out.Tab(kGeographicColumn), values.geographic, &Direction::declination);
  end_declinations(0);
  WriteAngles(out.Tab(kGeographicColumn), values.geographic, &Direction::inclination);
  end_inclinations(0);
  if (shown_codes == 2) {
    end_declinations(1);
    end_inclinations(1);
  }
}

}  // namespace

void BrowseOutprint(Console& console, const Source& source) {
  const int count = static_cast<int>(source.specimens.size());
  // The window counts specimens, from 0 up to and including the last, hence the <= in the loop
  // below.
  PagedWindow window(0, count - 1, {.top_lines = 3, .end_lines = 3});
  Browse(console, window, [&] {
    WriteTitle(console, source, kScreenTitle);
    for (int i = window.First(); i <= window.Last(); ++i) {
      const AmsSpecimenRecord& record = source.specimens[i];
      WriteBlock(console, source, record);
      // Fills a block of three lines up to the five of a block with two codes, so that blocks have
      // equal height on the screen.
      if (ShownCodes(record) < 2) console.EmptyLines(2);
    }
    console.Write(kUpDownArrows).Write(",  ESC (Return to Main Menu)");
  });
}

TextReport OutprintPrintout(const Source& source) {
  constexpr std::size_t kBlocksPerPage = 10;
  TextReport job;
  // Text goes through the indented writer to get the margin, while form feeds go to the job
  // itself.
  Indented out(job, kPrinterMargin);
  WriteTitle(out, source, kPrinterTitle);
  std::size_t printed = 0;
  for (const AmsSpecimenRecord& record : source.specimens) {
    WriteBlock(out, source, record);
    // A block takes 3 + 2, 3 + 1 or 5 + 1 lines for no, one or two codes, so ten of them need at
    // most 60.
    out.EmptyLines(ShownCodes(record) == 0 ? 2 : 1);
    ++printed;
    // One condition covers both a full page and the end: 20 specimens give two form feeds, 25 give
    // three, and none is doubled when the last block fills a page.
    if (printed % kBlocksPerPage == 0 || printed == source.specimens.size()) job.FormFeed();
  }
  return job;
}

}  // namespace korvane::lustro3
