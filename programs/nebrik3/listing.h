#pragma once

#include <optional>
#include <string>

#include "datafiles/data_kind.h"
#include "nebrik3/factor_table.h"
#include "platform/console.h"

/// The layouts of the listing: in a file, on the printer and on the screen.
namespace korvane::nebrik3 {

struct FactorListing {
  std::string base_name;
  DataKind data_kind;
  FactorSelection selection;
  FactorTable table;
  std::optional<std::string> system_note;  ///< under the row of GEO
};

enum class Extent { Whole, StatisticsOnly };

TextReport FactorListingFile(const FactorListing& listing, Extent extent);
TextReport ListingPrintout(const FactorListing& listing, Extent extent);

/// Lets the user scroll through the whole listing until Esc.
void BrowseFactorListing(Console& console, const FactorListing& listing);

}  // namespace korvane::nebrik3
