/*
 * Narrows one directory's listing to its RAN files and appends their paths in the listing's order.
 */
#include "menus/directory_listing.h"

#include "platform/paths.h"
#include "text/strings.h"

namespace korvane {

std::optional<std::string> AppendRanFileList(const Files& files, std::string_view directory,
                                             std::vector<std::string>& paths) {
  const Listing listing = files.List(directory);
  // Leaves before anything is appended, so `paths` is unchanged on failure.
  if (listing.failure) return listing.failure;
  for (const DirectoryEntry& entry : listing.entries) {
    // A directory is skipped even if its name ends in RAN.
    if (entry.is_directory || entry.name.starts_with('.')) continue;
    if (Upper(ExtensionOf(entry.name)) == "RAN") {
      paths.push_back(WithSeparator(directory) + entry.name);
    }
  }
  return std::nullopt;
}

}  // namespace korvane
