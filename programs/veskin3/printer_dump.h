#pragma once

#include <span>
#include <string>
#include <string_view>

#include "datafiles/ams_file.h"
#include "datafiles/data_kind.h"
#include "datafiles/geological_file.h"
#include "text/column_writer.h"

/// Whole files on paper, from column 5 on.
namespace korvane::veskin3 {

/// The locality, and two lines for each counted specimen.
TextReport AmsDump(std::string_view path, const StandardAmsFile& file, const DataKind& kind);

/// The locality, and one line for each counted specimen.
TextReport GeologicalDump(std::string_view path, const GeologicalFile& file);

/// A line that begins with "*" underlines a heading, and from the sixth line on such a heading
/// starts a new page.
TextReport TextDump(std::span<const std::string> lines);

}  // namespace korvane::veskin3
