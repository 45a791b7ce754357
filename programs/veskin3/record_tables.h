#pragma once

#include <string>
#include <vector>

#include "datafiles/ams_file.h"
#include "datafiles/data_kind.h"
#include "datafiles/geological_file.h"
#include "menus/paged_window.h"

/// The rows of the record viewers: the locality, the headings, and the records in the window. The
/// numbers above the headings are the columns that a correction names.
namespace korvane::veskin3 {

/// A specimen of an AMS file is too wide for one screen.
enum class AmsScreen { Tensor, Fabric };

std::vector<std::string> AmsTable(const StandardAmsFile& file, const PagedWindow& window,
                                  AmsScreen screen, const DataKind& kind);

std::vector<std::string> GeologicalTable(const GeologicalFile& file, const PagedWindow& window);

}  // namespace korvane::veskin3
