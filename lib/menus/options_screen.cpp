/*
 * Runs a loop that scrolls, draws the visible lines, waits for a key and applies it straight to
 * the caller's options. The number of lines shown limits both the drawing and the arrow's
 * movement, and it changes only when one of the exclusive options is set to yes.
 */
#include "menus/options_screen.h"

#include <algorithm>

namespace korvane {
namespace {

constexpr int kExclusiveLines = 5;
constexpr int kLinesAlwaysShown = 9;
constexpr int kFirstRow = 4;
constexpr int kRows = 22;

void Draw(Console& console, std::string_view title, std::span<const YesNoOption> page, int arrow) {
  console.SetColours(kGreyOnBlack).Clear().At(2, 10).Write(title);
  int row = kFirstRow;
  for (const YesNoOption& option : page) {
    console.SetColours(kBlackOnCyan).At(row, 9).Write(option.label);
    console.SetColours(kGreyOnBlack).At(row++, 57);
    if (!option.label.empty()) console.Write(option.yes ? "Y" : "N");
  }
  console.At(kFirstRow + arrow, 7).Write("->");
}

/// One line up or down, and over one empty line.
int Step(std::span<const YesNoOption> options, int line, int step) {
  const int last = static_cast<int>(options.size()) - 1;
  const int next = std::clamp(line + step, 0, last);
  return options[next].label.empty() ? std::clamp(next + step, 0, last) : next;
}

}  // namespace

std::optional<int> YesNoOptionsScreen(Console& console, std::string_view title,
                                      std::span<YesNoOption> options) {
  console.SetMode(ScreenMode::Text);
  int count = static_cast<int>(options.size());
  int scrolled = 0;
  for (int line = 0;;) {
    scrolled = std::clamp(scrolled, line + 1 - kRows, line);
    Draw(console, title, options.subspan(scrolled, std::min(count - scrolled, kRows)),
         line - scrolled);
    const Key key = console.WaitKey();
    if (key == Key::Escape) return std::nullopt;
    if (key == Key::Insert) {
      console.Clear();
      return count;
    }
    if (key == Key::Down) line = Step(options.first(count), line, 1);
    if (key == Key::Up) line = Step(options.first(count), line, -1);
    if (key != KeyOf('Y') && key != KeyOf('N') && key != Key::Enter) continue;

    options[line].yes = key == Key::Enter ? !options[line].yes : key == KeyOf('Y');
    // Answering "N" here leaves the other four and the number of lines alone, so it is possible
    // that none of the five is set. Hidden options keep their values.
    if (line < kExclusiveLines && options[line].yes) {
      for (int other = 0; other < kExclusiveLines; ++other) options[other].yes = other == line;
      count = line == 0 ? static_cast<int>(options.size()) : kLinesAlwaysShown;
    }
  }
}

}  // namespace korvane
