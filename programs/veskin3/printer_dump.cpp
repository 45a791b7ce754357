/*
 * Lays out whole data files as reports for the printer; sending them is left to the caller. The
 * two record dumps write headings and fields through an Indented, which supplies the left margin,
 * so columns are reckoned from that margin and not from the edge of the paper. The text dump keeps
 * the lines in their order and adds page breaks before headings.
 */
#include "veskin3/printer_dump.h"

#include <algorithm>

#include "text/numbers.h"
#include "text/strings.h"
#include "veskin3/field_texts.h"

namespace korvane::veskin3 {
namespace {

constexpr int kMargin = 4;

// The patterns fix the widths: an azimuth of 45 and a dip of 30 fill four and three columns around
// the slash. The fourth column of the trend also parts the two pairs while it has at most three
// digits.
std::string FabricText(const FabricSet& set) {
  return Legible(set.code.Text()) + " " + FormatPattern("####", set.dip_azimuth) + "/" +
         FormatPattern("###", set.dip) + FormatPattern("####", set.trend) + "/" +
         FormatPattern("###", set.plunge);
}

void WriteSpecimen(ColumnWriter& out, const AmsSpecimenRecord& record, int number,
                   const DataKind& kind) {
  const std::span<const float> tensor = record.tensor;
  // Both lines of a specimen go through this lambda, so that their values, components and fabric
  // sets stand below each other.
  const auto write_line = [&](std::string_view label, std::string_view value,
                              std::span<const float> components, const FabricSet& set) {
    // The margin is already on the paper: 27 - 4 = 23 columns here end the value in column 27 of
    // the sheet.
    out.Write(EndingAt(27 - kMargin, label, value)).Write(ComponentsText(components));
    out.Write("  ").Line(FabricText(set));
  };
  out.Line();
  // The first line pairs the name and mean with the first three components and the first fabric
  // set. The second pairs the running number and characteristic with the last three and the second
  // set.
  write_line(Legible(record.name), MeanText(record, kind), tensor.first(3), record.fabric[0]);
  write_line(NumberText(number), StandardNumber(record.characteristic), tensor.last(3),
             record.fabric[1]);
}

}  // namespace

TextReport AmsDump(std::string_view path, const StandardAmsFile& file, const DataKind& kind) {
  TextReport report;
  Indented out(report, kMargin);
  out.Write("File: ").Line(path).Line().Line("Locality Data");
  out.Line("LOCALITY        LONGI  LATI   RCK STR LIT REG ORIENT PARAM");
  out.Line(LocalityText(file.header.locality)).Line().Line("Specimen Data");
  out.Line("NAME            NF/CHAR  K(11,22,33)/K(12,23,13) CODE RHO MU TAU SIG");
  int number = 0;
  for (const AmsSpecimenRecord& record : file.specimens) WriteSpecimen(out, record, ++number, kind);
  return report;
}

TextReport GeologicalDump(std::string_view path, const GeologicalFile& file) {
  TextReport report;
  Indented out(report, kMargin);
  out.Write("File: ").Line(path).Line().Line("Locality Data");
  out.Line("LOCALITY        LONGI    LATI  RCK STR LIT REG ORIENT PARAM");
  // The extra blank moves the latitude and all after it one column to the right, to suit the wider
  // headings of this table.
  out.Line(LocalityText(file.header.locality, " ")).EmptyLines(2).Line("Specimen Data");
  out.Write("NAME        ").Line(kGeologicalHeadings).Line();
  for (const GeologicalSpecimenRecord& record : file.specimens) {
    out.Write(Legible(record.name)).Line(AnglesAndCodes(record));
  }
  return report;
}

TextReport TextDump(std::span<const std::string> lines) {
  constexpr std::size_t kLinesKeptOnFirstPage = 5;
  TextReport report;
  Indented out(report, kMargin);
  out.Line();
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const std::size_t next = i + 1;
    // Looks one line ahead, because the break belongs before the heading and not before its
    // underline. With asterisks in the sixth line, `next` is 5 and the fifth line opens the new
    // page; in the fifth line they make `next` 4 and cause no break. The comparison with the size
    // keeps the last line from looking past the end.
    if (next >= kLinesKeptOnFirstPage && next < lines.size() && lines[next].starts_with('*')) {
      report.FormFeed();
    }
    // A CR amid a line would send the print head back; it is printed as the viewer shows it.
    std::string line = lines[i];
    std::ranges::replace(line, '\r', '?');
    out.Line(line);
  }
  return report;
}

}  // namespace korvane::veskin3
