/*
 * Writes the parts of the pooling report: a heading that tells how the files were selected, and a
 * table of the files with their specimen counts. The heading has two forms, one with the modes for
 * files listed by name and one with the geological codes for files found by matching.
 */
#include "harvo3/report.h"

#include "text/numbers.h"
#include "text/strings.h"

namespace korvane::harvo3 {
namespace {

std::string_view LabelOf(PoolingList::Fabric fabric) {
  if (fabric == PoolingList::Fabric::NewAngles) return "NTA ";
  return fabric == PoolingList::Fabric::ChosenByCodes ? "NTC " : "STD ";
}

void WriteCodes(ColumnWriter& out, std::string_view label, std::span<const std::string> codes) {
  out.Write(label);
  // The codes are already padded to four characters, so they can follow each other without
  // separators.
  for (const std::string& code : codes) out.Write(code);
  out.Line();
}

std::string Shortened(const std::string& path) {
  constexpr int kLongestPath = 35;
  // The end of the path is kept because it holds the file name. A path of 40 characters becomes
  // 38, dots included, and stays clear of the counts.
  return Width(path) > kLongestPath ? "..." + LastCharacters(path, kLongestPath) : path;
}

}  // namespace

void WriteModes(ColumnWriter& out, const PoolingList& list) {
  out.Write("Selection: ").Write("NAM ").Write(LabelOf(list.fabric));
  out.Line(list.specimens == PoolingList::Specimens::WholeFiles ? "WhF " : "IND ");
}

void WriteSelection(ColumnWriter& out, const PoolingSelection& selection) {
  out.Write("Stratigraphy: ").Write(selection.lower_stratigraphy).Write(" ");
  out.Line(selection.upper_stratigraphy);
  WriteCodes(out, "Lithostratigraphy: ", selection.lithostratigraphies);
  WriteCodes(out, "Rock Type: ", selection.rock_types);
  WriteCodes(out, "Regional Position: ", selection.regional_positions);
}

void WriteSources(ColumnWriter& out, std::span<const Source> pooled) {
  out.Write("File").Tab(60).Line("Specimens");
  for (const Source& source : pooled) {
    out.Write(Shortened(source.file.path)).Tab(63);
    out.Line(StandardNumber(static_cast<double>(source.specimens.size())));
  }
}

}  // namespace korvane::harvo3
