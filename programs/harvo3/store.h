#pragma once

#include <span>
#include <string_view>

#include "harvo3/sources.h"
#include "platform/platform.h"

namespace korvane::harvo3 {

/// Stores the specimens of the sources in the file that the user names, and the report beside it.
/// Asks again until both can be written, and leaves the report in "scratch.amp" too. Throws Failure
/// when no file could hold so many.
void StorePool(Platform& platform, std::span<const Source> sources, std::string_view extension,
               std::string_view report);

}  // namespace korvane::harvo3
