#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <sstream>
#include <utility>

#include "platform/terminal/layout.h"
#include "site.h"
#include "support/desk.h"
#include "symbols/direction_symbols.h"

namespace korvane::telvo3 {
namespace {

using testing::Contains;
using testing::EndsWith;
using testing::HasSubstr;
using testing::Not;

constexpr int kSquarePixels = 81;

/// The colours of K1, K2 and K3 and their regions on the colour plot.
constexpr std::array<Colour, 3> kAxisColours = {Colour::LightGreen, Colour::LightRed,
                                                Colour::LightMagenta};

/// From the centre of a mean: its symbol, a pixel's gap, the ring and its border reach this far.
constexpr double kRingReach = 9.5 + 3;

/// In pixels, from a point to the farthest pixel of a colour on the net.
double FarthestFrom(const Screen& screen, Point centre, Colour colour) {
  double farthest = 0;
  for (int y = 0; y < 480; ++y) {
    for (int x = 0; x < 480; ++x) {
      if (screen.PixelAt({x, y}) == colour) {
        farthest = std::max(farthest, std::hypot(x - centre.x, y - centre.y));
      }
    }
  }
  return farthest;
}

/// The size unit of the large symbols, half as much again as that of the normal ones.
constexpr int kLargeUnit = kNormalSymbolUnit * 3 / 2;

/// The pixels of the symbol of a mean drawn alone at a size unit, from the pixel of its place.
std::vector<Pixel> SymbolAlone(std::size_t axis, int unit) {
  constexpr Pixel kPlace{320, 240};
  test::Desk desk;
  desk.platform.graphics.Open();
  // The supplied table gives K1, K2 and K3 the first three symbols.
  PlotSymbolAtUnit(desk.platform.graphics, {0, 479, 639, 0}, {kPlace.x, kPlace.y},
                   SymbolNumber(axis + 1), Colour::White, unit);
  std::vector<Pixel> pixels;
  for (int y = kPlace.y - 20; y <= kPlace.y + 20; ++y) {
    for (int x = kPlace.x - 20; x <= kPlace.x + 20; ++x) {
      if (desk.Drawn().PixelAt({x, y}) == Colour::White) {
        pixels.push_back({x - kPlace.x, y - kPlace.y});
      }
    }
  }
  return pixels;
}

bool IsRegionColour(Colour colour) {
  return std::ranges::find(kAxisColours, colour) != kAxisColours.end();
}

/// Of a number of pixels, the share that the largest piece of white among them covers, each pixel
/// joined to the four beside it.
double ShareInOnePiece(const Screen& screen, const std::vector<Pixel>& pixels) {
  std::set<std::pair<int, int>> white;
  for (const Pixel pixel : pixels) {
    if (screen.PixelAt(pixel) == Colour::White) white.insert({pixel.x, pixel.y});
  }
  std::size_t largest = 0;
  while (!white.empty()) {
    std::vector<std::pair<int, int>> piece = {*white.begin()};
    white.erase(white.begin());
    for (std::size_t i = 0; i < piece.size(); ++i) {
      const auto [x, y] = piece[i];
      for (const auto& next : {std::pair(x + 1, y), {x - 1, y}, {x, y + 1}, {x, y - 1}}) {
        if (white.erase(next) > 0) piece.push_back(next);
      }
    }
    largest = std::max(largest, piece.size());
  }
  return static_cast<double>(largest) / static_cast<double>(pixels.size());
}

/// The symbol of a mean on the black-and-white net, and the share of it in its largest piece of
/// white.
struct PrintedSymbol {
  std::vector<Pixel> pixels;
  double share = 0;
  int unit = 0;  ///< the size unit it is drawn at
};

/// The symbol is large where the region of the colour plot reaches beyond a ring round it. Else it
/// has the colour plot's size, or a smaller one down to a size unit of 2 where the region's line
/// comes close: of these sizes, the largest that shows white all over within a black border, which
/// only the lines of the regions cross. The table rounds the mean to a tenth of a degree, which may
/// move it to the next pixel. Where no symbol shows so, the one of the first size where most of it
/// is in one piece.
PrintedSymbol PrintedSymbolOf(Direction mean, std::size_t axis, const Screen& in_colour,
                              const Screen& print) {
  const Point place = PixelNet{{239.3, 239.5}, 228}.PlaceOf(mean);
  const bool has_room = FarthestFrom(in_colour, place, kAxisColours[axis]) > kRingReach + 1;
  const std::vector<int> units =
      has_room ? std::vector{kLargeUnit} : std::vector{kNormalSymbolUnit, 3, 2};
  const std::vector<Pixel> in_colour_shape = SymbolAlone(axis, kNormalSymbolUnit);
  PrintedSymbol found;
  for (const int unit : units) {
    const std::vector<Pixel> shape = SymbolAlone(axis, unit);
    for (const int dy : {-1, 0, 1}) {
      for (const int dx : {-1, 0, 1}) {
        const auto placed = [&](const std::vector<Pixel>& pixels) {
          std::set<std::pair<int, int>> at;
          for (const Pixel pixel : pixels) {
            at.insert({static_cast<int>(std::lround(place.x)) + dx + pixel.x,
                       static_cast<int>(std::lround(place.y)) + dy + pixel.y});
          }
          return at;
        };
        const std::set<std::pair<int, int>> on_symbol = placed(shape);
        const std::set<std::pair<int, int>> on_colour_symbol = placed(in_colour_shape);
        // Beside the symbol every pixel is black but those of the lines of the regions, which the
        // colour plot shows beyond its own symbol.
        bool is_bordered = true;
        for (const auto& [x, y] : on_symbol) {
          for (const int j : {-1, 0, 1}) {
            for (const int i : {-1, 0, 1}) {
              const Pixel next{x + i, y + j};
              if (on_symbol.contains({next.x, next.y}) || print.PixelAt(next) == Colour::Black) {
                continue;
              }
              is_bordered = is_bordered && IsRegionColour(in_colour.PixelAt(next)) &&
                            !on_colour_symbol.contains({next.x, next.y});
            }
          }
        }
        PrintedSymbol symbol;
        for (const auto& [x, y] : on_symbol) symbol.pixels.push_back({x, y});
        symbol.share = ShareInOnePiece(print, symbol.pixels);
        symbol.unit = unit;
        if (symbol.share == 1 && is_bordered) return symbol;
        if (unit == units.front() && symbol.share > found.share) found = std::move(symbol);
      }
    }
  }
  return found;
}

/// An example file as the statistics are started on it.
struct ExampleRun {
  std::string file;
  std::vector<std::string> codes;  ///< the answers to the questions for codes
  int system = 1;                  ///< the line of the options that chooses the coordinate system
};

class PlotTest : public SiteTest {
 protected:
  /// Starts the statistics on an example of the folder and returns the colour plot; Enter shows
  /// the black-and-white net then.
  Screen ColourPlotOf(const ExampleRun& run, int method) {
    suite.StartOn("telvo3", run.file, method);
    for (const std::string& code : run.codes) suite.Answer(code);
    if (run.system != 1) {
      SetOption(1, "N");
      SetOption(run.system, "Y");
    }
    return suite.Press(Key::Insert).Shown();
  }

