/*
 * Joins the specimens of the sources and stores them, with the report, in a file that the user
 * names. The target is read first, then the user may choose between overwriting and appending, and
 * both files are prepared before either is put in place. A failure up to that point leads back to
 * the question for a target. Once the data file is committed, failures are only reported, because
 * another attempt would store the specimens twice.
 */
#include "harvo3/store.h"

#include <algorithm>
#include <string>

#include "dataentry/storing.h"
#include "platform/paths.h"
#include "text/strings.h"

namespace korvane::harvo3 {
namespace {

AmsLocalityHeader BlankLocality() {
  return {.spare = {' ', ' ', ' ', ' '}};
}

StandardAmsFile Joined(std::span<const Source> sources) {
  StandardAmsFile pool{BlankLocality()};
  for (const Source& source : sources) {
    pool.specimens.insert(pool.specimens.end(), source.specimens.begin(), source.specimens.end());
  }
  // Checked before a target is asked for, as no choice of file would make such a pool fit.
  if (pool.specimens.size() > kMostAmsSpecimens) {
    throw Failure("Cannot pool " + std::to_string(pool.specimens.size()) +
                  " specimens: A data file holds at most " + std::to_string(kMostAmsSpecimens));
  }
  return pool;
}

std::string AskTarget(Console& console, std::string_view extension) {
  constexpr int kLongestName = 8;
  console.Line();
  const std::string directory = console.AskLine("Path for the Selected File (CR is current)");
  const std::string name = console.AskLine("FileName (without extension)");
  // An empty directory adds nothing, so the file goes to the current one. The name "granites01"
  // with extension POO becomes "granites.POO".
  return (directory.empty() ? "" : WithSeparator(directory)) +
         FirstCharacters(name, kLongestName).append(".").append(extension);
}

/// Once the specimens are stored, a failure must not invite the user to add them a second time.
void WriteAfterPool(Console& console, const std::string& path, const auto& write) {
  try {
    write();
  } catch (const Failure& failure) {
    ReportFailure(console, Failure("The pool is stored in " + path +
                                   "; do not pool these specimens again. " + failure.what()));
  }
}

void WriteTogether(Platform& platform, const FileSnapshot& target, const StandardAmsFile& file,
                   std::string_view report_path, std::string_view report) {
  // Preparing both files first means that a failure with the report still leaves the data file as
  // it was.
  PendingFile pending_data = platform.files.Prepare(target.path, EncodeAmsFile(file));
  PendingFile pending_report = platform.files.Prepare(report_path, report);
  // Catches a change made to the target while the user was answering, which the commit would
  // otherwise wipe out.
  platform.files.RequireUnchanged(target);
  pending_data.Commit();
  WriteAfterPool(platform.console, target.path, [&] { pending_report.Commit(); });
}

// The pool comes by value because its header may be changed below; a further attempt with another
// target must start from the original.
void StoreAt(Platform& platform, const std::string& path, StandardAmsFile pool,
             std::span<const Source> sources, std::string_view report) {
  const Files& files = platform.files;
  const std::string report_path = WithExtension(path, "AMP");
  RequireLastingName(files, path);
  RequireLastingName(files, report_path);

  const FileSnapshot target = files.SnapshotOrEmpty(path);
  // The contents decoded here come from the snapshot that WriteTogether later checks against the
  // file.
  StandardAmsFile file = AmsTargetIn(files, target);
  // A pool has no locality, but a source must not lose its own by becoming the target.
  const auto as_source = std::ranges::find_if(
      sources, [&](const Source& source) { return files.AreSameFile(source.file.path, path); });
  // This matters when overwriting, where the pool with its header replaces the whole file. The
  // search above goes by file and not by spelling, so a source reached by another path is found
  // too.
  if (as_source != sources.end()) pool.header.locality = file.header.locality;

  // A target with at most one record is appended to without a question.
  const StoreMode mode = file.LastRecord() > 1
                             ? AskOverwriteOrAppend(platform.console, "File " + path,
                                                    file.specimens.size(), file.uncounted.size())
                             : StoreMode::Append;
  if (mode == StoreMode::Overwrite) {
    // Nor must it lose specimens that it has gained since it was read for the pool.
    if (as_source != sources.end()) files.RequireUnchanged(as_source->file);
    return WriteTogether(platform, target, pool, report_path, report);
  }

  file.Append(pool);
  // The earlier report is kept in front of the new one, as the earlier specimens stay in the file.
  // Overwriting replaces both.
  WriteTogether(platform, target, file, report_path,
                files.SnapshotOrEmpty(report_path).bytes.append(report));
  TellCountSet(platform.console, file.CountSetNote());
}

}  // namespace

void StorePool(Platform& platform, std::span<const Source> sources, std::string_view extension,
               std::string_view report) {
  const StandardAmsFile pool = Joined(sources);
  Console& console = platform.console.Clear();
  std::string path;
  StoreUntilDone(console, [&] {
    path = AskTarget(console, extension);
    StoreAt(platform, path, pool, sources, report);
  });
  // The path is that of the last attempt, the one that succeeded. The pool is already stored, so a
  // failure with this copy is reported and not tried again.
  WriteAfterPool(console, path, [&] { platform.files.WriteScratch("scratch.amp", report); });
}

}  // namespace korvane::harvo3
