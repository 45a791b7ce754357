#pragma once

#include <string_view>

#include "platform/platform.h"

/// The operations that bring data from a geological file into the AMS file of the same base name.
/// They change all that they should or nothing.
namespace korvane::veskin3 {

/// Turns every tensor into geographic coordinates and takes over the fabric sets and the locality.
void TransformFile(Platform& platform, std::string_view ams_path);

void CopyLocality(Platform& platform, std::string_view ams_path);

}  // namespace korvane::veskin3
