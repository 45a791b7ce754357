#include "menus/directory_listing.h"

#include "platform/paths.h"
#include "text/strings.h"

namespace korvane {

void AppendRanFileList(const Files& files, std::string_view directory,
                       std::vector<std::string>& paths) {
  for (const DirectoryEntry& entry : files.List(directory).entries) {
    if (entry.is_directory || entry.name.starts_with('.')) continue;
    if (Upper(ExtensionOf(entry.name)) == "RAN") {
      paths.push_back(WithSeparator(directory) + entry.name);
    }
  }
}

}  // namespace korvane
