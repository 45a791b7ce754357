/*
 * Walks through the specimen list with keys queued in advance and examines what is left: the page
 * on the screen, the cursor, the beeps and the marks. The whole walk happens in the constructor of
 * Walk, so a test only reads its results. Ins and Del reach the test through callbacks that keep a
 * set of marked specimens, and the colours of the names are taken from that set.
 */
#include "menus/specimen_list.h"

#include <gmock/gmock.h>

#include <set>

#include "support/desk.h"
#include "text/strings.h"

namespace korvane::test {
namespace {

using enum Key;
using testing::ElementsAre;

constexpr SpecimenListStyle kShortPages{24, 27, Colour::LightRed, false};

/// A walk through the specimens S0, S1, ... that ends with End.
struct Walk {
  Walk(std::size_t count, const std::vector<Key>& keys, const SpecimenListStyle& style = {}) {
    desk.console.SetMode(ScreenMode::Graphics640x480);
    desk.display.keys.assign(keys.begin(), keys.end());
    desk.Press(End);
    const auto entry = [&](std::size_t i) {
      return SpecimenListEntry{"S" + std::to_string(i),
                               marked.contains(i) ? Colour::LightGreen : Colour::White};
    };
    current = WalkSpecimenList(desk.console, style,
                               {.count = count,
                                .entry = entry,
                                .highlight = [&](std::size_t i) { highlighted.insert(i); },
                                .restore = [&](std::size_t i) { highlighted.erase(i); },
                                .on_insert = [&](std::size_t i) { marked.insert(i); },
                                .on_delete = [&](std::size_t i) { marked.erase(i); }});
  }

  /// The first and the last name listed.
  std::string Page() const {
    // Row 1 holds START and the names begin in row 2, so a full page of 25 names ends in row 26.
    int last = 26;
    while (last > 1 && desk.Drawn().RowText(last).empty()) --last;
    if (last == 1) return "";
    return Trim(desk.Drawn().RowText(2)) + "-" + Trim(desk.Drawn().RowText(last));
  }

  Colour ColourOfRow(int row) const { return desk.Drawn().CellAt({row, 68}).colours.foreground; }

  Desk desk;
  std::set<std::size_t> marked;
  std::set<std::size_t> highlighted;
  std::optional<std::size_t> current;
};

TEST(SpecimenList, KeepsTheCursorOnStartOrOnAListedSpecimen) {
  struct Case {
    const char* what;
    std::size_t count;
    std::vector<Key> keys;
    std::string page;
    std::optional<std::size_t> current;
    int beeps;
    SpecimenListStyle style;
  };
  // Turning to the last page beeps although it succeeds: {Down, PageDown} among 30 specimens gives
  // one beep and S24-S29. Likewise three Downs among two specimens beep twice, though only the
  // third has nowhere to go.
  const std::vector<Case> cases = {
      {"full first page", 30, {Left, Enter}, "S0-S24", {}, 0},
      {"no specimens", 0, {Down, Up, Insert, Delete, PageDown}, "", {}, 4},
      {"past the last row", 2, {Down, Down, Down}, "S0-S1", 1, 2},
      {"never back to START", 30, {Down, Up}, "S0-S24", 0, 1},
      {"up from START", 30, {Up}, "S0-S24", 0, 1},
      {"short last page", 30, {Down, PageDown}, "S24-S29", {}, 1},
      {"no page after the last", 30, {PageDown, Down, PageDown}, "S24-S29", 24, 2},
      {"back a page", 30, {PageDown, Down, Down, PageUp}, "S0-S23", 1, 1},
      {"no page before the first", 30, {Down, PageUp}, "S0-S24", 0, 1},
      {"home", 80, {PageDown, PageDown, Down, Home}, "S0-S24", 0, 0},
      {"inert START", 60, {Up, PageDown, PageUp}, "S0-S23", {}, 0, kShortPages},
      {"short pages", 60, {Down, PageDown}, "S24-S47", {}, 0, kShortPages},
      {"home is a row longer", 60, {Home}, "S0-S24", {}, 0, kShortPages},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const Walk walk(c.count, c.keys, c.style);
    EXPECT_EQ(walk.Page(), c.page);
    EXPECT_EQ(walk.current, c.current);
    EXPECT_EQ(walk.desk.display.beeps, c.beeps);
    // Each highlight has to be restored when the cursor moves on, so only the current specimen may
    // remain, or none on START.
    EXPECT_EQ(walk.highlighted, c.current ? std::set{*c.current} : std::set<std::size_t>{});
  }
}

TEST(SpecimenList, MovesTheCursorUpWhenItsRowLeavesThePage) {
  // After PageDown the 25 Downs lead from START to the 25th row, S48. PageUp shows only S0 to S23,
  // so the cursor has to settle on the 24th row.
  std::vector<Key> keys(25, Down);
  keys.insert(keys.begin(), PageDown);
  keys.push_back(PageUp);
  EXPECT_EQ(Walk(60, keys).current, 23);
}

TEST(SpecimenList, InsAndDelActOnTheNameUnderTheCursor) {
  // On START the first Insert marks nothing. The next marks S24 and steps to S25, the second row,
  // which Home turns into S1. Two more mark S1 and S2 and stop at S3; Up returns to S2, where
  // Delete clears the mark and steps to S3 again.
  Walk walk(60, {Insert, PageDown, Down, Insert, Home, Insert, Insert, Up, Delete});
  EXPECT_THAT(walk.marked, ElementsAre(1, 24));
  EXPECT_EQ(walk.ColourOfRow(3), Colour::LightGreen);
  EXPECT_EQ(walk.ColourOfRow(4), Colour::White);
  // Row 5 shows S3, which has the cursor's colour.
  EXPECT_EQ(walk.ColourOfRow(5), Colour::LightCyan);
  EXPECT_EQ(walk.desk.Drawn().RowText(1), Blanks(67) + "START");
  EXPECT_EQ(walk.desk.Drawn().RowText(29), Blanks(67) + "↑↓ PgUp PgDwn");
  EXPECT_EQ(walk.desk.Drawn().RowText(30), Blanks(67) + "Ins  Del  End");

  EraseSpecimenList(walk.desk.console, {});
  EXPECT_THAT(RowsOf(walk.desk.Drawn()), testing::IsEmpty());
}

}  // namespace
}  // namespace korvane::test
