/*
 * Composes the export as one string, a heading followed by a line for each specimen. Names and
 * values are both reached through the same column numbers, which works because OfferedParameters
 * names a leading part of what ParametersOf returns. The codes must therefore be those with which
 * the columns were chosen.
 */
#include "lustro3/export_file.h"

#include "anisotropy/engineering.h"
#include "lustro3/parameters.h"
#include "text/numbers.h"

namespace korvane::lustro3 {
namespace {

constexpr std::string_view kLineEnd = "\r\n";

std::string FieldText(int parameter, std::optional<double> value) {
  if (parameter < kPrincipalParameters) {
    // K1 is parameter 1 and gets a blank after it; K3 is parameter 3 and gets none. A missing
    // principal value is written as zero, whereas the other parameters hand the gap on to
    // FormatPattern.
    const bool is_k3 = parameter == kPrincipalParameters - 1;
    return FormatEngineering(value.value_or(0), 4) + (is_k3 ? "" : " ");
  }
  const bool is_factor = parameter < kPrincipalParameters + kListedFactors;
  return FormatPattern(is_factor ? "###.###" : "#####.#", std::optional<float>(value));
}

void WriteAexHeader(std::string& file, std::span<const ParameterName> names,
                    std::span<const int> columns) {
  file += "Spec Name   ";
  for (const int parameter : columns) file.append(" ").append(names[parameter].heading);
  file += kLineEnd;
}

void WriteAexLine(std::string& file, std::string_view name, const ParameterVector& parameters,
                  std::span<const int> columns) {
  file.append(name).append(" ");
  for (const int parameter : columns) {
    const std::string field = FieldText(parameter, parameters[parameter]);
    // A number that fills its pattern, such as 12345.6 in "#####.#", has no leading blank and
    // would run into its neighbour. The extra blank is added just when neither side has one.
    if (!file.ends_with(' ') && !field.starts_with(' ')) file += ' ';
    file += field;
  }
  file += kLineEnd;
}

}  // namespace

std::string AsciiExportFile(const Source& source, const ReferenceCodes& codes,
                            std::span<const int> columns) {
  std::string file;
  WriteAexHeader(file, OfferedParameters(source.selection, codes), columns);
  for (const AmsSpecimenRecord& record : source.specimens) {
    const OutprintValues values = source.ValuesOf(record, codes);
    WriteAexLine(file, record.ListedName(), ParametersOf(values), columns);
  }
  return file;
}

}  // namespace korvane::lustro3
