/*
 * Checks how text is drawn in graphics mode, both as pixels and as the labels that the screen
 * keeps about them. A test first puts its own font file into the desk's folder, if it needs one,
 * then calls RequireFonts, and only then draws. Without such a file the supplied faces are used.
 */
#include <gmock/gmock.h>

#include "support/desk.h"

namespace korvane::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// A face whose only glyph is two pixels side by side, one below the top of the line.
Face TinyFace(std::uint8_t line_height) {
  return {line_height,
          {{U'?', {.top = 1, .width = 2, .height = 1, .advance = 3, .ink = {true, true}}}}};
}

class LetteringTest : public testing::Test, public Desk {
 protected:
  LetteringTest() { platform.graphics.Open(); }

  Lettering& lettering = platform.lettering;
};

TEST_F(LetteringTest, TheSuppliedFacesAreSelectedByTheirPlaceInTheList) {
  platform.RequireFonts();
  int smaller = 0;
  // The places are ordered by the width of the text, not by number: 6 is the narrowest face and 4
  // the widest.
  for (const int place : {6, 5, 1, 2, 3, 4}) {
    lettering.SelectFace(place);
    EXPECT_GT(lettering.WidthOf("Susceptibility"), smaller) << place;
    smaller = lettering.WidthOf("Susceptibility");
  }
  // A place past the end of the list leaves nothing to draw with, so there is neither an error nor
  // a label.
  lettering.SelectFace(7);
  lettering.Draw({10, 10}, "none");
  EXPECT_THAT(LabelsOf(Drawn()), IsEmpty());
}

TEST_F(LetteringTest, TextTurnsAboutItsUpperLeftCorner) {
  folder.Write("tmsre.fon", EncodeFontFile({TinyFace(4)}));
  platform.RequireFonts();
  struct Case {
    WritingDirection direction;
    Pixel last_ink;
    PixelBox box;
  };
  for (const auto& [direction, last_ink, box] :
       {Case{WritingDirection::LeftToRight, {54, 51}, {50, 50, 55, 53}},
        Case{WritingDirection::Upwards, {51, 46}, {50, 45, 53, 50}},
        Case{WritingDirection::RightToLeft, {46, 49}, {45, 47, 50, 50}},
        Case{WritingDirection::Downwards, {49, 54}, {47, 50, 50, 55}}}) {
    platform.graphics.Open();
    platform.graphics.SetWindow({0, 0, 639, 479});
    lettering.SetDirection(direction);
    // The face has no "a" or "b", so its question mark stands in for both. Two advances of 3 and a
    // line height of 4 make a box of 6 by 4 pixels, and the world y of 429 is row 479 - 429 = 50.
    lettering.Draw({50, 429}, "ab", Colour::Yellow);
    EXPECT_EQ(Drawn().PixelAt(last_ink), Colour::Yellow);
    ASSERT_THAT(LabelsOf(Drawn()), ElementsAre("ab"));
    EXPECT_EQ(Drawn().Labels().front().box, box);
  }
}

TEST_F(LetteringTest, ALabelLastsAsLongAsItsPixelsAndTravelsWithTheScreen) {
  platform.RequireFonts();
  lettering.Draw({0, 100}, "covered");
  lettering.Draw({0, 200}, "kept");
  // Blanks have no ink, so they neither disturb the text beneath them nor leave a label of their
  // own.
  lettering.Draw({0, 200}, "    ");
  platform.graphics.FillBox({0, 90}, {200, 130}, Colour::Black);
  const Screen copy = Screen::Unpack(Drawn().Pack());
  EXPECT_THAT(LabelsOf(copy), ElementsAre("kept"));
  EXPECT_TRUE(copy.Pack() == Drawn().Pack());
}

TEST_F(LetteringTest, ATextThatWouldComeCloserToAnotherThanABlankIsNotDrawn) {
  platform.RequireFonts();
  lettering.Draw({100, 100}, "E-05.5");
  const double end = 100 + lettering.WidthOf("E-05.5");
  const double blank = lettering.WidthOf(" ");
  const double next_line = 100 + lettering.LineHeight();
  EXPECT_FALSE(lettering.DrawIfClear({end, 100}, "E-05"));
  // One pixel less than a blank is still too close. A whole blank is enough, as is the next line,
  // and the same text at the same place is accepted without a second label.
  EXPECT_FALSE(lettering.DrawIfClear({end + blank - 1, 100}, "E-05"));
  EXPECT_TRUE(lettering.DrawIfClear({100, next_line}, "E-04")) << "below";
  EXPECT_TRUE(lettering.DrawIfClear({100, 100}, "E-05.5")) << "again";
  EXPECT_TRUE(lettering.DrawIfClear({end + blank, 100}, "E-05"));
  EXPECT_THAT(LabelsOf(Drawn()), testing::UnorderedElementsAre("E-05.5", "E-04", "E-05"));
}

TEST_F(LetteringTest, ADamagedFontFileEndsTheSuiteWithAMessage) {
  const std::string whole = EncodeFontFile({TinyFace(4)});
  for (std::size_t size = 0; size < whole.size(); ++size) {
    EXPECT_THAT(DecodeFontFile(whole.substr(0, size)), IsEmpty()) << size;
  }
  EXPECT_THAT(DecodeFontFile(EncodeFontFile({Face{4}})), IsEmpty()) << "no question mark";

  // One byte too many is refused like a byte too few.
  folder.Write("TMSRE.FON", whole + "x");
  EXPECT_THROW(platform.RequireFonts(), Shutdown);
  EXPECT_EQ(display.shown.RowText(1), "no fonts available");
}

}  // namespace
}  // namespace korvane::test
