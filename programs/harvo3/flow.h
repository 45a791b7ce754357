#pragma once

#include "platform/platform.h"

namespace korvane::harvo3 {

/// Joins the specimens of the files that the pooling list names in one file, with a report.
void RunPooling(Platform& platform);

}  // namespace korvane::harvo3
