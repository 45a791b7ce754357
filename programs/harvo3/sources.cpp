/*
 * Loads the files to be pooled, either from a list of names or by searching directories for
 * localities that match. Each source keeps the snapshot of its file beside the specimens decoded
 * from it, so the store can later check that the file has not changed. Paths that cannot be found
 * are announced, and the reading goes on. PooledExtension then compares the units of the sources
 * and names the extension of the pool.
 */
#include "harvo3/sources.h"

#include <chrono>
#include <utility>

#include "datafiles/data_kind.h"
#include "menus/directory_listing.h"
#include "platform/paths.h"
#include "text/strings.h"

namespace korvane::harvo3 {
namespace {

constexpr std::string_view kExpandedPoolingList = "anilistt.sav";

/// `what` tells what befell the file or directory at `path`, such as " was not found".
void AnnounceUnpooled(Console& console, std::string_view path, std::string_view what) {
  console.Beep();
  console.Line().Write(path).Write(what).Line("; nothing is pooled from it");
  console.Pause(std::chrono::seconds(3));
}

void AnnounceMissing(Console& console, std::string_view path) {
  AnnounceUnpooled(console, path, " was not found");
}

std::string ExtensionOfSource(const Source& source) {
  return Upper(ExtensionOf(source.file.path));
}

double UnitFactorOf(const Source& source) {
  // An extension that is not known gets the unit factor of a default DataKind.
  return DescribeDataKind(ExtensionOfSource(source)).value_or(DataKind{}).unit_factor;
}

StandardAmsFile PoolSource(const FileSnapshot& stored) {
  return AmsFileIn(stored, "Cannot pool");
}

}  // namespace

std::vector<Source> ReadNamedSources(Platform& platform, std::span<const std::string> paths) {
  std::vector<Source> sources;
  for (const std::string& path : paths) {
    if (platform.files.Exists(path)) {
      const FileSnapshot stored = platform.files.Snapshot(path);
      sources.push_back({stored, PoolSource(stored).specimens});
    } else {
      AnnounceMissing(platform.console, path);
      // The missing file keeps its place in the list: the report shows it with 0 specimens, and
      // PooledExtension passes over it.
      sources.push_back({.file = {path}, .exists = false});
    }
  }
  return sources;
}

std::vector<Source> ReadMatchingSources(Platform& platform,
                                        std::span<const std::string> directories,
                                        const PoolingSelection& selection) {
  std::vector<std::string> paths;
  for (const std::string& directory : directories) {
    // A directory that is missing or cannot be read costs only its own files; the others are still
    // searched.
    if (!platform.files.IsDirectory(directory)) {
      AnnounceMissing(platform.console, directory);
    } else if (const auto failure = AppendRanFileList(platform.files, directory, paths)) {
      AnnounceUnpooled(platform.console, directory, " cannot be read (" + *failure + ")");
    }
  }

  std::vector<Source> sources;
  for (const std::string& path : paths) {
    const FileSnapshot stored = platform.files.Snapshot(path);
    StandardAmsFile file = PoolSource(stored);
    // The locality stands in the header, so a file has to be decoded before it can be turned down.
    if (MatchGeologicalSelection(selection, file.header.locality)) {
      sources.push_back({stored, std::move(file.specimens)});
    }
  }
  platform.files.Write(kExpandedPoolingList, JoinLines(paths));
  return sources;
}

std::string PooledExtension(std::span<const Source> sources) {
  const Source* last = nullptr;
  for (const Source& source : sources) {
    if (!source.exists) continue;
    // Comparing each source with the one before it is enough, since equal neighbours make all of
    // them equal.
    if (last != nullptr && UnitFactorOf(source) != UnitFactorOf(*last)) {
      throw Failure("Cannot pool " + last->file.path + " with " + source.file.path +
                    ": Their values are in different units");
    }
    last = &source;
  }
  // When no source exists, RAN is assumed and the result is POO. Otherwise the last one decides:
  // b.are gives ARP, and an extension other than RAN or ARE stays as it is.
  const std::string extension = last != nullptr ? ExtensionOfSource(*last) : "RAN";
  return extension == "RAN" ? "POO" : extension == "ARE" ? "ARP" : extension;
}

}  // namespace korvane::harvo3
