/*
 * Lays out the factor table for a file, a printer or a scrolling screen. TableWriter writes the
 * common kinds of line to a ColumnWriter, shifted by the margins of the destination, and the
 * functions below add blank lines, a form feed or fixed rows around them. For the screen, the
 * specimen rows are first written to a report and split, so scrolling picks from finished lines
 * while the heading and statistics go straight to the console.
 */
#include "nebrik3/listing.h"

#include "anisotropy/engineering.h"
#include "menus/paged_window.h"
#include "text/numbers.h"
#include "text/strings.h"

namespace korvane::nebrik3 {
namespace {

/// How far a destination moves the layout of the file to the right.
struct Margins {
  int left;   ///< the labels and the mean values
  int right;  ///< the headings and the factors
};

constexpr Margins kFileMargins{0, 0};
constexpr Margins kScreenMargins{1, 1};
// Labels start in column 5, mean values in 17 and the first factor in 29, against 1, 13 and 24 in
// the file.
constexpr Margins kPrinterMargins{4, 5};

constexpr std::string_view kNameHeading = "Spec. Name";

/// Writes the kinds of line that all destinations have.
class TableWriter {
 public:
  TableWriter(ColumnWriter& out, const FactorListing& listing, Margins margins)
      : out_(out), listing_(listing), margins_(margins) {}

  void Title(std::string_view label) {
    Label(label).Tab(43 + margins_.right).Write(listing_.data_kind.kind);
    out_.Line(" - anisotropy parameters").Line();
  }

  void Heading(std::string_view label) {
    const DataKind& kind = listing_.data_kind;
    Label(label).Tab(kMeanColumn + margins_.right).Write(kind.symbol).Write(" ").Write(kind.unit);
    for (int slot = 0; slot < kListedFactors; ++slot) {
      // Each name starts two columns before its factor, so in the file the first name stands at 22
      // over a number at 24.
      out_.Tab(FactorColumn(slot) - 2).Write(listing_.selection.slots[slot].name);
    }
    out_.Line().Line();
  }

  void Row(std::string_view label, const FactorRow& row) {
    const double unit = listing_.data_kind.unit_factor;
    Label(label).Tab(kMeanColumn + margins_.left);
    // The stored mean is in the file's own units, and unit_factor brings it to the unit named in
    // the heading. A missing mean becomes a dash at the end of ten characters.
    out_.Write(row.mean_value ? FormatEngineering(*row.mean_value * unit, 4) : AlignRight("-", 10));
    Factors(row.factors);
  }

  void Statistics(std::string_view mean_tensor_label) {
    Row("AVERAGE", listing_.table.average);
    Row("STD DEVIAT.", listing_.table.deviation);
    out_.Line();
    // The mean tensor has factors but no mean value, so this line bypasses Row and leaves that
    // column blank.
    Label(mean_tensor_label);
    Factors(listing_.table.mean_tensor);
    if (listing_.system_note) Label(*listing_.system_note).Line();
  }

 private:
  static constexpr int kMeanColumn = 13;

  // Slots are 8 columns apart, in the file at 24, 32, 40 and so on. The pattern for a factor takes
  // 6 of them, which leaves a gap of 2.
  int FactorColumn(int slot) const { return 24 + 8 * slot + margins_.right; }

  ColumnWriter& Label(std::string_view label) { return out_.Tab(1 + margins_.left).Write(label); }

  void Factors(const FactorValues& factors) {
    for (int slot = 0; slot < kListedFactors; ++slot) {
      const std::optional<float>& factor = factors[slot];
      out_.Tab(FactorColumn(slot)).Write(factor ? FormatPattern("##.###", *factor) : "    -  ");
    }
    out_.Line();
  }

