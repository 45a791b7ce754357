/*
 * Plots the numbered symbols on fresh desks and compares their pixels, as rows of text or as
 * offsets from the centre. One group of tests fixes the shapes at the default size, another ties
 * the two named sizes to units and checks each unit's proportions and reach. The last one goes
 * from a specimen's code through a symbol table to a place on the net.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <set>
#include <utility>

#include "support/desk.h"
#include "symbols/direction_symbols.h"

namespace korvane {
namespace {

using testing::ElementsAre;

/// Eleven rows of the pixels about a symbol, without the empty ones.
std::vector<std::string> ShapeOf(int symbol) {
  test::Desk desk;
  desk.platform.graphics.Open();
  // The window counts y upwards, so 379 is row 479 - 379 = 100, the middle of the rows and columns
  // read below.
  PlotSymbol(desk.platform.graphics, {0, 0, 639, 479}, {100, 379}, SymbolNumber{symbol},
             Colour::Yellow);
  std::vector<std::string> rows;
  for (int y = 95; y <= 105; ++y) {
    std::string row;
    for (int x = 94; x <= 106; ++x)
      row += desk.Drawn().PixelAt({x, y}) == Colour::Black ? '.' : '#';
    // Dropping the empty rows lets a symbol that draws nothing come out as an empty list, which
    // the tests for unknown numbers rely on.
    if (row.find('#') != std::string::npos) rows.push_back(row);
  }
  return rows;
}

TEST(Symbols, Shapes) {
  EXPECT_THAT(ShapeOf(1), testing::AllOf(testing::SizeIs(9), testing::Each("..#########..")));
  EXPECT_THAT(ShapeOf(2), ElementsAre("......#......",  //
                                      ".....###.....",  //
                                      "....#####....",  //
                                      "...#######...",  //
                                      "..#########..",  //
                                      ".###########.",  //
                                      "#############"));
  EXPECT_THAT(ShapeOf(21), ElementsAre("......#......",  //
                                       "......#......",  //
                                       "#############",  //
                                       ".#.........#.",  //
                                       "..#.......#..",  //
                                       "...#.....#...",  //
                                       "....#...#....",  //
                                       ".....#.#.....",  //
                                       "......#......"));
  // Each row must be a single run of ink with background on both sides.
  EXPECT_THAT(ShapeOf(3), testing::Each(testing::MatchesRegex("\\.+#+\\.+")));  // no holes
}

TEST(Symbols, AllDifferAndOtherNumbersDrawNothing) {
  std::set<std::vector<std::string>> shapes;
  for (int symbol = 1; symbol <= kSymbolCount; ++symbol) shapes.insert(ShapeOf(symbol));
  // The set merges equal shapes, so it reaches 22 only if no two symbols look alike.
  EXPECT_EQ(shapes.size(), 22);
  for (const int symbol : {-1, 0, 23, 40}) EXPECT_THAT(ShapeOf(symbol), testing::IsEmpty());
}

/// The pixels that a drawing in pixels leaves yellow about the middle of the screen, from there.
std::vector<Pixel> PixelsDrawn(const std::function<void(Graphics&, const WorldWindow&)>& draw) {
  test::Desk desk;
  desk.platform.graphics.Open();
  // With the bottom at 479 and the top at 0, world coordinates are the same as pixel coordinates
  // and y counts downwards.
  draw(desk.platform.graphics, {0, 479, 639, 0});
  std::vector<Pixel> pixels;
  for (int y = 200; y <= 280; ++y) {
    for (int x = 280; x <= 360; ++x) {
      if (desk.Drawn().PixelAt({x, y}) == Colour::Yellow) pixels.push_back({x - 320, y - 240});
    }
  }
  // Only 40 pixels to each side of the centre are searched. Comparing with the count for the whole
  // screen shows that no pixel was missed.
  EXPECT_EQ(pixels.size(), test::CountPixels(desk.Drawn(), Colour::Yellow)) << "beyond 40 pixels";
  return pixels;
}

std::vector<Pixel> PixelsAtUnit(int symbol, int unit) {
  return PixelsDrawn([&](Graphics& graphics, const WorldWindow& window) {
    PlotSymbolAtUnit(graphics, window, {320, 240}, SymbolNumber{symbol}, Colour::Yellow, unit);
  });
}

TEST(Symbols, AtTheUnitsOfTheTwoSizesEachIsDrawnAsAtItsSize) {
  for (int symbol = 1; symbol <= kSymbolCount; ++symbol) {
    // Unit 4 stands for the normal size and unit 6 for the large one; the square is then 9 or 13
    // pixels wide.
    for (const auto& [size, unit] : {std::pair(SymbolSize::Normal, 4), {SymbolSize::Large, 6}}) {
      SCOPED_TRACE(testing::Message() << "symbol " << symbol << ", unit " << unit);
      const std::vector<Pixel> at_size =
          PixelsDrawn([&, drawn = size](Graphics& graphics, const WorldWindow& window) {
            PlotSymbol(graphics, window, {320, 240}, SymbolNumber{symbol}, Colour::Yellow, drawn);
          });
      EXPECT_TRUE(at_size == PixelsAtUnit(symbol, unit));
    }
  }
}

TEST(Symbols, AtAnyUnitAShapeKeepsItsProportionsAndItsReachHoldsItsPixels) {
  for (int unit = 1; unit <= 6; ++unit) {
    SCOPED_TRACE(testing::Message() << "unit " << unit);
    // The square extends one unit from its centre pixel to each side: at unit 4 that makes 9 * 9 =
    // 81 pixels.
    EXPECT_EQ(PixelsAtUnit(1, unit).size(), (2 * unit + 1) * (2 * unit + 1)) << "the square";
    for (int symbol = 1; symbol <= kSymbolCount; ++symbol) {
      double farthest = 0;
      for (const auto [x, y] : PixelsAtUnit(symbol, unit)) {
        farthest = std::max(farthest, std::hypot(x, y));
      }
      // The reach may exceed the farthest pixel by less than one. For the square at unit 4 the
      // corner (4, 4) is about 5.66 away, so the reach lies from there up to 6.66.
      EXPECT_GE(SymbolReach(SymbolNumber{symbol}, unit), farthest) << "symbol " << symbol;
      EXPECT_LT(SymbolReach(SymbolNumber{symbol}, unit), farthest + 1) << "symbol " << symbol;
    }
  }
  // Units outside 1 to 6 draw nothing and reach nowhere.
  for (const int unit : {0, 7}) {
    EXPECT_THAT(PixelsAtUnit(1, unit), testing::IsEmpty());
    EXPECT_EQ(SymbolReach(SymbolNumber{1}, unit), 0);
  }
}

TEST(Symbols, ACodeIsDrawnWithItsLastRowAtItsPlaceOnTheNet) {
  test::Desk desk;
  // A code's place in the table is its symbol number, and for a code entered twice the later place
  // counts: "C" is 3, not 2.
  const SymbolTable table{{{'B'}, {'C'}, {'C'}}};
  EXPECT_EQ(table.SymbolOf('C'), SymbolNumber{3});
  desk.platform.graphics.Open();
  // "Q" is not in the table, so it must add no pixels to the total below.
  PlotNetSymbol(desk.platform.graphics, {0, 90}, 'Q', SymbolSize::Large, Colour::Red, table);
  PlotNetSymbol(desk.platform.graphics, {90, 0}, 'B', SymbolSize::Large, Colour::Red, table);
  EXPECT_EQ(test::CountPixels(desk.Drawn(), Colour::Red), 13 * 13);
  // The box is 13 columns wide but 14 rows high, so it fixes the columns exactly and leaves the
  // rows one pixel of play.
  EXPECT_EQ(test::CountPixels(desk.Drawn(), Colour::Red, {461, 233, 473, 246}), 13 * 13);
}

}  // namespace
}  // namespace korvane
