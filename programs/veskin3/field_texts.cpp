/*
 * Formats the stored fields of locality, geological and AMS records as fixed columns of text,
 * which the screen tables and the printed dumps share. Stored texts pass through Legible, so that
 * a control character cannot disturb the layout.
 */
#include "veskin3/field_texts.h"

#include <algorithm>

#include "anisotropy/engineering.h"
#include "text/numbers.h"
#include "text/strings.h"

namespace korvane::veskin3 {

std::string Legible(std::string_view field) {
  std::string text(field);
  std::ranges::replace_if(text, IsControl, ' ');
  // A character of several bytes fills fewer columns than bytes, so the text is padded to keep the
  // next field in place.
  return AlignLeft(text, static_cast<int>(field.size()));
}

std::string LocalityText(const Locality& locality, std::string_view after_longitude) {
  std::string text;
  for (std::size_t i = 0; i < Locality::kWidths.size(); ++i) {
    text += Legible(FixedField(locality.Field(i), Locality::kWidths[i]));
    // Compares addresses, not contents: another field with the same text gets no addition.
    if (&locality.Field(i) == &locality.longitude) text += after_longitude;
  }
  return text;
}

std::string AnglesAndCodes(const GeologicalSpecimenRecord& record) {
  std::string text = Legible(record.Field(1));
  for (std::size_t i = 2; i < GeologicalSpecimenRecord::kFieldCount; ++i) {
    text += " " + Legible(record.Field(i));
  }
  return text;
}

std::string MeanText(const AmsSpecimenRecord& record, const DataKind& kind) {
  return FormatEngineering(record.SignedMean() * kind.unit_factor, 4);
}

std::string ComponentsText(std::span<const float> components) {
  std::string text;
  for (const float component : components) text += FormatPattern("###.####", component);
  return text;
}

std::string EndingAt(int column, std::string_view line, std::string_view text) {
  const std::string start = TrimRight(line);
  // A start of 20 columns and a `column` of 27 leave 7 for the text.
  return start + AlignRight(text, column - Width(start));
}

}  // namespace korvane::veskin3
