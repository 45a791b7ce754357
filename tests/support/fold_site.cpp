/*
 * Writes a small AMS file and a factor selection into the suite's folder. SelectFactors overwrites
 * the selection of the constructor, so it must be called before the program reads it.
 */
#include "support/fold_site.h"

#include <algorithm>

#include "support/specimens.h"
#include "text/strings.h"

namespace korvane::test {
namespace {

AmsSpecimenRecord Measured(std::string name, float mean, TensorComponents tensor,
                           FabricSet first = {}, FabricSet second = {}) {
  // The first number keeps the sign of the mean and the second drops it: QUARTZITE gets -12.5 and
  // 12.5.
  return {std::move(name), mean, std::abs(mean), tensor, {first, second}};
}

}  // namespace

FoldSite::FoldSite() {
  constexpr StructureCode kBedding{'B', 'L'};
  constexpr StructureCode kCleavage{'C', 'S'};
  const std::vector<AmsSpecimenRecord> specimens = {
      Measured("HINGE", 250, {1.04, 1.01, 0.95, 0.02, -0.015, 0.03}, {kBedding, 120, 30, 150, 27},
               {kCleavage, 300, 75, 25, 18}),
      Measured("BROKEN", 90, {1, 0, 1, 0, 0, 0}, {kBedding, 10, 20, 30, 19}),
      Measured("EAST LIMB", 1234.5, {0.98, 1.06, 0.96, -0.025, 0.035, 0.01},
               {{'B', '0'}, 90, 40, 0, 0}),
      Measured("WEST LIMB", 87.6, {1.02, 1.03, 0.95, 0.04, -0.02, -0.012},
               {kBedding, 265, 55, 0, 0}, {kCleavage, 310, 80, 35, 26}),
      Measured("QUARTZITE", -12.5, {-0.99, -1.02, -0.99, 0.008, 0.004, -0.011}),
      Measured("MARBLE", 3, {2.6, 1.1, -0.7, 0.4, 0.3, -0.5}, {kBedding, 0, 0, 170, 10})};
  folder.Write("FOLD.RAN", AmsBytes(specimens));
  folder.Write("PAFA.SAV", Example("PAFA.SAV"));
}

void FoldSite::SelectFactors(std::initializer_list<FactorSlot> factors) const {
  FactorSelection selection;
  // The list must not be longer than the slots, since the copy checks no bounds; a shorter one
  // leaves the remaining slots at their defaults.
  std::ranges::copy(factors, selection.slots.begin());
  folder.Write("PAFA.SAV", EncodeFactorSelection(selection));
}

std::vector<std::string> Page(std::string_view text) {
  // Drops the line break after the opening of the raw string; an empty text has none and throws.
  return SplitLines(text.substr(1));
}

}  // namespace korvane::test
