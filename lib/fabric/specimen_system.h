#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>

#include "datafiles/ams_file.h"

/// Specimens whose tensor is still in their own coordinates, as the code SS in the first fabric set
/// marks them. That set is a marker and holds no fabric.
namespace korvane {

bool IsNotTurned(const AmsSpecimenRecord& record);

/// The line that goes with the name of a coordinate system when some of its specimens are not
/// turned, such as "10 not turned (SS)"; none when there are none.
std::optional<std::string> NotTurnedNote(std::ptrdiff_t count);
std::optional<std::string> NotTurnedNote(std::span<const AmsSpecimenRecord> specimens);

}  // namespace korvane
