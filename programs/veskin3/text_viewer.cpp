/*
 * Shows a text file page by page, with or without a title. Each line is turned into screen cells,
 * the cells are cut into rows that fit the screen, and a PagedWindow over those rows decides what
 * is drawn. Both viewers run through Page and differ in the title and the keys that leave. The
 * rows are made once, before Browse starts, so a later change to the file does not appear.
 */
#include "veskin3/text_viewer.h"

#include <algorithm>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "menus/paged_window.h"
#include "text/strings.h"

namespace korvane::veskin3 {
namespace {

constexpr int kKeyRow = 22;
// No larger than either page height, 21 rows or 20 below a title, so paging skips no row.
constexpr int kPageStep = 20;
constexpr std::size_t kRowWidth = Screen::kColumns;

/// The line with one character for each column that it fills.
std::u32string CellsOf(std::string_view line) {
  constexpr std::size_t kTabWidth = 8;
  std::u32string cells;
  for (const char32_t character : DecodeUtf8(TrimRight(line))) {
    if (character == U'\t') {
      // Fills up to the next multiple of 8: after 3 cells a tab adds 5, and after 8 cells it adds
      // a full 8.
      cells.append(kTabWidth - cells.size() % kTabWidth, U' ');
    } else {
      cells += character;
    }
  }
  return cells;
}

/// The window counts rows of the screen, so no line can push the key line away.
std::vector<std::string> RowsOf(std::span<const std::string> lines) {
  std::vector<std::u32string> texts;
  std::size_t widest = 0;
  for (const std::string& line : lines) {
    widest = std::max(widest, texts.emplace_back(CellsOf(line)).size());
  }
  // A text that is laid out for just the width of the screen gives up the margin and stays whole.
  const std::string margin = widest == kRowWidth ? "" : " ";
  // Lines wider than the screen keep the margin and are wrapped one column earlier.
  const std::size_t width = kRowWidth - margin.size();

  std::vector<std::string> rows;
  for (const std::u32string& text : texts) {
    // The test for 0 gives an empty line its one row. With a width of 79, a line of 100 cells
    // makes rows from 0 and 79, and 158 ends the loop.
    for (std::size_t start = 0; start == 0 || start < text.size(); start += width) {
      rows.push_back(margin + EncodeUtf8(text.substr(start, width)));
    }
  }
  return rows;
}

void Page(Console& console, const std::optional<std::string>& title,
          std::span<const std::string> lines, std::string_view leaving_keys,
          const std::function<Reaction(Key)>& react) {
  const std::vector<std::string> rows = RowsOf(lines);
  // The key line takes one row away, and a title one more.
  const int height = kKeyRow - (title ? 2 : 1);
  PagedWindow window(1, static_cast<int>(rows.size()), {height, height, kPageStep});
  const auto draw = [&] {
    if (title) console.Line(*title);
    // The window counts from 1, the vector from 0.
    for (int row = window.First(); row <= window.Last(); ++row) console.Line(rows[row - 1]);
    console.At(kKeyRow, 2).Write(kUpDownArrows).Write(", PgUp, PgDwn, ").Write(leaving_keys);
  };
  Browse(console, window, draw, react);
}

}  // namespace

void ViewText(Platform& platform, std::string_view path) {
  // The lines are a temporary that lives until Page returns, so the span on them stays valid
  // throughout.
  Page(platform.console, std::nullopt, platform.files.ReadLines(path), "End (End of Viewing)",
       [](Key key) { return key == Key::End ? Reaction::Leave : LeaveOnEscape(key); });
}

void ViewTitledText(Platform& platform, std::string_view path) {
  std::vector<std::string> lines = platform.files.ReadLines(path);
  // Gives an empty file one empty line, so that the title and the subspan after it have something
  // to refer to.
  if (lines.empty()) lines.emplace_back();
  // The title is the first line up to its first comma. It is cut by cells, not bytes, so no
  // character is split and it keeps to the single row that Page reserves.
  const std::string title = EncodeUtf8(CellsOf(Split(lines[0], ',')[0]).substr(0, kRowWidth));
  Page(platform.console, title, std::span(lines).subspan(1), "ESC (Return to Main Menu)",
       LeaveOnEscape);
}

}  // namespace korvane::veskin3
