#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/pending_file.h"

namespace korvane {

struct DirectoryEntry {
  std::string name;
  bool is_directory = false;
};

/// What a directory holds, as far as it could be read.
struct Listing {
  std::vector<DirectoryEntry> entries;
  /// Why the directory, or the rest of it, could not be read, such as "Permission denied". One that
  /// does not exist holds nothing, and has none.
  std::optional<std::string> failure;
};

/// What a file held when it was read. A change that is made from it goes through Files::Replace.
struct FileSnapshot {
  std::string path;
  std::string bytes;
};

/// The file system as the suite sees it.
///
/// "C:\" is the working directory and "Z:\" the root of the host; the other drives are empty. A
/// path that begins with "/" is a host path, and any other path without a drive lies on C. Both
/// separators serve. Names match in any case, an exact match winning, and a new file takes its
/// name as given. Twins such as "site.ran" and "SITE.RAN" are two sites, each with its own partners
/// and reports, so beside them that base name matches only as it is spelled.
///
/// Files are read and written whole. What fails throws Failure with the path and the cause.
class Files {
 public:
  Files(std::filesystem::path working_directory, std::filesystem::path supplied_directory);

  bool Exists(std::string_view path) const;
  bool IsDirectory(std::string_view path) const;
  /// Whether both paths lead to one existing file.
  bool AreSameFile(std::string_view path, std::string_view other) const;

  std::string Read(std::string_view path) const;
  std::vector<std::string> ReadLines(std::string_view path) const;

  /// A file supplied with the suite: the working directory's own, or else the installed copy.
  std::string ReadSupplied(std::string_view name) const;

  FileSnapshot Snapshot(std::string_view path) const;
  /// The same for a file that may yet have to be created.
  FileSnapshot SnapshotOrEmpty(std::string_view path) const;
  /// Throws Failure when the file no longer holds what was read.
  void RequireUnchanged(const FileSnapshot& snapshot) const;
  /// Writes a change as safely as Write, unless it would undo what another program has stored since
  /// the snapshot. The snapshot then holds the new contents.
  void Replace(FileSnapshot& snapshot, std::string contents) const;

  /// Creates or replaces a file. After a kill or on a full disk it is whole, old or new.
  void Write(std::string_view path, std::string_view contents) const;
  /// Adds to a file, or creates it, as safely as Write.
  void Append(std::string_view path, std::string_view contents) const;
  /// The first half of Write, for files that belong together: prepare them all, then commit each.
  PendingFile Prepare(std::string_view path, std::string_view contents) const;

  /// Writes a scratch file of the working directory under exactly this name, so a user's
  /// "SCRATCH.RAN" is never taken for "scratch.ran".
  void WriteScratch(std::string_view name, std::string_view contents) const;
  /// What WriteScratch would replace; none when no file has exactly this name.
  std::optional<std::string> ReadScratch(std::string_view name) const;
  /// Deletes it, if it is there. One that cannot be deleted stays, which harms nothing.
  void RemoveScratch(std::string_view name) const;
  /// Whether a path leads to the name of one of the suite's scratch files, where no data may go.
  bool IsScratch(std::string_view path) const;

  /// The files and subdirectories, sorted by name, without the suite's scratch files.
  Listing List(std::string_view directory) const;

  /// A typed drive letter or directory in its full form: "C:\DATA\" or "Z:\home\data\".
  std::string FullDirectory(std::string_view typed) const;

  /// What a path stands for on the host, whether or not the file exists.
  std::filesystem::path HostPath(std::string_view path) const;

 private:
  /// As HostPath, but empty for a path on an empty drive.
  std::filesystem::path Resolve(std::string_view path) const;

  std::filesystem::path working_directory_;
  std::filesystem::path supplied_directory_;
};

/// Reads a file of the host whole. The Failure calls it `name`.
std::string ReadHostFile(const std::filesystem::path& path, std::string_view name);

}  // namespace korvane
