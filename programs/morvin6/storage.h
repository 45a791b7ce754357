#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "menus/file_dialog.h"
#include "morvin6/curve_file.h"
#include "platform/platform.h"

/// Finding and loading curve files.
namespace korvane::morvin6 {

/// The path of the file picked in the dialog; none for "RETURN".
std::optional<std::string> SelectCurveFile(Platform& platform, std::string_view title,
                                           DialogStart& start);

/// A raw file is first converted in place, after the user has said what was measured.
CurveFile LoadCurveFile(Platform& platform, const std::string& path);
/// The same, but a raw file that cannot be replaced is plotted before that is reported.
CurveFile LoadCurveToPlot(Platform& platform, const std::string& path);

/// Where the last piece of work ended, from "filecur.sav"; the defaults when that is unusable.
DialogStart ReadCurrentCurveFile(const Files& files);
void WriteCurrentCurveFile(const Files& files, const std::string& directory, const CurveFile& file);

/// Returns when a file can be written in the directory, and until then asks the user to see to it.
void CheckWriteProtection(Platform& platform, const std::string& directory);

}  // namespace korvane::morvin6
