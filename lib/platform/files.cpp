/*
 * Turns the suite's drive paths into host paths, and reads, writes and lists files through them.
 * Parse splits a path into a drive and names, Resolve walks those names from the drive's root with
 * FindInAnyCase choosing the spelling of each, and HostPath throws where Resolve finds no drive.
 * Writes are prepared as a PendingFile and take effect at Commit; Replace compares the file with
 * its snapshot between the two steps. The scratch methods skip the matching of case and join the
 * name to the working directory directly.
 */
#include "platform/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <utility>

#include "platform/failure.h"
#include "platform/file_descriptor.h"
#include "text/strings.h"

namespace korvane {
namespace {

namespace fs = std::filesystem;

constexpr char kWorkingDrive = 'C';
constexpr char kHostDrive = 'Z';
constexpr std::array<std::string_view, 7> kScratchNames = {
    "scratch.ran", "scratch1.ran", "scratch.ged", "scratch.srt",
    "scratch.amp", "scratch.aaa",  "scratch.cur"};

bool IsScratchName(std::string_view name) {
  return std::ranges::find(kScratchNames, name) != kScratchNames.end();
}

bool IsDriveLetter(char letter) {
  return (letter >= 'A' && letter <= 'Z') || (letter >= 'a' && letter <= 'z');
}

struct DrivePath {
  char drive = kWorkingDrive;
  std::vector<std::string> names;
};

// "c:\data\.\x.ran" gives drive C and the names "data" and "x.ran". A ".." stays among the names:
// Resolve leaves it to the host, while FullDirectory works it out itself.
DrivePath Parse(std::string_view text) {
  DrivePath path;
  if (text.starts_with('/')) path.drive = kHostDrive;
  if (text.size() >= 2 && IsDriveLetter(text[0]) && text[1] == ':') {
    path.drive = Upper(text.substr(0, 1)).front();
    text.remove_prefix(2);
  }
  std::string rest(text);
  std::ranges::replace(rest, '\\', '/');
  path.names = Split(rest, '/');
  std::erase_if(path.names, [](const std::string& name) { return name.empty() || name == "."; });
  return path;
}

struct HostEntries {
  std::vector<fs::directory_entry> entries;
  std::error_code error;  ///< what stopped the reading
};

// An error ends the loop but keeps the entries read so far, so callers get a partial list together
// with its cause. The host promises no order, and sorting makes the choice among names that differ
// only in case repeatable.
HostEntries EntriesOf(const fs::path& directory) {
  HostEntries found;
  auto& [entries, error] = found;
  for (fs::directory_iterator entry(directory, error), end; !error && entry != end;
       entry.increment(error)) {
    entries.push_back(*entry);
  }
  std::sort(entries.begin(), entries.end());
  return found;
}

/// Whether two of the files differ only in the case of their base names.
bool HasTwins(const std::vector<fs::path>& names) {
  // "site.ran" and "SITE.RAN" are twins. "site.ran" and "SITE.AMP" are not, as the whole names
  // differ, nor are "site.ran" and "site.RAN", whose base names are equal.
  return std::ranges::any_of(names, [&](const fs::path& one) {
    return std::ranges::any_of(names, [&](const fs::path& other) {
      return one.stem() != other.stem() && Upper(one.native()) == Upper(other.native());
    });
  });
}

fs::path FindInAnyCase(const fs::path& directory, const fs::path& name) {
  std::error_code error;
  // The status of the link itself is asked for, so a link whose target is gone still counts as an
  // exact match.
  if (fs::exists(fs::symlink_status(directory / name, error))) return directory / name;

  const std::string base_name = Upper(name.stem().native());
  std::vector<fs::path> namesakes;
  for (const fs::directory_entry& entry : EntriesOf(directory).entries) {
    const fs::path found = entry.path().filename();
    if (Upper(found.stem().native()) == base_name) namesakes.push_back(found);
  }
  // Another spelling of the base name could take a partner or a report that is a twin's.
  if (name.has_extension() && HasTwins(namesakes)) {
    // With "site.ran" and "SITE.RAN" present, "site.AMP" can still find "site.amp", but "Site.amp"
    // finds nothing and is returned as typed.
    std::erase_if(namesakes, [&](const fs::path& found) { return found.stem() != name.stem(); });
  }
  for (const fs::path& found : namesakes) {
    if (Upper(found.native()) == Upper(name.native())) return directory / found;
  }
  return directory / name;
}

}  // namespace

std::string ReadHostFile(const fs::path& path, std::string_view name) {
  const auto failure = [&](const char* cause) {
    return Failure(std::string("Cannot read ").append(name) + ": " + cause);
  };
  // Without O_NONBLOCK a named pipe would keep us waiting here for ever.
  const FileDescriptor file(open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
  struct stat status {};
  // The open descriptor is examined, not the path, so the test below holds for the very file that
  // is read, even if the path is renamed meanwhile.
  if (!file.IsOpen() || fstat(file.Number(), &status) != 0) throw failure(std::strerror(errno));
  if (!S_ISREG(status.st_mode)) throw failure("Not a regular file");

  std::string contents;
  // Only saves reallocations. The end of the file is where read() returns 0, so a size that
  // changes meanwhile does no harm.
  contents.reserve(status.st_size);
  for (std::array<char, 1 << 16> block{};;) {
    const ssize_t count = read(file.Number(), block.data(), block.size());
    if (count == 0) return contents;
    // An interrupted read passes this test and the next, and the loop tries again.
    if (count < 0 && errno != EINTR) throw failure(std::strerror(errno));
    if (count > 0) contents.append(block.data(), count);
  }
}

Files::Files(fs::path working_directory, fs::path supplied_directory)
    : working_directory_(std::move(working_directory)),
      supplied_directory_(std::move(supplied_directory)) {}

// An empty path, which Resolve gives for an unknown drive, does not exist, so the answer is false
// where HostPath would throw.
bool Files::Exists(std::string_view path) const {
  std::error_code error;
  return fs::exists(Resolve(path), error);
}

bool Files::IsDirectory(std::string_view path) const {
  std::error_code error;
  return fs::is_directory(Resolve(path), error);
}

bool Files::AreSameFile(std::string_view path, std::string_view other) const {
  std::error_code error;
  return fs::equivalent(Resolve(path), Resolve(other), error);
}

std::string Files::Read(std::string_view path) const {
  return ReadHostFile(HostPath(path), path);
}

std::vector<std::string> Files::ReadLines(std::string_view path) const {
  return SplitLines(Read(path));
}

std::string Files::ReadSupplied(std::string_view name) const {
  return Exists(name) ? Read(name) : ReadHostFile(supplied_directory_ / name, name);
}

FileSnapshot Files::Snapshot(std::string_view path) const {
  return {std::string(path), Read(path)};
}

// A missing file is recorded as empty bytes. RequireUnchanged reads it the same way, so it passes
// while the file is still absent and throws once another program has put data there.
FileSnapshot Files::SnapshotOrEmpty(std::string_view path) const {
  return Exists(path) ? Snapshot(path) : FileSnapshot{std::string(path)};
}

void Files::RequireUnchanged(const FileSnapshot& snapshot) const {
  if (SnapshotOrEmpty(snapshot.path).bytes == snapshot.bytes) return;
  throw Failure("Cannot use " + snapshot.path + ": Another program has changed it");
}

void Files::Replace(FileSnapshot& snapshot, std::string contents) const {
  // The slow part comes first, so that the check and the renaming follow each other at once.
  PendingFile pending = Prepare(snapshot.path, contents);
  RequireUnchanged(snapshot);
  pending.Commit();
  // Updated last, so that a throw above leaves the snapshot as it was read, and a further Replace
  // compares with what has just been written.
  snapshot.bytes = std::move(contents);
}

void Files::Write(std::string_view path, std::string_view contents) const {
  Prepare(path, contents).Commit();
}

// Rewrites the whole file, old bytes and new, so that the check in Replace also covers the time
// since the read here.
void Files::Append(std::string_view path, std::string_view contents) const {
  FileSnapshot file = SnapshotOrEmpty(path);
  Replace(file, file.bytes + std::string(contents));
}

PendingFile Files::Prepare(std::string_view path, std::string_view contents) const {
  return {HostPath(path), contents, std::string(path)};
}

void Files::WriteScratch(std::string_view name, std::string_view contents) const {
  PendingFile(working_directory_ / name, contents, std::string(name)).Commit();
}

std::optional<std::string> Files::ReadScratch(std::string_view name) const {
  std::error_code error;
  if (!fs::exists(working_directory_ / name, error)) return std::nullopt;
  return ReadHostFile(working_directory_ / name, name);
}

void Files::RemoveScratch(std::string_view name) const {
  std::error_code ignored;
  fs::remove(working_directory_ / name, ignored);
}

// The name is compared after resolving: "Scratch.RAN" counts when it leads to an existing
// "scratch.ran", but without such a file it keeps its typed spelling and does not.
bool Files::IsScratch(std::string_view path) const {
  return IsScratchName(Resolve(path).filename().native());
}

Listing Files::List(std::string_view directory) const {
  const auto [found, unread] = EntriesOf(Resolve(directory));
  std::vector<std::pair<std::string, DirectoryEntry>> by_name;
  for (const fs::directory_entry& entry : found) {
    const std::string name = entry.path().filename();
    std::error_code error;
    const bool is_directory = entry.is_directory(error);
    // A name with these characters would not survive in a path or in a hand-off file.
    if (name.find_first_of("\\\r\n") != std::string::npos) continue;
    if (is_directory || (entry.is_regular_file(error) && !IsScratchName(name))) {
      by_name.push_back({Upper(name), {name, is_directory}});
    }
  }
  // Equal keys keep the order from EntriesOf, so "SITE.RAN" comes before "site.ran" each time.
  std::ranges::stable_sort(by_name, {}, &decltype(by_name)::value_type::first);
  Listing listing;
  listing.entries.reserve(by_name.size());
  for (auto& [key, entry] : by_name) listing.entries.push_back(std::move(entry));
  // A path through a file leads nowhere, like one through a directory that is not there.
  const bool is_missing =
      unread == std::errc::no_such_file_or_directory || unread == std::errc::not_a_directory;
  if (unread && !is_missing) listing.failure = unread.message();
  return listing;
}

// "d" becomes "D:\" and "a\..\b" becomes "C:\b\". Nothing is looked up on the host, so names keep
// their typed case and need not exist.
std::string Files::FullDirectory(std::string_view typed) const {
  const bool lone_letter = typed.size() == 1 && IsDriveLetter(typed.front());
  const DrivePath path = Parse(std::string(typed) + (lone_letter ? ":" : ""));
  DrivePath full{path.drive};
  for (const std::string& name : path.names) {
    if (name != "..") {
      full.names.push_back(name);
      continue;
    }
    // Only the host's drive reaches above the working directory.
    if (full.names.empty() && full.drive == kWorkingDrive) {
      // An absolute working directory parses to drive Z, so the path changes drives here: with
      // "/home/data", ".." gives "Z:\home\". At the root of another drive ".." has no effect.
      full = Parse(working_directory_.native());
    }
    if (!full.names.empty()) full.names.pop_back();
  }
  std::string text{full.drive, ':', '\\'};
  for (const std::string& name : full.names) text += name + '\\';
  return text;
}

fs::path Files::HostPath(std::string_view path) const {
  fs::path host = Resolve(path);
  if (host.empty()) throw Failure(std::string("Cannot reach ").append(path) + ": No such drive");
  return host;
}

fs::path Files::Resolve(std::string_view path) const {
  const auto [drive, names] = Parse(path);
  if (drive != kWorkingDrive && drive != kHostDrive) return {};
  fs::path host = drive == kHostDrive ? "/" : working_directory_;
  // Each name is looked up in the directory found for the one before it, so the case may differ at
  // every level. From the first name that does not exist, the rest stay as typed.
  for (const std::string& name : names) host = FindInAnyCase(host, name);
  return host;
}

}  // namespace korvane
