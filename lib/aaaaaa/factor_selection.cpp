/*
 * Computes the values of the selected factors and converts a selection to and from the bytes of
 * its save file. Decoding and encoding share one fixed layout of 25 records, so the constants
 * below must change together. The listing starts from the computed values and leaves out those
 * with nothing to show.
 */
#include "aaaaaa/factor_selection.h"

#include <algorithm>

#include "aaaaaa/factors.h"
#include "text/numbers.h"
#include "text/strings.h"

namespace korvane {
namespace {

// Records of eight bytes: seven spare ones, the numbers, a marker, the names, a marker.
constexpr std::size_t kRecordSize = 8;
constexpr std::size_t kFirstNumberRecord = 7;
constexpr std::size_t kFirstNameRecord = 16;
constexpr std::size_t kRecords = 25;
constexpr std::string_view kSaveMarker = "|     \r\n";

}  // namespace

int FactorSelection::Count() const {
  // With no empty slot the search stops at the end and gives the full count. Numbers 3, 0, 5 give
  // 1, as a gap hides what follows it.
  return static_cast<int>(std::ranges::find(slots, 0, &FactorSlot::number) - slots.begin());
}

FactorValues ComputeAnisotropyFactors(const FactorSelection& selection,
                                      const Vector3& principal_values) {
  FactorValues values;
  for (std::size_t i = 0; i < values.size(); ++i) {
    values[i] = ComputeAnisotropyFactor(selection.slots[i].number, principal_values);
  }
  return values;
}

ListedFactors ListAnisotropyFactors(const FactorSelection& selection,
                                    const Vector3& principal_values) {
  const FactorValues values = ComputeAnisotropyFactors(selection, principal_values);
  ListedFactors listed;
  for (std::size_t i = 0; i < listed.size(); ++i) {
    if (selection.slots[i].number != 0 && values[i] != kFactorNotComputable) listed[i] = values[i];
  }
  return listed;
}

std::optional<FactorSelection> DecodeFactorSelection(std::string_view contents) {
  const auto record = [&](std::size_t i) { return contents.substr(i * kRecordSize, kRecordSize); };
  // The length is tested first, because substr throws when the last record would start beyond the
  // end.
  if (contents.size() < kRecords * kRecordSize || record(kRecords - 1) != kSaveMarker) {
    return std::nullopt;
  }
  FactorSelection selection;
  for (std::size_t i = 0; i < selection.slots.size(); ++i) {
    // A number that cannot be rounded to an integer leaves the slot with number 0, that is, empty.
    selection.slots[i] = {RoundToInteger(LeadingNumber(record(kFirstNumberRecord + i))).value_or(0),
                          std::string(record(kFirstNameRecord + i))};
  }
  return selection;
}

std::string EncodeFactorSelection(const FactorSelection& selection, std::string_view old_contents) {
  std::string contents(old_contents);
  // Cuts or pads to 56 bytes, so the old numbers and names go while the leading records stay.
  contents.resize(kFirstNumberRecord * kRecordSize, ' ');
  for (const FactorSlot& slot : selection.slots) contents += FormatPattern("########", slot.number);
  contents += kSaveMarker;
  for (const FactorSlot& slot : selection.slots) contents += FixedField(slot.name, kRecordSize);
  return contents.append(kSaveMarker);
}

}  // namespace korvane
