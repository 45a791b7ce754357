#pragma once

#include <span>
#include <string>
#include <vector>

#include "datafiles/ams_file.h"
#include "harvo3/selection.h"
#include "platform/platform.h"

/// Reading the files to be pooled. The user is told of each listed path that leads nowhere.
namespace korvane::harvo3 {

struct Source {
  FileSnapshot file;
  std::vector<AmsSpecimenRecord> specimens;
  bool exists = true;
};

/// One for each path; a missing file has no specimens.
std::vector<Source> ReadNamedSources(Platform& platform, std::span<const std::string> paths);

/// The RAN files of the directories whose localities match. Leaves the list of all that were
/// looked at in "anilistt.sav".
std::vector<Source> ReadMatchingSources(Platform& platform,
                                        std::span<const std::string> directories,
                                        const PoolingSelection& selection);

/// The extension that suits the last of the sources: "POO", "ARP", or its own. The extension alone
/// tells the unit of a file, so this throws Failure when the sources differ in their unit factors.
std::string PooledExtension(std::span<const Source> sources);

}  // namespace korvane::harvo3
