/*
 * Keeps one page of specimens and a cursor on it, and runs the key loop around them. A pass of the
 * loop draws the page, waits for a key, lets Follow move the cursor or turn the page, and then has
 * the caller's callbacks repaint the specimen left and the one reached. Specimens are numbered
 * from 0 over the whole list, while the cursor line counts from 1 within the page and is 0 on
 * START.
 */
#include "menus/specimen_list.h"

#include <algorithm>

#include "text/strings.h"

namespace korvane {
namespace {

constexpr int kListWidth = 13;
constexpr int kNameWidth = 12;
constexpr int kPageStep = 24;
// One more than kPageStep, so the last name of a full first page comes again as the first of the
// next.
constexpr int kLongestPage = 25;

/// The page shown, and the cursor on it.
class SpecimenList {
 public:
  SpecimenList(Console& console, const SpecimenListStyle& style, const ListedSpecimens& specimens)
      : console_(console), style_(style), specimens_(specimens) {
    TurnTo(0, style.page_length);
  }

  std::optional<std::size_t> Current() const {
    if (line_ == 0) return std::nullopt;
    return first_ + line_ - 1;
  }

  int CursorRow() const { return line_ + 1; }

  void Follow(Key key) {
    const std::optional<std::size_t> current = Current();
    const bool may_page = current || style_.pages_from_start;
    if (key == Key::Insert && current) specimens_.on_insert(*current);
    if (key == Key::Delete && current) specimens_.on_delete(*current);

    if (key == Key::Down || ((key == Key::Insert || key == Key::Delete) && current)) Step(1);
    if (key == Key::Up && may_page) Step(-1);
    if (key == Key::PageDown && may_page) PageDown();
    if (key == Key::PageUp && may_page) PageUp();
    // With help_row 20 the page has 18 names, in rows 2 to 19, just above the help.
    if (key == Key::Home) TurnTo(0, std::min(kLongestPage, style_.help_row - 2));
  }

  void Draw() const {
    Write(1, "START", Colour::LightCyan);
    Write(style_.help_row, "↑↓ PgUp PgDwn", Colour::LightGrey);
    Write(style_.help_row + 1, "Ins  Del  End", Colour::LightGrey);
    for (int line = 1; line <= length_; ++line) {
      const SpecimenListEntry entry = specimens_.entry(first_ + line - 1);
      Write(line + 1, AlignLeft(entry.name, kNameWidth),
            line == line_ ? style_.cursor_colour : entry.colour);
    }
  }

 private:
  int Count() const { return static_cast<int>(specimens_.count); }

  void Write(int row, std::string_view text, Colour colour) const {
    console_.SetForeground(colour).At(row, kSpecimenListColumn).Write(text);
  }

  /// Never leads back to START.
  void Step(int lines) {
    const int wanted = line_ + lines;
    line_ = std::min(std::max(wanted, 1), length_);
    if (line_ != wanted) console_.Beep();
  }

  void PageDown() {
    if (first_ + kPageStep >= Count()) {
      console_.Beep();
      return;
    }
    // The new page may be shorter and would leave old names standing below its end.
    EraseSpecimenList(console_, style_);
    // Show keeps the cursor line where it can, so it is reset here to begin the page on START.
    line_ = 0;
    // With 60 specimens and 25 lines the pages begin at 0, 24 and 48; the last has only 12 names
    // and beeps.
    TurnTo(first_ + kPageStep, length_);
  }

  void PageUp() {
    EraseSpecimenList(console_, style_);
    if (first_ == 0) {
      console_.Beep();
      Show(0, style_.page_length);
    } else {
      Show(first_ - kPageStep, kPageStep);
    }
  }

  /// Beeps when the specimens do not fill the page.
  void TurnTo(int first, int length) {
    Show(first, length);
    if (length_ < length) console_.Beep();
  }

  void Show(int first, int length) {
    first_ = first;
    length_ = std::min(length, Count() - first);
    line_ = std::min(line_, length_);
  }

  Console& console_;
  const SpecimenListStyle& style_;
  const ListedSpecimens& specimens_;
  int first_ = 0;  ///< a multiple of kPageStep
  int length_ = 0;
  int line_ = 0;  ///< of the cursor: 0 on START, else 1 to length_
};

}  // namespace

std::optional<std::size_t> WalkSpecimenList(Console& console, const SpecimenListStyle& style,
                                            const ListedSpecimens& specimens) {
  SpecimenList list(console, style, specimens);
  for (;;) {
    list.Draw();
    const Key key = console.WaitKeyAt(list.CursorRow());
    const std::optional<std::size_t> before = list.Current();
    if (key == Key::End) return before;
    list.Follow(key);
    // After Follow, so that on_insert or on_delete has already run, and before highlight, so that
    // a cursor that did not move ends up highlighted.
    if (before) specimens.restore(*before);
    if (const std::optional<std::size_t> now = list.Current()) specimens.highlight(*now);
  }
}

void EraseSpecimenList(Console& console, const SpecimenListStyle& style) {
  for (int row = 1; row <= style.help_row + 1; ++row) {
    console.Blank(row, kSpecimenListColumn, kListWidth);
  }
}

}  // namespace korvane
