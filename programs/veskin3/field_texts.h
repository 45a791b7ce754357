#pragma once

#include <span>
#include <string>
#include <string_view>

#include "datafiles/ams_file.h"
#include "datafiles/data_kind.h"
#include "datafiles/geological_file.h"

/// How the fields of a record look, on the screen and on paper alike.
namespace korvane::veskin3 {

/// Stands above AnglesAndCodes.
inline constexpr std::string_view kGeologicalHeadings =
    " AZI  PLU CO1   DF1  IF1  DL1  IL1 CO2   DF2  IF2  DL2  IL2";

/// A stored text in as many columns as it has bytes, with blanks for its control characters.
std::string Legible(std::string_view field);

/// The fields one after the other, as stored.
std::string LocalityText(const Locality& locality, std::string_view after_longitude = {});

/// All fields but the name, as stored, with a blank between them.
std::string AnglesAndCodes(const GeologicalSpecimenRecord& record);

/// Km in the unit of the file's kind, to four digits.
std::string MeanText(const AmsSpecimenRecord& record, const DataKind& kind);

/// Eight columns for each.
std::string ComponentsText(std::span<const float> components);

/// The line with a text added that ends at `column`, or as little beyond it as the line allows.
/// Unlike a ColumnWriter this never begins a new line, so a wide number does not break a table.
std::string EndingAt(int column, std::string_view line, std::string_view text);

}  // namespace korvane::veskin3
