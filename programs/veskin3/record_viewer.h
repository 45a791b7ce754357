#pragma once

#include <string_view>

#include "datafiles/data_kind.h"
#include "platform/platform.h"

/// The viewers that page through all records of a data file until Esc. Ins corrects a field and Del
/// deletes a specimen; each change is written at once.
namespace korvane::veskin3 {

void ViewAmsFile(Platform& platform, std::string_view path, const DataKind& kind);
void ViewGeologicalFile(Platform& platform, std::string_view path);

}  // namespace korvane::veskin3
