/*
 * Brings curve files from the dialog into memory and keeps the last one used in a session file. A
 * raw file is converted after one question to the user and then replaces its original on disk, so
 * a later load finds it converted. The session file holds the directory and the file name on two
 * lines, which serve as the start of the next dialog.
 */
#include "morvin6/storage.h"

#include <utility>

#include "morvin6/raw_curve.h"
#include "platform/paths.h"
#include "text/strings.h"

namespace korvane::morvin6 {
namespace {

constexpr std::string_view kCurveSessionFile = "filecur.sav";

// Upper lets f and s count too; any other answer clears the screen and asks again.
Sample AskSample(Console& console, const std::string& name) {
  for (;;) {
    console.Clear().Line();
    const std::string answer =
        Upper(console.AskLine("Is this file: " + name + " free furnace or specimen file (F/S)"));
    if (answer == "F") return Sample::FreeFurnace;
    if (answer == "S") return Sample::Specimen;
  }
}

CurveFile Converted(Console& console, const FileSnapshot& stored) {
  // Parsing comes first, so a file on which it throws costs the user no question.
  const RawCurveFile raw = ParseRawCurve(stored.path, stored.bytes);
  return ConvertRawCurveFile(raw, AskSample(console, BaseNameOf(stored.path)));
}

bool IsWritable(const Files& files, const std::string& directory) {
  // A file of the user's that has the name must not decide the outcome.
  std::string path = directory + "scr.scr";
  while (files.Exists(path)) path += '~';
  // Preparing a file is the whole test, and Commit is not called. If scr.scr exists, the name
  // tried is scr.scr~, then scr.scr~~ and so on.
  try {
    const PendingFile never_committed = files.Prepare(path, JoinLines({"XX"}));
    return true;
  } catch (const Failure&) {
    return false;
  }
}

}  // namespace

std::optional<std::string> SelectCurveFile(Platform& platform, std::string_view title,
                                           DialogStart& start) {
  const auto name = SelectDataFile(platform, ExtensionGroup::Curve, title, start);
  platform.console.Clear();
  if (!name) return std::nullopt;
  // The dialog works on the caller's start, so the directory is read from it only after the
  // choice.
  return start.directory + *name;
}

CurveFile LoadCurveFile(Platform& platform, const std::string& path) {
  FileSnapshot stored = platform.files.Snapshot(path);
  if (IsRawCurve(stored.bytes)) {
    platform.files.Replace(stored, Converted(platform.console, stored).Bytes());
  }
  // The bytes come from the snapshot, so this relies on Replace having put the converted ones
  // there.
  return {path, std::move(stored.bytes)};
}

CurveFile LoadCurveToPlot(Platform& platform, const std::string& path) {
  FileSnapshot stored = platform.files.Snapshot(path);
  if (!IsRawCurve(stored.bytes)) return {path, std::move(stored.bytes)};
  CurveFile file = Converted(platform.console, stored);
  platform.WriteAside([&] { platform.files.Replace(stored, file.Bytes()); });
  return file;
}

DialogStart ReadCurrentCurveFile(const Files& files) {
  try {
    const std::vector<std::string> lines = files.ReadLines(kCurveSessionFile);
    // Fewer than two lines give the default start, and lines after the second are ignored. The
    // order must match WriteCurrentCurveFile.
    return lines.size() < 2 ? DialogStart{} : DialogStart{lines[0], lines[1]};
  } catch (const Failure&) {
    return {};
  }
}

void WriteCurrentCurveFile(const Files& files, const std::string& directory,
                           const CurveFile& file) {
  files.Write(kCurveSessionFile, JoinLines({directory, FileNameOf(file.Path())}));
}

void CheckWriteProtection(Platform& platform, const std::string& directory) {
  while (!IsWritable(platform.files, directory)) {
    platform.console.Clear().Line().Line("your disk is probably write-protected");
    // The number typed is ignored; the prompt only waits before the next try.
    platform.console.AskNumber("unlock it and press ENTER");
  }
}

}  // namespace korvane::morvin6
