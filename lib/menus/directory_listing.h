#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/files.h"

namespace korvane {

/// Adds the paths of a directory's RAN files to a list, sorted by name. They begin with the
/// directory as it is given. The suite's scratch files are not among them. A directory that cannot
/// be read adds none, and gives why.
[[nodiscard]] std::optional<std::string> AppendRanFileList(const Files& files,
                                                           std::string_view directory,
                                                           std::vector<std::string>& paths);

}  // namespace korvane
