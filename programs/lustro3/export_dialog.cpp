/*
 * Holds the two dialogs that come before an export: first the codes by which to turn the
 * specimens, then the columns to write. The codes must be settled first, since the list offered in
 * the second dialog depends on them. The column dialog redraws the whole list after each entry and
 * keeps the picks in the order typed.
 */
#include "lustro3/export_dialog.h"

#include <cmath>
#include <numeric>

#include "fabric/letters.h"
#include "text/numbers.h"
#include "text/strings.h"

namespace korvane::lustro3 {
namespace {

constexpr std::size_t kMostColumns = 50;
// Below the longest column of the list, which has 17 rows and ends in row 20.
constexpr int kPromptRow = 23;

/// The general parameters stand on the left, and those of each code in a column of their own.
Position PlaceOf(int parameter) {
  constexpr int kTopRow = 4;
  if (parameter < kGeneralParameters) return {kTopRow + parameter, 1};
  // Parameter 15 is the last on the left, in row 19. Parameter 16 opens the first code's column at
  // row 4, and 33 opens the second's, again at row 4.
  const int of_codes = parameter - kGeneralParameters;
  return {kTopRow + of_codes % kParametersOfCode, of_codes < kParametersOfCode ? 25 : 50};
}

void ShowOffer(Console& console, std::span<const ParameterName> offered,
               std::span<const int> chosen) {
  console.SetColours(kGreyOnBlack).Clear();
  console.At(2, 1).Write("Select Parameters to be Written on Disk");
  for (int parameter = 0; parameter < std::ssize(offered); ++parameter) {
    const auto [row, column] = PlaceOf(parameter);
    const bool is_chosen = std::ranges::find(chosen, parameter) != chosen.end();
    console.SetColours(is_chosen ? kWhiteOnBlack : kGreyOnBlack).At(row, column);
    console.Write(" [" + std::to_string(parameter + 1) + "] " + offered[parameter].description);
  }
  // The last parameter may have been shown in white, and the prompt should not take over its
  // colour.
  console.SetColours(kGreyOnBlack);
}

/// None for an entry that names no parameter on offer.
std::optional<int> ParameterTyped(std::string_view entry, std::size_t offered) {
  const double number = LeadingNumber(entry);
  const bool starts_with_digit = entry.find_first_of("0123456789") == 0;
  // Numbers are rounded, so the lower limit is 0.5, which becomes 1 and then place 0. "2.5"
  // becomes 3 and gives place 2. The upper limit keeps the place inside the offered list.
  if (!starts_with_digit || number < 0.5 || number > static_cast<double>(offered)) {
    return std::nullopt;
  }
  return static_cast<int>(std::round(number)) - 1;
}

}  // namespace

ReferenceCodes AskExportCodes(Console& console, std::span<const AmsSpecimenRecord> specimens) {
  const StructureLetters letters = CollectStructureCodes(specimens);
  if (letters.LongerListSize() == 0) return {kNoFabric.Text(), kNoFabric.Text()};
  WriteLetterTable(console.Clear(), letters, letters.LongerListSize());
  console.EmptyLines(2);
  return AskReferenceCodes(console, letters);
}

std::vector<int> ParameterExportSelection(Console& console,
                                          std::span<const ParameterName> offered) {
  std::vector<int> chosen;
  while (chosen.size() < kMostColumns) {
    ShowOffer(console, offered, chosen);
    const std::string entry =
        console.At(kPromptRow, 2).AskLine("Parameter Number (A -> all of them, 0 -> end)");
    // Must be tested before ParameterTyped, which refuses 0 and would thereby empty the list.
    // Ending at once returns no columns.
    if (entry.empty() || entry == "0") break;
    if (Upper(entry) == "A") {
      // Replaces whatever was picked before, so no parameter comes twice.
      chosen.resize(offered.size());
      std::iota(chosen.begin(), chosen.end(), 0);
      break;
    }
    if (const std::optional<int> parameter = ParameterTyped(entry, offered.size())) {
      chosen.push_back(*parameter);
    } else {
      // An entry that cannot be understood discards the earlier picks, and the choice starts
      // again.
      chosen.clear();
    }
  }
  return chosen;
}

}  // namespace korvane::lustro3