  // Both references are only borrowed, so the output and the listing must outlive the writer.
  ColumnWriter& out_;
  const FactorListing& listing_;
  Margins margins_;
};

std::string CountText(const FactorListing& listing) {
  // Counts every tabulated specimen, also those whose factor was a marker and so missed an
  // average.
  return "N =" + StandardNumber(static_cast<double>(listing.table.specimens.size()));
}

std::string CountedGeoLabel(const FactorListing& listing) {
  return "GEO [" + CountText(listing) + "]";
}

/// A number that is too wide for its column pushes the rest of its row onto a further line. The
/// browser therefore scrolls through lines, not through specimens, and a page always fits.
std::vector<std::string> SpecimenLines(const FactorListing& listing) {
  TextReport lines;
  // Uses the margins of the browser's own writer, so that the stored lines stand under its
  // heading.
  TableWriter writer(lines, listing, kScreenMargins);
  for (const auto& [name, values] : listing.table.specimens) writer.Row(name, values);
  return SplitLines(lines.Text());
}

}  // namespace

TextReport FactorListingFile(const FactorListing& listing, Extent extent) {
  TextReport file;
  TableWriter writer(file, listing, kFileMargins);
  if (extent == Extent::Whole) {
    writer.Title(listing.base_name);
    writer.Heading(kNameHeading);
    for (const auto& [name, values] : listing.table.specimens) writer.Row(name, values);
    file.Line();
    writer.Statistics(CountedGeoLabel(listing));
  } else {
    // The short form has no title, so the file's name takes the place of the heading over the
    // names.
    writer.Heading(listing.base_name);
    writer.Statistics(CountedGeoLabel(listing));
    file.Line();
  }
  return file;
}

TextReport ListingPrintout(const FactorListing& listing, Extent extent) {
  TextReport job;
  TableWriter writer(job, listing, kPrinterMargins);
  if (extent == Extent::Whole) {
    writer.Title(listing.base_name);
    writer.Heading(kNameHeading);
    for (const auto& [name, values] : listing.table.specimens) {
      writer.Row(name, values);
      // Specimen rows are double spaced on paper, unlike in the file.
      job.Line();
    }
    writer.Statistics(CountedGeoLabel(listing));
    job.FormFeed();
  } else {
    // The short form ends without a form feed, so another one can follow on the same sheet; these
    // empty lines then keep the two apart.
    job.EmptyLines(2);
    writer.Heading(listing.base_name);
    writer.Statistics(CountedGeoLabel(listing));
  }
  return job;
}

void BrowseFactorListing(Console& console, const FactorListing& listing) {
  // Specimen lines start in row 5, so 12 of them end in row 16, above the statistics in row 18.
  constexpr Paging kPaging{.top_lines = 11, .end_lines = 12};
  constexpr int kHelpRow = 23;
  const std::vector<std::string> lines = SpecimenLines(listing);
  const int last_line = static_cast<int>(lines.size()) - 1;
  PagedWindow window(0, last_line, kPaging);
  TableWriter writer(console, listing, kScreenMargins);

  const auto draw = [&] {
    writer.Title(AlignLeft(listing.base_name, 13) + "[ " + CountText(listing) + "]");
    console.At(3, 1);  // a long file name takes up the empty row under the title
    writer.Heading(kNameHeading);
    console.At(5, 1);
    for (int line = window.First(); line <= window.Last(); ++line) console.Line(lines[line]);
    // The statistics appear only when the last specimen line is in view.
    if (window.Last() == last_line) {
      console.At(18, 1);
      writer.Statistics("GEO");
    }
    // The statistics with a note fill rows 18 to 22 and leave row 23 for the help. If longer lines
    // push the cursor below that, the help moves down with it instead of overwriting them.
    console.At(std::max(console.Row(), kHelpRow), 1);
    console.Write(kUpDownArrows).Write("  Home, End, ESC (End of Viewing)");
  };
  const auto react = [&](Key key) {
    // Both keys overshoot, so that the window beeps and settles as after any other move.
    if (key == Key::Home) {
      window.Show(-1, kPaging.top_lines - 1);
    } else if (key == Key::End) {
      // With 40 lines, last_line is 39 and the request is for 28 to 40.
      window.Show(last_line + 1 - kPaging.end_lines, last_line + 1);
    } else {
      return LeaveOnEscape(key);
    }
    return Reaction::Redraw;
  };
  Browse(console, window, draw, react);
}

}  // namespace korvane::nebrik3
