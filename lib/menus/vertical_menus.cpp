/*
 * Draws one-column menus and moves a bar through them with Up and Down until an entry is chosen.
 * HotkeyMenu also answers to the key shown before an entry and scrolls a long list, and
 * ChooseEntry repeats it while the number lies beyond the list. BlockMenu shows a part of a list
 * that the user can leave at its top.
 */
#include "menus/vertical_menus.h"

#include <algorithm>

#include "text/strings.h"

namespace korvane {
namespace {

constexpr int kMenuColumn = 10;
constexpr int kLastRow = 25;
constexpr std::string_view kHotKeys = "1234567890ABCDEFGHIJKLMNOPQRSTUVWXYZ";

void DrawLine(Console& console, int row, std::string_view text, bool is_bar = false) {
  console.SetColours(is_bar ? kGreyOnBlack : kBlackOnCyan).At(row, kMenuColumn).Write(text);
  console.SetColours(kGreyOnBlack);
}

std::string EntryLine(int entry, const std::string& text) {
  // Entry 10 has the key 0, 11 has A and 36 has Z; later ones show a blank and are reached by the
  // bar.
  const char key = entry <= std::ssize(kHotKeys) ? kHotKeys[entry - 1] : ' ';
  return std::string(" [") + key + "] " + text;
}

std::optional<int> EntryOfHotKey(Key key, int entry_count) {
  for (int entry = 1; entry <= std::ssize(kHotKeys); ++entry) {
    const char hot_key = kHotKeys[entry - 1];
    if (key == KeyOf(hot_key) && (entry <= entry_count || hot_key == '0')) return entry;
  }
  return std::nullopt;
}

}  // namespace

// There must be at least one entry, since the first sets the width of the borders.
int HotkeyMenu(Console& console, HotkeyMenuLayout layout, const std::vector<std::string>& entries) {
  const int count = static_cast<int>(entries.size());
  // With the title in row 1, up to 21 entries fit in rows 4 to 24, and the lower border takes row
  // 25.
  const int shown = std::min(count, kLastRow - layout.top - 3);
  const std::string border = Blanks(Width(EntryLine(1, entries.front())));
  console.At(layout.top, kMenuColumn).Write(layout.title);
  DrawLine(console, layout.top + 2, border);
  DrawLine(console, layout.top + shown + 3, border);

  int scrolled = 0;
  for (int bar = layout.first;;) {
    // Scrolls just far enough to keep the bar in view: with 21 shown, bar 22 moves scrolled from 0
    // to 1.
    scrolled = std::clamp(scrolled, bar - shown, bar - 1);
    for (int entry = scrolled + 1; entry <= scrolled + shown; ++entry) {
      DrawLine(console, layout.top + entry - scrolled + 2, EntryLine(entry, entries[entry - 1]),
               entry == bar);
    }
    const Key key = console.WaitKey();
    if (key == Key::Enter) return bar;
    if (const std::optional<int> entry = EntryOfHotKey(key, count)) return *entry;
    if (key == Key::Down && bar < count) ++bar;
    if (key == Key::Up && bar > 1) --bar;
  }
}

int ChooseEntry(Console& console, HotkeyMenuLayout layout,
                const std::vector<std::string>& entries) {
  for (;;) {
    const int entry = HotkeyMenu(console, layout, entries);
    if (entry <= std::ssize(entries)) return entry;
  }
}

std::optional<int> BlockMenu(Console& console, MenuBlock block,
                             std::span<const std::string> lines) {
  for (int bar = block.start;;) {
    const bool left_upwards = bar < block.first;
    // Reads one line beyond the block on both sides, so these elements must exist in the list.
    for (int line = block.first - 1; line <= block.last + 1; ++line) {
      DrawLine(console, block.top + line, lines[line],
               line == bar || (left_upwards && line == block.first));
    }
    if (left_upwards) return std::nullopt;
    const Key key = console.WaitKey();
    if (key == Key::Enter) return bar;
    if (key == Key::Down && bar < block.last) ++bar;
    if (key == Key::Up && bar > 1) --bar;
  }
}

}  // namespace korvane
