/*
 * Shows two supplied text files on the console: the list of extensions in one go until CR, the
 * file structures page by page through Browse, which draws each page with the function given to
 * it.
 */
#include "korvane3/help_texts.h"

#include "menus/paged_window.h"
#include "text/strings.h"

namespace korvane::korvane3 {
namespace {

constexpr std::string_view kExtensionListFile = "aniext.sav";
constexpr std::string_view kFileStructuresFile = "anistruc.sav";

}  // namespace

void ShowExtensionList(Platform& platform) {
  Console& console = platform.console.Clear();
  for (const std::string& line : SplitLines(platform.files.ReadSupplied(kExtensionListFile))) {
    console.Line(line);
  }
  console.Line();
  console.AskLine("Press CR to Return");
}

void ShowFileStructures(Platform& platform) {
  Console& console = platform.console;
  const std::vector<std::string> lines =
      SplitLines(platform.files.ReadSupplied(kFileStructuresFile));
  PagedWindow window(2, static_cast<int>(lines.size()), {.top_lines = 19, .end_lines = 20});
  window.Clamp();  // a short text opens without a beep
  Browse(console, window, [&] {
    // The window counts lines from 1 and includes its last one, while the vector counts from 0,
    // hence line - 1.
    for (int line = window.First(); line <= window.Last(); ++line) console.Line(lines[line - 1]);
    console.At(23, 1).Write(kUpDownArrows).Write(",  ESC (Return to Main Menu)");
  });
}

}  // namespace korvane::korvane3
