/*
 * Feeds typed text and keys to the console and compares its answers with the screen. The fixture
 * is itself a desk, so the console, platform and display are shared by the steps of a test, and
 * what is typed waits there until a question reads it. Drawn() gives the screen as it stands,
 * display.shown what was last put before the user, which happens when the console waits or pauses.
 * A question that finds no more keys throws Shutdown.
 */
#include <gmock/gmock.h>

#include "support/desk.h"

namespace korvane::test {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;

class ConsoleTest : public testing::Test, public Desk {};

TEST_F(ConsoleTest, AFullLineTakesOneRowAndALongerOneGoesOn) {
  const std::string full(80, 'x');
  console.Line(full).Line(full + "yz").Write("a\tb\x1B");
  // Writing the last cell of the screen must not scroll it.
  console.At(25, 80).Write("!");
  EXPECT_EQ(Drawn().RowText(25), std::string(79, ' ') + "!");
  // Row 99 is taken as the last one, and the blanks wipe out the "!" there without disturbing the
  // other rows. A tab moves on to column 9, and the Escape character is printed as a question
  // mark.
  console.Blank(99, 80, 5);
  EXPECT_THAT(RowsOf(Drawn()), ElementsAre(full, full, "yz", "a       b?"));
}

TEST_F(ConsoleTest, TextAndDrawingScrollTogetherAtTheBottomOfEachMode) {
  for (const auto& [mode, rows] : {std::pair{ScreenMode::Text, 25},
                                   {ScreenMode::Graphics640x480, 30},
                                   {ScreenMode::Graphics640x350, 25}}) {
    console.SetMode(mode);
    platform.graphics.Dot({600, 100}, Colour::Red);
    // The line end after the bottom row scrolls the screen once, so "2" comes to the top and the
    // dot rises by one cell height. A single red pixel afterwards shows that it was moved, not
    // copied.
    for (int line = 1; line <= rows; ++line) console.Line(std::to_string(line));
    EXPECT_EQ(Drawn().RowText(1), "2");
    EXPECT_EQ(Drawn().RowText(rows - 1), std::to_string(rows));
    EXPECT_EQ(Drawn().RowText(rows), "");
    if (mode == ScreenMode::Text) continue;
    EXPECT_EQ(Drawn().PixelAt({600, 100 - Drawn().CellHeight()}), Colour::Red);
    EXPECT_EQ(CountPixels(Drawn(), Colour::Red), 1);
  }
}

TEST_F(ConsoleTest, WaitingShowsTheScreenAndLettersComeInUpperCase) {
  Type("č").Press(Key::Up);
  console.Write("one");
  EXPECT_EQ(console.WaitKey(), KeyOf(U'Č'));
  EXPECT_EQ(display.shown.RowText(1), "one");
  EXPECT_EQ(console.WaitKey(), Key::Up);
  console.Write(" two");
  console.Pause(std::chrono::seconds(2));
  EXPECT_EQ(display.shown.RowText(1), "one two");
}

TEST_F(ConsoleTest, BackspaceEditsAnAnswerAcrossRowsButLeavesThePrompt) {
  // The first backspaces meet an empty answer and leave the prompt alone; Left and Escape are
  // ignored. The d fills column 80 and the é goes on below, which scrolls the question up to row
  // 24. Four backspaces then delete back over the row's end to "ab", and the blank in front is
  // dropped from the result.
  Type("\b\b ab").Press(Key::Left, Key::Escape).Type("cdéf\b\b\b\bř,\n");
  EXPECT_EQ(console.At(25, 70).AskLine("Name"), "abř,");
  EXPECT_EQ(display.shown.RowText(24), std::string(69, ' ') + "Name?  abř,");
  EXPECT_EQ(display.shown.RowText(25), "");
  EXPECT_EQ(display.shown.Cursor(), (Position{24, 80}));
  EXPECT_EQ(Drawn().Cursor(), std::nullopt);
}

TEST_F(ConsoleTest, SeveralValuesComeInOneAnswer) {
  Type(" 1.5 , -2.5,B0, a, b \n\n");
  const auto ask = [&] { return console.AskValues<float, int, std::string, RestOfAnswer>(); };
  // For a whole number -2.5 becomes -3, where a plain cast would give -2. RestOfAnswer keeps its
  // comma, and the empty second answer yields zeros and empty texts without a beep.
  EXPECT_THAT(ask(), FieldsAre(1.5, -3, "B0", FieldsAre("a, b")));
  EXPECT_THAT(ask(), FieldsAre(0, 0, "", FieldsAre("")));
  EXPECT_EQ(display.beeps, 0);
}

TEST_F(ConsoleTest, AnAnswerThatDoesNotFitIsAskedForAgainInItsPlace) {
  // Six answers are refused with a beep each: too few values, too many, no number, nan, 1e39
  // beyond a float and 32768 beyond 16 bits. The seventh is accepted on the same row.
  Type("1\n1,2,3\n1,x\nnan,2\n1e39,2\n1,32768\n7,8\n");
  EXPECT_THAT((console.AskValues<float, std::int16_t>("Both")), FieldsAre(7, 8));
  EXPECT_EQ(display.beeps, 6);
  EXPECT_THAT(RowsOf(Drawn()), ElementsAre("Both? 7,8"));

  Type("1,5\n");
  EXPECT_THROW(console.AskNumber("Dip"), Shutdown);
  EXPECT_EQ(display.shown.RowText(2), "Dip?  one value expected");
}

TEST_F(ConsoleTest, ARefusedAnswerIsToldWhatWasWrongUntilTheNextKey) {
  struct Case {
    int column;
    std::string_view answer;
    std::string hinted;  ///< the row of the question
  };
  const auto blanks = [](int count) { return std::string(count, ' '); };
  // The hint follows the question if it fits into 80 columns. Otherwise it starts where the
  // question did, as at column 55, or further left so that it ends at column 80: from column 70,
  // 56 blanks and 24 characters.
  for (const auto& [column, answer, hinted] : {
           Case{1, "1", "Both?  two values expected, with a comma"},
           Case{1, "1,2,3", "Both?  two values expected, with a comma"},
           Case{1, "x,2", "Both?  value 1 is not a number"},
           Case{1, "1,2 3", "Both?  value 2 is not a number"},
           Case{1, "1e39,2", "Both?  value 1 is out of range"},
           // A number left out is no 0 that the user meant; only a wholly empty answer is zeros.
           Case{1, ",2", "Both?  value 1 is missing"},
           Case{1, "2,", "Both?  value 2 is missing"},
           Case{1, " , ", "Both?  value 1 is missing"},
           Case{1, "1,32768", "Both?  value 2 is out of range"},
           // Values that the question itself refuses; what the console refuses is told first.
           Case{1, "2,1", "Both?  lower, upper expected"},
           Case{1, "2,x", "Both?  value 2 is not a number"},
           // Where the hint does not fit after the question, it stands in its place.
           Case{55, "x,2", blanks(54) + " value 1 is not a number"},
           Case{70, "1,-32769", blanks(56) + " value 2 is out of range"},
           Case{74, "1", blanks(46) + " two values expected, with a comma"},
           Case{62, "2,1", blanks(58) + " lower, upper expected"},
       }) {
    const auto rising = [](float lower, std::int16_t upper) { return lower <= upper; };
    // No keys are left after the refusal, so Shutdown freezes the screen in the state to be
    // checked.
    const auto ask = [&, at = column, typed = answer](std::string_view keys) {
      Type(typed).Type(keys);
      EXPECT_THROW((console.Clear().At(4, at).AskValues<float, std::int16_t>(
                       "Both", rising, "lower, upper expected")),
                   Shutdown);
    };
    ask("\n");
    EXPECT_EQ(display.shown.RowText(4), hinted) << answer;
    // The 7 is the next key: it removes the hint, brings back the question and begins the new
    // answer.
    ask("\n7");
    EXPECT_EQ(Drawn().RowText(4), blanks(column - 1) + "Both? 7") << answer;
  }
  // Fifteen cases are asked twice, with one refusal each time.
  EXPECT_EQ(display.beeps, 30);
}

TEST_F(ConsoleTest, AnOptionalValueIsNoneWhereNothingWasTyped) {
  // Unlike a plain value, an optional one may be left out beside the comma. 1e-999 is too small
  // for a double and counts as 0, not as out of range; the one beep is for "1,x".
  Type("\n2.5,\n,1e-999\n1,x\n1,2\n");
  const auto ask = [&] { return console.AskValues<std::optional<float>, std::optional<double>>(); };
  EXPECT_THAT(ask(), FieldsAre(std::nullopt, std::nullopt));
  EXPECT_THAT(ask(), FieldsAre(2.5, std::nullopt));
  EXPECT_THAT(ask(), FieldsAre(std::nullopt, 0));
  EXPECT_THAT(ask(), FieldsAre(1, 2));
  EXPECT_EQ(display.beeps, 1);
}

TEST_F(ConsoleTest, ALongAnswerLeavesTheDrawingWhole) {
  platform.graphics.Open();
  platform.graphics.FillBox({0, 0}, {479, 479}, Colour::Red);
  Type("light green\n1234567890\b\n");
  // Five columns remain after the question, so the end of the answer is shown there. Going on in
  // the next row would overwrite the red square, whose pixels are counted below.
  EXPECT_EQ(console.At(28, 65).AskNumber<int>("Color No."), 123456789);
  EXPECT_THAT(Drawn().RowText(28), testing::EndsWith("Color No.? 56789"));
  EXPECT_EQ(CountPixels(Drawn(), Colour::Red), 480 * 480);
}

TEST_F(ConsoleTest, ALongFailureIsBrokenBetweenWords) {
  Type(" ");
  // With " needs" the first row has 78 characters, and " 19" would make it 81.
  ReportFailure(console, Failure(std::string(72, 'x') + " needs 19 points"));
  EXPECT_THAT(RowsOf(display.shown), ElementsAre("", std::string(72, 'x') + " needs", "19 points",
                                                 "", "Press any key to continue"));
}

}  // namespace
}  // namespace korvane::test
