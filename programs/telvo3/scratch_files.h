#pragma once

#include <span>
#include <string_view>

#include "telvo3/selection.h"

namespace korvane::telvo3 {

/// Leaves a selection in the working directory: "scratch1.ran" is a standard AMS file of its
/// tensors in the chosen system, and "scratch.ran" lists their names and marks.
///
/// The program never reads them back, so it does without both when either name is taken by the
/// file at `data_path` or by anything else that may be a user's data.
void WriteScratchFiles(const Files& files, std::string_view data_path,
                       const AmsLocalityHeader& header, std::span<const Specimen> specimens);

}  // namespace korvane::telvo3
