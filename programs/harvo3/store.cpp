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
  return (directory.empty() ? "" : WithSeparator(directory)) +
         FirstCharacters(name, kLongestName).append(".").append(extension);
}

void WriteTogether(Platform& platform, std::string_view path, const StandardAmsFile& file,
                   std::string_view report_path, std::string_view report) {
  PendingFile pending_data = platform.files.Prepare(path, EncodeAmsFile(file));
  PendingFile pending_report = platform.files.Prepare(report_path, report);
  pending_data.Commit();
  try {
    pending_report.Commit();
  } catch (const Failure& failure) {
    // The specimens are stored by now, and another attempt would add them a second time.
    ReportFailure(platform.console, failure);
  }
}

void StoreAt(Platform& platform, const std::string& path, StandardAmsFile pool,
             std::span<const Source> sources, std::string_view report) {
  const Files& files = platform.files;
  const std::string report_path = WithExtension(path, "AMP");
  RequireLastingName(files, path);
  RequireLastingName(files, report_path);

  StandardAmsFile file = files.Exists(path) ? ReadAmsFile(files, path) : StandardAmsFile{};
  // A pool has no locality, but a source must not lose its own by becoming the target.
  const auto is_target = [&](const Source& source) { return files.AreSameFile(source.path, path); };
  if (std::ranges::any_of(sources, is_target)) pool.header.locality = file.header.locality;

  const StoreMode mode =
      file.LastRecord() > 1
          ? AskOverwriteOrAppend(platform.console, "File " + path, file.specimens.size())
          : StoreMode::Append;
  if (mode == StoreMode::Overwrite) return WriteTogether(platform, path, pool, report_path, report);

  file.Append(pool);
  std::string reports = files.Exists(report_path) ? files.Read(report_path) : "";
  WriteTogether(platform, path, file, report_path, reports.append(report));
}

}  // namespace

void StorePool(Platform& platform, std::span<const Source> sources, std::string_view extension,
               std::string_view report) {
  const StandardAmsFile pool = Joined(sources);
  Console& console = platform.console.Clear();
  StoreUntilDone(console,
                 [&] { StoreAt(platform, AskTarget(console, extension), pool, sources, report); });
}

}  // namespace korvane::harvo3
