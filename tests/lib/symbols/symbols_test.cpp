#include <gmock/gmock.h>

#include <set>

#include "support/desk.h"
#include "symbols/direction_symbols.h"

namespace korvane {
namespace {

using testing::ElementsAre;

/// Eleven rows of the pixels about a symbol, without the empty ones.
std::vector<std::string> ShapeOf(int symbol) {
  test::Desk desk;
  desk.platform.graphics.Open();
  PlotSymbol(desk.platform.graphics, {0, 0, 639, 479}, {100, 379}, SymbolNumber{symbol},
             Colour::Yellow);
  std::vector<std::string> rows;
  for (int y = 95; y <= 105; ++y) {
    std::string row;
    for (int x = 94; x <= 106; ++x)
      row += desk.Drawn().PixelAt({x, y}) == Colour::Black ? '.' : '#';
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
  EXPECT_THAT(ShapeOf(3), testing::Each(testing::MatchesRegex("\\.+#+\\.+")));  // no holes
}

TEST(Symbols, AllDifferAndOtherNumbersDrawNothing) {
  std::set<std::vector<std::string>> shapes;
  for (int symbol = 1; symbol <= kSymbolCount; ++symbol) shapes.insert(ShapeOf(symbol));
  EXPECT_EQ(shapes.size(), 22);
  for (const int symbol : {-1, 0, 23, 40}) EXPECT_THAT(ShapeOf(symbol), testing::IsEmpty());
}

TEST(Symbols, ACodeIsDrawnWithItsLastRowAtItsPlaceOnTheNet) {
  test::Desk desk;
  const SymbolTable table{{{'B'}, {'C'}, {'C'}}};
  EXPECT_EQ(table.SymbolOf('C'), SymbolNumber{3});
  desk.platform.graphics.Open();
  PlotNetSymbol(desk.platform.graphics, {0, 90}, 'Q', SymbolSize::Large, Colour::Red, table);
  PlotNetSymbol(desk.platform.graphics, {90, 0}, 'B', SymbolSize::Large, Colour::Red, table);
  EXPECT_EQ(test::CountPixels(desk.Drawn(), Colour::Red), 13 * 13);
  EXPECT_EQ(test::CountPixels(desk.Drawn(), Colour::Red, {461, 233, 473, 246}), 13 * 13);
}

}  // namespace
}  // namespace korvane
