#include <gmock/gmock.h>

#include <cmath>

#include "net/note.h"
#include "platform/terminal/layout.h"
#include "support/desk.h"
#include "support/screens.h"
#include "text/strings.h"

namespace korvane::test {
namespace {

constexpr std::string_view kNote = "10 not turned (SS)";

class NetNoteTest : public testing::Test, public Desk {
 protected:
  NetNoteTest() { platform.RequireFonts(); }

  /// How many runs of inked columns the label shows: one for each letter that stands apart.
  int LettersApart(const Label& label) const {
    int runs = 0;
    bool inked_before = false;
    for (int x = label.box.left; x <= label.box.right; ++x) {
      bool inked = false;
      for (int y = label.box.top; y <= label.box.bottom; ++y) inked |= Drawn().IsLettering({x, y});
      runs += inked && !inked_before;
      inked_before = inked;
    }
    return runs;
  }
};

TEST_F(NetNoteTest, TheNoteStandsApartFromTheCircleInTheWindowAndInATerminal) {
  // The net of the statistics, which fills the height of the screen, and the small one of the
  // quick view, with room above it.
  for (const PixelNet& net : {PixelNet{{239.3, 239.5}, 227.9}, PixelNet{{500, 120}, 100}}) {
    SCOPED_TRACE(net.radius);
    platform.graphics.Open();
    platform.graphics.Circle(net.centre, net.radius);
    const Screen bare = Drawn();
    platform.lettering.SelectFace(5);  // the smallest but one
    LetterNetNote(platform.lettering, net, kNote);

    ASSERT_EQ(Drawn().Labels().size(), 1U);
    const Label& label = Drawn().Labels().front();
    EXPECT_EQ(LettersApart(label), 15) << "each letter of " << kNote;
    for (int y = label.box.top; y <= label.box.bottom; ++y) {
      for (int x = label.box.left; x <= label.box.right; ++x) {
        if (!Drawn().IsLettering({x, y})) continue;
        EXPECT_GT(std::hypot(x - net.centre.x, y - net.centre.y), net.radius + 5) << x << "," << y;
      }
    }
    if (label.box.top > net.centre.y) {
      EXPECT_EQ(label.box.left, std::lround(net.centre.x - net.radius)) << "at the names' margin";
    }

    for (const int rows : {24, 30}) {
      SCOPED_TRACE(rows);
      const TerminalGrid circle = LayOut(bare, {rows, 80});
      const TerminalGrid shown = LayOut(Drawn(), {rows, 80});
      const std::vector<std::string> texts = RowsOf(shown);
      const auto row = std::ranges::find_if(
          texts, [](const std::string& text) { return text.find(kNote) != std::string::npos; });
      ASSERT_NE(row, texts.end());
      // Characters, not bytes, up to the note and beyond its blank.
      const int first = Width(row->substr(0, row->find(kNote))) + 1;
      const int number = static_cast<int>(row - texts.begin()) + 1;
      for (int column = std::max(first - 1, 1); column <= first + Width(kNote); ++column) {
        EXPECT_FALSE(IsDrawing(circle.At({number, column}))) << number << "," << column;
      }
      for (int r = 1; r <= rows; ++r) {
        for (int column = 1; column <= 80; ++column) {
          if (IsDrawing(circle.At({r, column}))) {
            EXPECT_TRUE(IsDrawing(shown.At({r, column}))) << r << "," << column;
          }
        }
      }
    }
  }
}

}  // namespace
}  // namespace korvane::test
