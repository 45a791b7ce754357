/*
 * Recognises unturned specimens by the whole code of their first fabric set, and words their
 * number; the span overload counts them and leaves zero to the other.
 */
#include "fabric/specimen_system.h"

#include <algorithm>

namespace korvane {

bool IsNotTurned(const AmsSpecimenRecord& record) {
  return record.fabric[0].code == kSpecimenSystem;
}

std::optional<std::string> NotTurnedNote(std::ptrdiff_t count) {
  if (count == 0) return std::nullopt;
  return std::to_string(count) + " not turned (SS)";
}

std::optional<std::string> NotTurnedNote(std::span<const AmsSpecimenRecord> specimens) {
  return NotTurnedNote(std::ranges::count_if(specimens, IsNotTurned));
}

}  // namespace korvane