  /// The mean directions of K1, K2 and K3, as the table beside the net gives them.
  std::array<Direction, 3> MeansShown() const {
    std::vector<std::array<double, 3>> rows;  // the declinations, then the inclinations
    const std::vector<std::string> shown = suite.Rows();
    auto row = std::ranges::find_if(
        shown, [](const std::string& text) { return text.ends_with("Mean Directions"); });
    for (; row != shown.end() && rows.size() < 2; ++row) {
      std::array<double, 3> values{};
      std::istringstream numbers(*row);
      if (numbers >> values[0] >> values[1] >> values[2]) rows.push_back(values);
    }
    EXPECT_EQ(rows.size(), 2U) << "rows of mean directions";
    rows.resize(2);
    std::array<Direction, 3> means;
    for (std::size_t axis = 0; axis < 3; ++axis) means[axis] = {rows[0][axis], rows[1][axis]};
    return means;
  }
};

TEST_F(PlotTest, RegionsPassThroughTheirSemiAnglesAndGoOnAcrossTheNet) {
  suite.folder.Write("anitelvo.sav", "Y\r\nY\r\nN\r\nY\r\n");
  // Towards K2, which is steep here, the region of K1 reaches this far and so above the horizon.
  for (const auto& [method, angle] : {std::pair(1, 12.1), {2, 9.2}, {3, 7.4}}) {
    SCOPED_TRACE(method);
    StartOn(Site(6, {45, 3}, {135, 0}), method).Press(Key::Insert);
    EXPECT_GE(PixelsAt({45, 3}, Colour::LightGreen), kSquarePixels);
    EXPECT_GT(PixelsAt({45, 3 + angle}, Colour::LightGreen, 1), 0);
    EXPECT_GT(PixelsAt({225, angle - 3}, Colour::LightGreen, 1), 0);
    EXPECT_EQ(PixelsAt({0, 90}, Colour::LightGreen, 120), 0);
    EXPECT_EQ(test::CountPixels(suite.Shown(), Colour::LightRed), 0);
    EXPECT_EQ(PixelsAt({225, 87}, Colour::White, 2), 0);

    suite.Press(Key::Enter);
    EXPECT_EQ(test::CountPixels(suite.Shown(), Colour::LightGreen), 0);
    EXPECT_GT(PixelsAt({225, angle - 3}, Colour::White, 1), 0);
  }
}

TEST_F(PlotTest, EveryMeasuredFabricElementIsDrawnInTheGeographicSystemOnly) {
  struct Case {
    FabricSet set;
    Direction drawn_at;
    std::string pole_and_circle = "YN";
  };
  const std::vector<Case> cases = {
      {{{'B', '0'}, 45, 90}, {225, 0}},          // a vertical foliation
      {{{'B', '0'}, 225, 120}, {225, 30}},       // an overturned one
      {{{'B', 'L'}, 0, 0, 45, 0}, {45, 0}},      // a horizontal lineation
      {{{'B', 'L'}, 0, 0, 0, 35}, {0, 35}},      // one that trends north
      {{{'B', '0'}, 45, 40}, {45, 40}, "NY"},    // a great circle, at its line of dip
      {{{'B', '0'}, 225, 120}, {45, 60}, "NY"},  // overturned
      {{{'B', '0'}, 45, 90}, {135, 45}, "NY"}};  // vertical
  suite.folder.Write("anitelvo.sav", "N\r\nN\r\nN\r\nN\r\n");
  const auto white = [&] { return test::CountPixels(suite.Shown(), Colour::White); };
  StartOn(Site(2, {0, 0}, {0, 90}, {{{{'B', 'L'}, 0, 0, 0, 0}}})).Answer("").Press(Key::Insert);
  const int bare_net = white();

  for (const auto& [set, drawn_at, answers] : cases) {
    SCOPED_TRACE(testing::Message() << drawn_at.declination << "/" << drawn_at.inclination);
    StartOn(Site(2, {0, 0}, {0, 90}, {{{}, set}})).Answer("B0", "");
    SetOption(2, "Y").Press(Key::Insert);
    EXPECT_EQ(white(), bare_net);
    const int bare_place = PixelsAt(drawn_at, Colour::White);
    suite.Press(Key::End);
    SetOption(10, answers.substr(0, 1));
    SetOption(11, answers.substr(1)).Press(Key::Insert);
    EXPECT_GT(PixelsAt(drawn_at, Colour::White), bare_place + 5);
  }

  // The great circle of a horizontal plane is the rim.
  StartOn(Site(2, {0, 0}, {0, 90}, {{{{'B', '0'}, 120, 0}}})).Answer("");
  SetOption(10, "N");
  SetOption(11, "Y").Press(Key::Insert, Key::Insert, Key::Down);
  for (const double azimuth : {25, 115, 205, 295}) {
    EXPECT_GT(PixelsAt({azimuth, 0}, Colour::LightRed, 1), 0) << azimuth;
  }
}

TEST_F(PlotTest, TheArrowOfATectonicSystemPointsWhereAK1AlongTheLineationPlots) {
  const auto along = test::Specimen("S", {1.1, 1, 0.9}, {270, 20}, {90, 70}, kBeddingAndCleavage);
  StartOn({along, along}).Answer("CX", "");
  SetOption(3, "Y").Press(Key::Insert);
  EXPECT_GE(PixelsAt({90, 0}, Colour::White) + PixelsAt({270, 0}, Colour::White), kSquarePixels);
  const auto white = [&](PixelBox box) {
    return test::CountPixels(suite.Shown(), Colour::White, box);
  };
  EXPECT_GT(white({430, 46, 470, 46}), 30) << "the shaft lies level";
  EXPECT_GT(white({455, 30, 470, 44}), 5) << "with its head at the right";
  EXPECT_EQ(white({430, 30, 450, 44}), 0);
}

TEST_F(PlotTest, TheLetterOfTheNetStandsClearOfTheTableInATerminal) {
  for (const bool tectonic : {false, true}) {
    StartOn(Site(6, {90, 50}, {270, 40}, kBeddingAndCleavage)).Answer("CX", "");
    if (tectonic) {
      SetOption(1, "N");
      SetOption(3, "Y");
    }
    suite.Press(Key::Insert, Key::Enter);
    const char letter = tectonic ? 'L' : 'N';
    for (const int rows : {24, 30}) {
      SCOPED_TRACE(testing::Message() << letter << " at " << rows << " rows");
      const std::vector<std::string> shown = test::RowsOf(LayOut(suite.Shown(), {rows, 80}));
      const auto heading = std::ranges::find_if(
          shown, [](const std::string& row) { return row.ends_with(" K1     K2     K3"); });
      ASSERT_NE(heading, shown.end());
      EXPECT_THAT(*heading, Not(HasSubstr(std::string(1, letter))));
      EXPECT_THAT(shown, Contains(HasSubstr(std::string{' ', letter, ' '})));
    }
  }
}

TEST_F(PlotTest, InBlackAndWhiteTheRegionsKeepABlackBorderOverTheData) {
  // The great circle of the bedding runs at 90/30 through the region of K1.
  StartOn(Site(6, {90, 35}, {270, 55}, kBeddingAndCleavage)).Answer("");
  SetOption(11, "Y").Press(Key::Insert);
  const Screen in_colour = suite.Shown();
  const Screen& black_and_white = suite.Press(Key::Enter).Shown();
  const Point mean = PixelNet{{239.3, 239.5}, 228}.PlaceOf({90, 35});

  // Away from the mean symbol, which is larger in black and white, only the outline is green.
  const auto is_outline = [&](int x, int y) {
    const bool is_green = in_colour.PixelAt({x, y}) == Colour::LightGreen;
    return is_green && std::hypot(x - mean.x, y - mean.y) > 15;
  };
  int outline = 0;
  int crossing = 0;
  for (int y = 1; y < 479; ++y) {
    for (int x = 1; x < 479; ++x) {
      if (!is_outline(x, y)) continue;
      ++outline;
      EXPECT_EQ(black_and_white.PixelAt({x, y}), Colour::White);
      for (const int dy : {-1, 0, 1}) {
        for (const int dx : {-1, 0, 1}) {
          if (in_colour.PixelAt({x + dx, y + dy}) == Colour::LightGreen) continue;
          crossing += in_colour.PixelAt({x + dx, y + dy}) == Colour::White;
          EXPECT_EQ(black_and_white.PixelAt({x + dx, y + dy}), Colour::Black) << x << "," << y;
        }
      }
    }
  }
  EXPECT_GT(outline, 100);
  EXPECT_GT(crossing, 0) << "the outline crosses the data";
}

TEST_F(PlotTest, InBlackAndWhiteEachMeanIsFramedByARingOfItsOwnShapeOrByItsRegion) {
  // The runs of one colour from the centre of a mean outwards along a row or a column: the symbol,
  // a gap, the ring that follows the symbol's outline, its border; then the region or the data.
  // A region that lies within the reach of the ring, as the colour plot shows it, frames the
  // symbol of the colour plot's size itself: the symbol, a gap, the region's line, its border.
  struct Run {
    Colour colour;
    int length;
  };
  const auto on_screen = [](const Screen& screen, Pixel pixel) {
    return pixel.x >= 0 && pixel.x < Screen::kWidth && pixel.y >= 0 && pixel.y < screen.Height();
  };
  const auto runs_from = [&](Point centre, Pixel step) {
    std::vector<Run> runs;
    Pixel at{static_cast<int>(std::lround(centre.x)), static_cast<int>(std::lround(centre.y))};
    const Screen& shown = suite.Shown();
    for (int i = 0; i <= 14 && on_screen(shown, at); ++i, at = {at.x + step.x, at.y + step.y}) {
      const Colour colour = shown.PixelAt(at);
      if (runs.empty() || runs.back().colour != colour) runs.push_back({colour, 0});
      ++runs.back().length;
    }
    return runs;
  };
  // The symbol of a mean on the black-and-white net, and that of the colour plot.
  const auto symbol_of = [](std::size_t axis, bool has_room) {
    return SymbolAlone(axis, has_room ? kLargeUnit : kNormalSymbolUnit);
  };
  const auto contains = [](const std::vector<Pixel>& pixels, Pixel pixel) {
    return std::ranges::find(pixels, pixel) != pixels.end();
  };
  // How many pixels of a symbol a step from its centre meets before it leaves it.
  const auto reach_of = [&](std::size_t axis, bool has_room, Pixel step) {
    const std::vector<Pixel> symbol = symbol_of(axis, has_room);
    int reach = 0;
    while (contains(symbol, {reach * step.x, reach * step.y})) ++reach;
    return reach;
  };
  // Whether the line of a mean's region crosses a row or a column from its centre over the symbol
  // of the black-and-white net or through its gap: where the colour plot shows the line first
  // beyond its own symbol, or, for a region within the reach of a ring, nowhere beyond it.
  const auto crosses_symbol = [&](const Screen& in_colour, std::size_t axis, bool has_room,
                                  Point centre, Pixel step) {
    const Pixel at{static_cast<int>(std::lround(centre.x)),
                   static_cast<int>(std::lround(centre.y))};
    // Beyond the edge of the screen there is no region.
    const auto is_region = [&](int i) {
      const Pixel pixel{at.x + i * step.x, at.y + i * step.y};
      return on_screen(in_colour, pixel) && in_colour.PixelAt(pixel) == kAxisColours[axis];
    };
    int i = 0;
    while (is_region(i)) ++i;
    while (i <= 14 && !is_region(i)) ++i;
    return i > 14 ? !has_room : i <= reach_of(axis, has_room, step);
  };
  const Direction k1{90, 50};
  const Direction k3{270, 40};
  const Direction k2 = DirectionOf(Cross(UnitVector(k3), UnitVector(k1)));
  int ringed = 0;
  int framed_by_region = 0;
  for (const int method : {1, 2, 3}) {
    // Where the mean symbols lie over the specimens' marks and inside their regions.
    const Screen in_colour = StartOn(Site(6, k1, k3), method).Press(Key::Insert).Shown();
    suite.Press(Key::Enter);

    for (std::size_t axis = 0; axis < 3; ++axis) {
      const Direction mean = std::array{k1, k2, k3}[axis];
      const Point centre = PixelNet{{239.3, 239.5}, 228}.PlaceOf(mean);
      const bool has_room = FarthestFrom(in_colour, centre, kAxisColours[axis]) > kRingReach + 1;
      ++(has_room ? ringed : framed_by_region);
      for (const Pixel step : {Pixel{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
        SCOPED_TRACE(testing::Message()
                     << "method " << method << ", " << mean.declination << "/" << mean.inclination
                     << " towards " << step.x << "," << step.y);
        const std::vector<Run> runs = runs_from(centre, step);
        if (crosses_symbol(in_colour, axis, has_room, centre, step)) {
          // The region's line runs over the edge of the symbol or through its gap on this side,
          // and joins the symbol there, as on the colour plot; the symbol stays whole.
          ASSERT_GE(runs.size(), 2U);
          EXPECT_EQ(runs[0].colour, Colour::White);
          EXPECT_GE(runs[0].length, reach_of(axis, has_room, step)) << "the symbol";
          EXPECT_EQ(runs[1].colour, Colour::Black);
          continue;
        }
        ASSERT_GE(runs.size(), 4U);
        EXPECT_EQ(runs[0].colour, Colour::White);
        EXPECT_GE(runs[0].length, 3) << "the symbol";
        EXPECT_EQ(runs[1].colour, Colour::Black);
        if (has_room) {
          EXPECT_LE(runs[1].length, 2);
        }
        EXPECT_EQ(runs[2].colour, Colour::White);
        EXPECT_LE(runs[2].length, 2) << (has_room ? "the ring" : "the region");
        EXPECT_EQ(runs[3].colour, Colour::Black);
      }
    }
  }
  EXPECT_GT(ringed, 0);
  EXPECT_GT(framed_by_region, 0);
}

TEST_F(PlotTest, InBlackAndWhiteEveryRegionOfTheColourPlotIsALineBetweenDarkPixels) {
  // Small regions, some no larger than a mean's symbol; long narrow ones near the rim, in the
  // tectonic system; and large ones that cross the data and each other.
  const std::vector<ExampleRun> runs = {
      {"SLATE.RAN", {""}}, {"SANDST.RAN", {"B0", ""}, 3}, {"DYKE.RAN", {}}};
  suite.folder.CopyExamples();
  int measured = 0;
  int apart = 0;
  for (const ExampleRun& run : runs) {
    for (const int method : {1, 2, 3}) {
      SCOPED_TRACE(testing::Message() << run.file << ", method " << method);
      const Screen in_colour = ColourPlotOf(run, method);
      const Screen& print = suite.Press(Key::Enter).Shown();
      const std::array<Direction, 3> means = MeansShown();
      // Over a symbol of the black-and-white net a line is white on white.
      std::array<std::set<std::pair<int, int>>, 3> symbols;
      std::set<std::pair<int, int>> on_symbols;
      std::array<bool, 3> is_large{};
      for (std::size_t axis = 0; axis < 3; ++axis) {
        const PrintedSymbol symbol = PrintedSymbolOf(means[axis], axis, in_colour, print);
        is_large[axis] = symbol.unit == kLargeUnit;
        for (const Pixel pixel : symbol.pixels) {
          symbols[axis].insert({pixel.x, pixel.y});
          on_symbols.insert({pixel.x, pixel.y});
        }
      }

      for (std::size_t axis = 0; axis < 3; ++axis) {
        const Point mean = PixelNet{{239.3, 239.5}, 228}.PlaceOf(means[axis]);
        int outline = 0;
        int shown_as_line = 0;
        for (int y = 1; y < 479; ++y) {
          for (int x = 1; x < 479; ++x) {
            // Beyond the mean's symbol on the colour plot.
            if (in_colour.PixelAt({x, y}) != kAxisColours[axis]) continue;
            if (std::hypot(x - mean.x, y - mean.y) <= 6.5) continue;
            if (on_symbols.contains({x, y})) continue;
            ++outline;
            bool is_line = print.PixelAt({x, y}) == Colour::White;
            for (const int dy : {-1, 0, 1}) {
              for (const int dx : {-1, 0, 1}) {
                if (IsRegionColour(in_colour.PixelAt({x + dx, y + dy}))) continue;
                is_line = is_line && print.PixelAt({x + dx, y + dy}) == Colour::Black;
              }
            }
            shown_as_line += is_line;
          }
        }
        EXPECT_GE(shown_as_line, 0.97 * outline) << "K" << axis + 1;
        measured += outline;

        // A region that leaves no room for a ring keeps black between its line and the symbol,
        // all round: white on white they would merge.
        if (is_large[axis]) continue;
        ++apart;
        int beside_symbol = 0;
        for (int y = 1; y < 479; ++y) {
          for (int x = 1; x < 479; ++x) {
            if (in_colour.PixelAt({x, y}) != kAxisColours[axis]) continue;
            if (symbols[axis].contains({x, y}) || print.PixelAt({x, y}) != Colour::White) continue;
            bool touches = false;
            for (const int dy : {-1, 0, 1}) {
              for (const int dx : {-1, 0, 1}) {
                touches = touches || (symbols[axis].contains({x + dx, y + dy}) &&
                                      print.PixelAt({x + dx, y + dy}) == Colour::White);
              }
            }
            beside_symbol += touches;
          }
        }
        EXPECT_EQ(beside_symbol, 0) << "K" << axis + 1 << ": pixels of the line beside the symbol";
      }
    }
  }
  EXPECT_GT(measured, 3000) << "pixels of outline beyond the means";
  // SLATE's three in two methods, and SANDST's K3 in the tectonic system in two.
  EXPECT_EQ(apart, 8) << "regions that leave no room for a ring";
}

TEST_F(PlotTest, InBlackAndWhiteEveryMeanOfTheExamplesShowsItsSymbolInOnePiece) {
  // Slivers of regions through their means, dotted lines across them, regions hardly larger than
  // the symbols, and the means of a levelled and of a tectonic system.
  const std::vector<ExampleRun> runs = {{"DYKE.RAN"},
                                        {"GRANITE.RAN"},
                                        {"GRANITE.ARE"},
                                        {"SANDST.RAN", {"B0", ""}},
                                        {"SANDST.RAN", {"B0", ""}, 2},
                                        {"SANDST.RAN", {"B0", ""}, 3},
                                        {"SLATE.RAN", {""}}};
  suite.folder.CopyExamples();
  for (const ExampleRun& run : runs) {
    for (const int method : {1, 2, 3}) {
      SCOPED_TRACE(testing::Message()
                   << run.file << ", system line " << run.system << ", method " << method);
      const Screen in_colour = ColourPlotOf(run, method);
      const Screen& print = suite.Press(Key::Enter).Shown();
      const std::array<Direction, 3> means = MeansShown();
      for (std::size_t axis = 0; axis < 3; ++axis) {
        const double share = PrintedSymbolOf(means[axis], axis, in_colour, print).share;
        EXPECT_EQ(share, 1) << "K" << axis + 1 << ": " << std::lround(100 * share)
                            << "% in one piece";
      }
    }
  }
}

class WalkThroughTest : public SiteTest {
 protected:
  /// Of specimen `n`, counted from 1; the first lies on a line of the net.
  static Direction K1Of(int n) { return {30.0 * (n - 1), 40}; }

  WalkThroughTest() {
    Records records;
    for (int n = 1; n <= 5; ++n) {
      records.push_back(test::Specimen("S" + std::to_string(n), {1.1, 1, 0.9}, K1Of(n),
                                       {K1Of(n).declination + 180, 50}));
    }
    StartOn(records).Press(Key::Insert, Key::Insert);
  }

  bool Shows(int n, Colour colour) const { return PixelsAt(K1Of(n), colour) == kSquarePixels; }
  Colour NameColour(int n) const { return suite.Shown().CellAt({n + 1, 68}).colours.foreground; }
};

TEST_F(WalkThroughTest, TheCursorLightsOneSpecimenAndLeavesTheNetWhole) {
  for (const Label& label : suite.Shown().Labels()) EXPECT_EQ(label.colour, Colour::Black);
  const int lines = PixelsAt(K1Of(1), Colour::Black);
  suite.Press(Key::Down);
  EXPECT_TRUE(Shows(1, Colour::LightRed));
  suite.Press(Key::Down);
  EXPECT_TRUE(Shows(2, Colour::LightRed));
  EXPECT_EQ(PixelsAt(K1Of(1), Colour::LightRed), 0);
  EXPECT_EQ(PixelsAt(K1Of(1), Colour::Black), lines);
  EXPECT_THAT(suite.Press(Key::End).Row(1), EndsWith("N = 5"));
}

TEST_F(WalkThroughTest, EachRoundColoursItsOwnMarksAndNoneTouchesTheStatistics) {
  suite.Press(Key::Down, Key::Insert, Key::Insert);
  EXPECT_TRUE(Shows(1, Colour::LightGreen) && Shows(2, Colour::LightGreen));
  suite.Press(Key::End).TakeBeeps();
  EXPECT_THAT(suite.Row(16), EndsWith("15"));
  EXPECT_EQ(suite.Shown().PixelAt({575, 232}), Colour::Yellow);
  EXPECT_THAT(suite.Answer("16").Row(28), EndsWith(" 0 to 15 expected"));
  EXPECT_EQ(suite.TakeBeeps(), 1);
  EXPECT_THAT(suite.Answer("14").Row(27), EndsWith("Next Select"));

  suite.Answer("y")
      .Press(Key::Down, Key::Down, Key::Delete, Key::Insert, Key::End)
      .Answer("9", "Y");
  EXPECT_TRUE(Shows(1, Colour::Yellow) && Shows(3, Colour::LightBlue));
  EXPECT_EQ(PixelsAt(K1Of(2), Colour::Yellow), 0);
  EXPECT_EQ(NameColour(1), Colour::Yellow);
  EXPECT_EQ(NameColour(2), Colour::LightGrey);

  // After Del as the last change there is no palette.
  suite.Press(Key::Down, Key::Delete, Key::End);
  EXPECT_THAT(suite.Row(1), EndsWith("N = 5"));
  const std::string marks = suite.folder.Read("scratch.ran");
  std::string flags;
  for (std::size_t n = 1; n <= 5; ++n) flags += marks.at(17 * n + 12);
  EXPECT_EQ(flags, "NNY00");
}

TEST_F(PlotTest, ASelectionWithoutSpecimensCanBeWalkedThrough) {
  StartOn(Site(6, {90, 50}, {270, 40}, kBeddingAndCleavage)).Answer("QQ", "");
  SetOption(2, "Y").Press(Key::Insert, Key::Insert, Key::Down, Key::Insert, Key::PageDown,
                          Key::End);
  EXPECT_EQ(suite.Type(" ").Program(), "korvane3");
}

}  // namespace
}  // namespace korvane::telvo3
