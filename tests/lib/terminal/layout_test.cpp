/*
 * Builds screens out of text cells and pixels, has LayOut reduce them to the character grid of a
 * terminal, and compares the rows, cells and cursor of that grid with what is expected. Write puts
 * characters, Letter puts lettering drawn in pixels together with its label, and Fill puts plain
 * drawing, so a test can mix the three kinds of content. The last two tests take the grids one
 * step further, to the escape sequences by which UpdateCodes turns one grid into another.
 * Positions count rows and columns from 1, while pixels and the vectors from RowsOf count from 0.
 */
#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "platform/terminal/codes.h"
#include "platform/terminal/layout.h"
#include "support/screens.h"
#include "text/strings.h"

namespace korvane {
namespace {

using enum Colour;
using test::RowsOf;
using testing::AllOf;
using testing::Contains;
using testing::HasSubstr;
using testing::IsSupersetOf;

// Thirty rows hold a screen of 480 pixels at 16 pixels a row. Twenty-four are one too few even for
// a text screen of 25 rows, so kLow forces the layout to give something up.
constexpr TerminalSize kTall{30, 80};
constexpr TerminalSize kLow{24, 80};

void Write(Screen& screen, Position position, std::string_view text,
           TextColours colours = kGreyOnBlack) {
  // Each decoded character takes one cell, even one that a terminal shows two columns wide.
  for (const char32_t character : DecodeUtf8(text)) {
    screen.Put(position, {character, colours});
    ++position.column;
  }
}

/// Letters every character but the blanks as a block of 8 by 12 pixels.
void Letter(Screen& screen, Pixel corner, const std::string& text) {
  const int width = 8 * Width(text);
  for (int x = 0; x < width; ++x) {
    // A blank ends the inner loop at once, so it leaves the pixels under it as they were. The
    // index counts bytes, so the text must have one byte for each column.
    for (int y = 0; y < 12 && text[x / 8] != ' '; ++y) {
      screen.SetLetteringPixel({corner.x + x, corner.y + y}, White);
    }
  }
  // The corners of a box belong to it: four characters from x = 620 reach 620 + 32 - 1 = 651.
  screen.AddLabel({{corner.x, corner.y, corner.x + width - 1, corner.y + 11}, White, text});
}

/// Every row holds its number, padded with dots to a width.
Screen NumberedRows(int width) {
  Screen screen;
  for (int row = 1; row <= screen.Rows(); ++row) {
    // The number stays at the left: at width 4, row 1 reads "1..." and row 25 reads "25..".
    std::string text = std::to_string(row);
    text.resize(width, '.');
    Write(screen, {row, 1}, text);
  }
  return screen;
}

TEST(TerminalLayout, TextStandsInItsPlaceWhereThereIsRoom) {
  for (const ScreenMode mode :
       {ScreenMode::Text, ScreenMode::Graphics640x480, ScreenMode::Graphics640x350}) {
    for (const TerminalSize size : {kTall, TerminalSize{50, 132}}) {
      Screen screen(mode);
      // The three letters fill columns 78 to 80 of the last row, so a layout that shifts or cuts
      // at either edge loses the 'd'.
      Write(screen, {screen.Rows(), 78}, "end", kBlackOnCyan);
      screen.SetCursor(Position{12, 7});
      const TerminalGrid grid = LayOut(screen, size);
      EXPECT_EQ(grid.At({screen.Rows(), 80}), (Cell{U'd', kBlackOnCyan}));
      EXPECT_EQ(grid.cursor, (Position{12, 7}));
    }
  }
}

TEST(TerminalLayout, ALowTerminalGivesUpTheTextRowThatMattersLeast) {
  // A row of blanks and a ruled line both count for less than a numbered row.
  for (const std::string& filler : {Blanks(80), std::string(80, '-')}) {
    Screen screen = NumberedRows(80);
    Write(screen, {9, 1}, filler);
    Write(screen, {25, 1}, Blanks(80));
    // Row 25 is blank too, but it holds the cursor, so row 9 has to go instead.
    screen.SetCursor(Position{25, 1});
    // RowsOf leaves out the blank row at the end of a screen, but not that of a grid. The 24 rows
    // listed lose row 9, and the empty one added at the end stands for the row of the cursor,
    // which moves up from 25 to 24.
    std::vector<std::string> expected = test::RowsOf(screen);
    expected.erase(expected.begin() + 8);
    expected.emplace_back();
    EXPECT_EQ(RowsOf(LayOut(screen, kLow)), expected);
    EXPECT_EQ(LayOut(screen, kLow).cursor, (Position{24, 1}));
  }
  // Without an expendable row, two short neighbours share one: rows 1 and 2 are joined with two
  // blanks between them, and the rest stay on their own.
  EXPECT_THAT(RowsOf(LayOut(NumberedRows(4), kLow)), IsSupersetOf({"1...  2...", "3...", "25.."}));
  // Rows of full width cannot be joined, so the first is lost and row 2 comes to the top.
  EXPECT_EQ(RowsOf(LayOut(NumberedRows(80), kLow))[0], NumberedRows(80).RowText(2));
}

TEST(TerminalLayout, AListTooLongForTheTerminalKeepsTheHighlightItsNeighboursAndTheKeyHelp) {
  const auto name = [](int row) { return "S" + std::to_string(row); };
  // The list starts at 2 because the row above the highlight is wanted as well. The 26 names and 2
  // rows of key help make 28 rows with text for a terminal of 24.
  for (int highlight = 2; highlight <= 26; ++highlight) {
    Screen screen(ScreenMode::Graphics640x480);
    for (int row = 1; row <= 26; ++row) Write(screen, {row, 1}, name(row));
    screen.SetFocusRow(highlight);
    Write(screen, {29, 1}, "PgUp PgDwn");
    Write(screen, {30, 1}, "Ins  Del  End");
    // Under the last name there is no neighbour, so min() asks for row 26 itself again. Contains
    // compares whole rows, so a wanted row that was joined with another would not be found.
    const std::vector<std::string> wanted = {name(1),         name(highlight - 1),
                                             name(highlight), name(std::min(highlight + 1, 26)),
                                             "PgUp PgDwn",    "Ins  Del  End"};
    const std::vector<std::string> rows = RowsOf(LayOut(screen, kLow));
    for (const std::string& text : wanted) EXPECT_THAT(rows, Contains(text)) << highlight;
  }
}

TEST(TerminalLayout, APlotIsSqueezedEvenlyWhileALegendGoesWithItsText) {
  Screen screen(ScreenMode::Graphics640x480);
  // At 24 rows each row stands for 480 / 24 = 20 pixels, so the lines at 0, 120, 240 and 360 must
  // come out in rows 0, 6, 12 and 18.
  for (const int y : {0, 120, 240, 360}) screen.Fill({0, y, 79, y}, White);
  for (int row = 1; row <= 20; ++row) Write(screen, {row, 20}, std::to_string(row));
  screen.Fill({120, 304, 127, 311}, White);  // in row 20

  const std::vector<std::string> rows = RowsOf(LayOut(screen, kLow));
  for (const int row : {0, 6, 12, 18}) EXPECT_THAT(rows[row], HasSubstr("⠉⠉⠉⠉⠉⠉⠉⠉⠉⠉"));
  // Squeezed like the plot, the legend at y = 304 would land in row 304 / 20 = 15. It stays beside
  // its text in row 19 instead, at x = 120 / 8 = 15. Its 8 by 8 pixels fill the upper two of the
  // four rows of dots.
  EXPECT_EQ(rows[19], "               ⠛   20");
}

TEST(TerminalLayout, EachCellOfADrawingGetsTheTwoColoursThatMatter) {
  struct Case {
    const char* name;
    std::vector<std::pair<PixelBox, Colour>> fills;
    Cell cell;
  };
  // The cell in row 11, column 11 holds the pixels from (80, 160) to (87, 175).
  constexpr PixelBox kAll{0, 0, 639, 479};
  constexpr PixelBox kLeftOfCellMiddle{0, 0, 83, 479};
  constexpr PixelBox kLine{0, 173, 639, 173};
  // A Braille dot covers 4 by 4 pixels, and one pixel is enough to set it: y = 173 is 13 below the
  // top of the cell, hence in the lowest row of dots. A cell has only two colours. In the axis
  // case the black line keeps its dots but takes the light red of the symbol, while in the last
  // case the brown strip leaves no dots at all.
  const std::vector<Case> cases = {
      {"one pixel", {{{87, 160, 87, 160}, Yellow}}, {U'⠈', {Yellow, Black}}},
      {"black line on white", {{kAll, White}, {kLine, Black}}, {U'⣀', {Black, White}}},
      {"symbol that nearly fills the cell", {{{80, 160, 88, 168}, Red}}, {U'⠿', {Red, Black}}},
      {"highlighted symbol on an axis",
       {{kAll, White}, {kLine, Black}, {{80, 160, 83, 163}, LightRed}},
       {U'⣁', {LightRed, White}}},
      {"two bands", {{kAll, Green}, {kLeftOfCellMiddle, Brown}}, {U'▌', {Brown, Green}}},
      {"mark on two bands",
       {{kAll, Green}, {{0, 0, 81, 479}, Brown}, {{85, 173, 87, 173}, Black}},
       {U'⢀', {Black, Green}}},
  };
  for (const auto& [name, fills, expected] : cases) {
    Screen screen(ScreenMode::Graphics640x480);
    // Later fills cover earlier ones, so the order within a case matters.
    for (const auto& [box, colour] : fills) screen.Fill(box, colour);
    const Cell cell = LayOut(screen, kTall).At({11, 11});
    // Both characters are compared as UTF-8, so that a failure prints the characters themselves.
    EXPECT_EQ(EncodeUtf8({&cell.character, 1}), EncodeUtf8({&expected.character, 1})) << name;
    EXPECT_EQ(cell.colours.foreground, expected.colours.foreground) << name;
    EXPECT_EQ(cell.colours.background, expected.colours.background) << name;
  }
}

TEST(TerminalLayout, LabelsBecomeCharactersThatHideNoTextAndNoMoreDrawingThanTheyMust) {
  Screen screen(ScreenMode::Graphics640x480);
  screen.Fill({0, 0, 95, 0}, White);
  // The line of ⠉ is 96 / 8 = 12 cells long and the label 10. Only its four characters that are
  // not blank replace cells, so the line shows through the gaps.
  Letter(screen, {0, 2}, "  0.5   1 ");
  // From x = 620 only two and a half cells are left on the row, so the label must move left to
  // column 77 to be shown whole.
  Letter(screen, {620, 34}, "edge");
  Write(screen, {11, 11}, "result");
  // Both labels fall on row 11, where "result" already stands. Text wins, and the labels must make
  // way to the rows above and below; which one goes where is left open.
  Letter(screen, {80, 162}, "first");
  Letter(screen, {88, 163}, "second");

  const std::vector<std::string> rows = RowsOf(LayOut(screen, kTall));
  EXPECT_EQ(rows[0], "⠉⠉0.5⠉⠉⠉1⠉⠉⠉");
  EXPECT_EQ(rows[2], Blanks(76) + "edge");
  EXPECT_THAT((std::vector{Trim(rows[9]), Trim(rows[10]), Trim(rows[11])}),
              testing::UnorderedElementsAre("first", "result", "second"));
}

TEST(TerminalLayout, WideAndCombiningCharactersDoNotShiftTheRow) {
  Screen screen;
  // A wide character takes two columns of the terminal but one cell of the screen. In row 1 the
  // two extra columns come out of the four blanks, and the bar stays in column 11. Row 2 has two
  // blanks, of which one must remain, so the second wide character becomes '?'. A combining
  // character has no column of its own and becomes '?' too.
  Write(screen, {1, 1}, "花崗.RAN    |");
  Write(screen, {2, 1}, "花崗.RAN  |");
  Write(screen, {3, 1}, "e\u0301.RAN    |");
  Write(screen, {4, 1}, "? 花");
  // The cursor stands right after the wide character of row 4, whose second half would cover it.
  screen.SetCursor(Position{4, 4});
  std::vector<std::string> rows = RowsOf(LayOut(screen, kTall));
  rows.resize(4);
  EXPECT_THAT(rows, testing::ElementsAre("花崗.RAN  |", "花?.RAN |", "e?.RAN    |", "? ?"));
}

TEST(TerminalLayout, ATinyTerminalStillShowsTheRowOfTheCursor) {
  for (const ScreenMode mode : {ScreenMode::Text, ScreenMode::Graphics640x480}) {
    for (const TerminalSize size : {TerminalSize{1, 1}, {2, 200}, {5, 20}}) {
      Screen screen(mode);
      screen.Fill({100, 0, 400, 479}, White);
      // Only row 9 starts with '?', which tells below whether the cursor's row is the one that was
      // kept.
      for (int row = 1; row <= screen.Rows(); ++row) Write(screen, {row, 1}, row == 9 ? "?" : "x");
      Letter(screen, {200, 470}, "label");
      screen.SetCursor(Position{9, 40});
      const TerminalGrid grid = LayOut(screen, size);
      const Position cursor = grid.cursor.value_or(Position{});
      // A column beyond the terminal is held at its last one: 40 becomes 20 on a terminal of 20
      // columns.
      EXPECT_EQ(cursor.column, std::min(40, size.columns));
      EXPECT_EQ(grid.At({cursor.row, 1}).character, U'?');
    }
  }
}

TEST(TerminalCodes, SendsOnlyWhatChangedAndShowsTheCursorOnlyAtAPrompt) {
  const TerminalGrid empty({2, 4});
  TerminalGrid grid = empty;
  grid.At({2, 3}) = {U'é', kBlackOnCyan};
  EXPECT_EQ(UpdateCodes(grid, grid, TerminalKind::Emulator), "");
  // The cursor is hidden before anything is drawn, then comes the place, the colours and the one
  // changed character.
  EXPECT_EQ(UpdateCodes(empty, grid, TerminalKind::Emulator),
            "\33[?25l\33[2;3H\33[0;38;5;16;48;5;87mé");
  // A default grid has another size, so everything is sent, even the four blanks of row 1.
  EXPECT_THAT(UpdateCodes(TerminalGrid(), grid, TerminalKind::Emulator),
              AllOf(HasSubstr("\33[1;1H"), HasSubstr("m    \33[2;1H"), HasSubstr("é")));

  TerminalGrid prompt = grid;
  prompt.cursor = {1, 2};
  // The cursor is placed and shown at the very end, since writing characters would move it.
  EXPECT_THAT(UpdateCodes(grid, prompt, TerminalKind::Emulator),
              testing::EndsWith("\33[1;2H\33[?25h"));
  // The cells are equal, so hiding the cursor is all that is left to send.
  EXPECT_EQ(UpdateCodes(prompt, grid, TerminalKind::Emulator), "\33[?25l");
}

TEST(TerminalCodes, TheLinuxConsoleGetsBasicColoursAndHalfBlocks) {
  TerminalGrid grid({1, 4});
  // The column is raised before its use, so the first character goes to column 1.
  for (int column = 0; const char32_t character : std::u32string_view(U"⠉⣀⡇▗")) {
    grid.At({1, ++column}) = {character, {LightRed, Blue}};
  }
  // Each pattern becomes the half block nearest to it, and the lower right quarter becomes a lower
  // half. One colour code serves all four cells.
  EXPECT_THAT(UpdateCodes(TerminalGrid(), grid, TerminalKind::LinuxConsole),
              testing::EndsWith("\33[0;91;44m▀▄▌▄"));
}

}  // namespace
}  // namespace korvane
