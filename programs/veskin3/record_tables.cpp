/*
 * Builds the rows of the record viewers as plain strings: the locality as record 1, the headings,
 * and a row for each record that the window covers. Nothing is kept between calls, so a correction
 * or a move of the window shows as soon as the table is built again. The two AMS screens share the
 * columns for number, name and value, and differ in what follows. Rows may turn out wider than the
 * screen; the viewer cuts them when it draws.
 */
#include "veskin3/record_tables.h"

#include "text/numbers.h"
#include "text/strings.h"
#include "veskin3/field_texts.h"

namespace korvane::veskin3 {
namespace {

// Both AMS screens end their value here, the mean on one and the characteristic on the other, so
// it stays in place when the user switches.
constexpr int kValueEndColumn = 27;

std::string NumberAndName(int number, std::string_view name) {
  constexpr int kNumberWidth = 5;
  // Cut and padded to exactly five columns, so the names line up: record 123456 shows as 23456,
  // and record 12 is filled up with blanks.
  return AlignLeft(LastCharacters(NumberText(number), kNumberWidth), kNumberWidth) + Legible(name);
}

std::string TensorRow(int number, const AmsSpecimenRecord& record, const DataKind& kind) {
  // The value ends in column 27; two blanks and six components of eight columns bring the row to
  // 77, which leaves no room for the fabric sets.
  return EndingAt(kValueEndColumn, NumberAndName(number, record.name), MeanText(record, kind)) +
         "  " + ComponentsText(record.tensor);
}

// Unlike the printed form this has no slashes; the wider patterns for azimuth and trend keep the
// numbers apart.
std::string FabricText(const FabricSet& set) {
  return Legible(set.code.Text()) + FormatPattern("#####", set.dip_azimuth) +
         FormatPattern("###", set.dip) + FormatPattern("#####", set.trend) +
         FormatPattern("###", set.plunge);
}

std::string FabricRow(int number, const AmsSpecimenRecord& record) {
  const std::string start = EndingAt(kValueEndColumn, NumberAndName(number, record.name),
                                     NumberText(record.characteristic));
  // Filling up to 32 columns puts the first code in column 33, right under CO1 in the heading.
  return AlignLeft(start, 32) + FabricText(record.fabric[0]) + Blanks(5) +
         FabricText(record.fabric[1]);
}

}  // namespace

std::vector<std::string> AmsTable(const StandardAmsFile& file, const PagedWindow& window,
                                  AmsScreen screen, const DataKind& kind) {
  std::vector<std::string> rows = {
      "Rec.      1              2    3      4   5   6   7  8  9  10 11",
      "      LOCALITY        LONGI  LATI   RCK STR LIT REG ORIENT PARAM",
      " 1    " + LocalityText(file.header.locality), ""};
  // The headings must match the rows chosen in the loop below, so both depend on the same
  // `screen`.
  if (screen == AmsScreen::Tensor) {
    rows.emplace_back(
        "Rec.     1              2         3       4       5       6       7       8");
    rows.emplace_back(
        "     Spec. Name       NormF      K11     K22     K33     K12     K23     K13");
  } else {
    rows.emplace_back("         1                9     10   11 12   13 14     15   16 17   18 19");
    rows.emplace_back("     Spec. Name        Char     CO1 DF1 IF1 DL1 IL1    CO2 DF2 IF2 DL2 IL2");
  }
  for (int number = window.First(); number <= window.Last(); ++number) {
    // RecordAt takes the number shown on the screen, not an index into the specimens. The locality
    // is record 1, so the first specimen is number 2.
    const AmsSpecimenRecord& record = file.RecordAt(number);
    rows.push_back(screen == AmsScreen::Tensor ? TensorRow(number, record, kind)
                                               : FabricRow(number, record));
  }
  return rows;
}

std::vector<std::string> GeologicalTable(const GeologicalFile& file, const PagedWindow& window) {
  std::vector<std::string> rows = {
      "         1             2        3   4   5   6   7  8  9  10 11",
      "Rec. LOCALITY        LONGI    LATI RCK STR LIT REG ORIENT PARAM",
      " 1   " + LocalityText(file.header.locality),
      "",
      "       1          2    3    4    5    6    7    8    9   10   11   12   13",
      std::string("Rec. Spec. Name  ").append(kGeologicalHeadings)};
  for (int number = window.First(); number <= window.Last(); ++number) {
    const GeologicalSpecimenRecord& record = file.RecordAt(number);
    rows.push_back(NumberAndName(number, record.name) + AnglesAndCodes(record));
  }
  return rows;
}

}  // namespace korvane::veskin3
