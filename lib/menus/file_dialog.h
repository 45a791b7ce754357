#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/platform.h"

namespace korvane {

/// The kinds of file that a dialog can offer.
enum class ExtensionGroup { Geological, StandardAms, Curve, Text };

/// Where a file dialog opens. The defaults serve when nothing is remembered.
struct DialogStart {
  std::string directory = "C:\\";
  std::string file_name = "xxxxxx";  ///< the bar starts on it, if it is on the first page
};

/// Lets the user walk through the directories and pick a file. Gives its name as it is on the disk,
/// or none for "RETURN". Either way `start.directory` becomes the directory shown last, in its full
/// form, so the file's path is that and the name.
std::optional<std::string> SelectDataFile(Platform& platform, ExtensionGroup group,
                                          std::string_view title, DialogStart& start);

}  // namespace korvane
