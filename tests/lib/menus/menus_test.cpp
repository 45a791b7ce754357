/*
 * Runs the menus, the options screen and the paged window on scripted keys, and compares what they
 * return with what the desk's screen then holds. Keys are queued on the desk first, and the
 * console handed to the menu reads them in that order.
 */
#include <gmock/gmock.h>

#include "menus/options_screen.h"
#include "menus/paged_window.h"
#include "menus/two_column_menu.h"
#include "menus/vertical_menus.h"
#include "support/desk.h"

namespace korvane {
namespace {

using enum Key;
using test::Desk;
using testing::ElementsAre;

std::vector<std::string> Entries(int count) {
  std::vector<std::string> entries;
  for (int entry = 1; entry <= count; ++entry) entries.push_back("E" + std::to_string(entry));
  return entries;
}

TEST(TwoColumnMenu, TheBarPassesOverEmptySlots) {
  MenuSlots slots;
  slots.fill("entry");
  // Forty slots stand in two columns of 20, so slot 21 heads the second one and Left or Right is a
  // step of 20.
  for (const int empty : {2, 10, 15, 24, 27, 30, 38}) slots[empty - 1] = "";
  struct Case {
    int from;
    Key key;
    int to;
  };
  // An empty target passes the bar on: Right from 4 aims at 24, which is empty, and lands on 25. A
  // target outside the slots is brought to the nearest end, as 25 + 20 becomes 40 and 7 - 20
  // becomes 1. The same holds for a starting slot of 0 or 41, while Escape leaves the bar in
  // place.
  for (const auto [from, key, to] : std::vector<Case>{{1, Down, 3},
                                                      {20, Down, 21},
                                                      {40, Down, 40},
                                                      {3, Up, 1},
                                                      {1, Up, 1},
                                                      {4, Right, 25},
                                                      {25, Right, 40},
                                                      {22, Left, 3},
                                                      {7, Left, 1},
                                                      {9, End, 40},
                                                      {9, Home, 1},
                                                      {9, Escape, 9},
                                                      {0, Escape, 1},
                                                      {41, Escape, 40}}) {
    Desk desk;
    EXPECT_EQ(TwoColumnMenu(desk.Press(key, Enter).console, "", slots, from), to) << from;
  }
}

TEST(HotkeyMenu, TakesOnlyItsOwnKeysAndZero) {
  struct Case {
    int count;
    std::string_view keys;
    int chosen;
  };
  // Keys run from 1 to 9, then 0 for 10, A for 11 and so on to Z for 36, in either case. Of four
  // entries 5, A and Escape are ignored; of twelve, C would be 13, and the colon and @ are the
  // ASCII neighbours of the digits and letters. The first string is split because "\x1B3" would
  // read as one longer hex escape.
  for (const auto& [count, keys, chosen] :
       {Case{4,
             "5A\x1B"
             "3",
             3},
        Case{4, "0", 10}, Case{12, "C:@b", 12}, Case{36, "Z", 36}}) {
    Desk desk;
    EXPECT_EQ(HotkeyMenu(desk.Type(keys).console, {}, Entries(count)), chosen) << keys;
  }
  Desk desk;
  // HotkeyMenu answers 0 with 10 even for four entries; ChooseEntry passes over it and takes the
  // 2.
  EXPECT_EQ(ChooseEntry(desk.Type("02").console, {}, Entries(4)), 2);
}

TEST(HotkeyMenu, StandsUnderItsTitleAndScrollsWhenItIsTooLong) {
  Desk desk;
  EXPECT_EQ(HotkeyMenu(desk.Press(Down, Down, Enter).console, {"TITLE", 2, 1}, Entries(2)), 2);
  EXPECT_THAT(test::RowsOf(desk.Drawn()),
              ElementsAre("", "         TITLE", "", "", "          [1] E1", "          [2] E2"));
  EXPECT_EQ(desk.Drawn().CellAt({4, 10}).colours, kBlackOnCyan);
  EXPECT_EQ(desk.Drawn().CellAt({6, 10}).colours, kGreyOnBlack);

  EXPECT_EQ(HotkeyMenu(desk.Press(Down, Enter).console, {.first = 39}, Entries(40)), 40);
  // The 36 keys are used up before entry 40, so its brackets stay blank.
  EXPECT_EQ(desk.Drawn().RowText(24), "          [ ] E40");
}

TEST(BlockMenu, IsLeftUpwardsUnlessItIsTheFirstBlock) {
  Desk desk;
  EXPECT_EQ(BlockMenu(desk.Press(Down, Down, Enter).console, {4, 5, 6, 5}, Entries(9)), 6);
  // Up on entry 5, the top of its block, leaves without a choice; in the block that starts at
  // entry 1 the bar stays, and Enter takes it.
  EXPECT_EQ(BlockMenu(desk.Press(Up).console, {4, 5, 6, 5}, Entries(9)), std::nullopt);
  EXPECT_EQ(BlockMenu(desk.Press(Up, Enter).console, {4, 1, 3, 1}, Entries(9)), 1);
}

TEST(OptionsScreen, TheFirstFiveExcludeEachOtherAndOnlyTheFirstShowsAllLines) {
  std::vector<YesNoOption> options(30, {"label"});
  options[0].yes = true;
  options[1].label = "";
  Desk desk;
  // Down skips the option without a label, and Enter sets the third one, which clears the first.
  desk.Press(Down, Enter, Insert);
  EXPECT_EQ(YesNoOptionsScreen(desk.console, "TITLE", options), 9);
  EXPECT_FALSE(options[0].yes);
  EXPECT_EQ(desk.display.shown.RowText(6), "      ->label" + std::string(43, ' ') + "Y");
  // Three rows stand above the options, so twelve rows mean options 1 to 9.
  EXPECT_EQ(test::RowsOf(desk.display.shown).size(), 12);

  desk.Type("y");
  // With the first option set again the list has 30 lines, and 40 steps are more than enough to
  // stop at the last. Escape returns nothing but leaves the changed answers in `options`.
  for (int line = 0; line < 40; ++line) desk.Press(Down);
  desk.Type("y").Press(Escape);
  EXPECT_EQ(YesNoOptionsScreen(desk.console, "TITLE", options), std::nullopt);
  EXPECT_TRUE(options[0].yes && !options[2].yes && options[29].yes);
  EXPECT_THAT(desk.display.shown.RowText(25), testing::StartsWith("      ->"));
}

TEST(PagedWindow, BeepsAndComesBackAtEitherEnd) {
  Desk desk;
  PagedWindow window(2, 20, {.top_lines = 14, .end_lines = 15, .page_step = 14});
  std::vector<std::pair<int, int>> pages;
  Browse(desk.Press(Down, Left, PageDown, PageUp, Escape).console, window,
         [&] { pages.emplace_back(window.First(), window.Last()); });
  EXPECT_THAT(pages,
              ElementsAre(std::pair(2, 15), std::pair(3, 16), std::pair(6, 20), std::pair(2, 15)));
  EXPECT_EQ(desk.display.beeps, 2);
}

}  // namespace
}  // namespace korvane
