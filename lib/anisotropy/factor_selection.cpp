/*
 * Reads and writes the file of chosen factors and computes their values from three principal
 * values. Decoding gives a complete selection, a described flaw or neither, but no partly read
 * selection. The listing variant builds on the plain computation and differs from it only in empty
 * slots.
 */
#include "anisotropy/factor_selection.h"

#include <algorithm>

#include "anisotropy/factors.h"
#include "text/numbers.h"
#include "text/strings.h"

namespace korvane {
namespace {

// Records of eight bytes: seven spare ones, the numbers, a marker, the names, a marker.
constexpr std::size_t kRecordSize = 8;
// Records count from 0 here: the numbers start at byte 56, the names at byte 128, and the whole
// takes 200 bytes.
constexpr std::size_t kFirstNumberRecord = 7;
constexpr std::size_t kFirstNameRecord = 16;
constexpr std::size_t kRecords = 25;
constexpr std::string_view kSaveMarker = "|     \r\n";

}  // namespace

std::string FactorSlot::ShortName(int kept, int room) const {
  const std::string whole = Trim(name);
  const std::string end = LastCharacters(name, kept);
  // With 4 kept, "      P'" gives "  P'", still right-aligned. The last 4 of "Pj      " are blank
  // and differ from "Pj", so the beginning is used.
  return Trim(end) == whole ? end : FirstCharacters(whole, room);
}

int FactorSelection::Count() const {
  return static_cast<int>(std::ranges::find(slots, 0, &FactorSlot::number) - slots.begin());
}

FactorValues ComputeAnisotropyFactors(const FactorSelection& selection,
                                      const Vector3& principal_values) {
  FactorValues values;
  for (std::size_t i = 0; i < values.size(); ++i) {
    const float value = ComputeAnisotropyFactor(selection.slots[i].number, principal_values);
    // Only the marker for a factor that is not computable becomes an empty entry; kFactorFailed
    // passes through as a value.
    if (value != kFactorNotComputable) values[i] = value;
  }
  return values;
}

FactorValues ListAnisotropyFactors(const FactorSelection& selection,
                                   const Vector3& principal_values) {
  FactorValues values = ComputeAnisotropyFactors(selection, principal_values);
  for (std::size_t i = 0; i < values.size(); ++i) {
    // Number 0 lies outside the catalogue and came back as kFactorFailed, which is removed here.
    if (selection.slots[i].number == 0) values[i].reset();
  }
  return values;
}

StoredFactors DecodeFactorSelection(std::string_view contents) {
  const auto record = [&](std::size_t i) { return contents.substr(i * kRecordSize, kRecordSize); };
  // The size test must come first, or substr would throw for contents shorter than 192 bytes.
  if (contents.size() < kRecords * kRecordSize || record(kRecords - 1) != kSaveMarker) return {};
  FactorSelection selection;
  for (std::size_t i = 0; i < selection.slots.size(); ++i) {
    const std::string_view text = record(kFirstNumberRecord + i);
    const std::optional<double> number = ParseNumberField(text);
    const std::optional<int> nearest = number ? RoundToInteger(*number) : std::nullopt;
    if (!nearest) {
      // Counted from 1 for the user, so the first slot is record 8.
      const int record_number = static_cast<int>(kFirstNumberRecord + i + 1);
      return {{},
              FactorNumberFlaw{record_number, std::string(text),
                               number ? "is too large" : NumberFlaw(text)}};
    }
    selection.slots[i] = {*nearest, std::string(record(kFirstNameRecord + i))};
  }
  return {selection, {}};
}

std::string EncodeFactorSelection(const FactorSelection& selection, std::string_view old_contents) {
  std::string contents(old_contents);
  // Whatever followed the first 56 bytes is written anew, so encoding over a full file does not
  // lengthen it.
  contents.resize(kFirstNumberRecord * kRecordSize, ' ');
  for (const FactorSlot& slot : selection.slots) contents += FormatPattern("########", slot.number);
  contents += kSaveMarker;
  for (const FactorSlot& slot : selection.slots) contents += FixedField(slot.name, kRecordSize);
  return contents.append(kSaveMarker);
}

}  // namespace korvane
