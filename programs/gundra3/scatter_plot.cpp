/*
 * Draws the specimens as symbols in a frame and lets the user mark them, remove them and change
 * their symbols. Each round of the scan walks the list; if a marking was the last change, it asks
 * for a symbol, draws everything anew and offers another round. Otherwise the list is erased and
 * the plot beneath it repaired. The rounds share the specimen records, whose marks and symbols
 * decide how each point is drawn.
 */
#include "gundra3/scatter_plot.h"

#include <utility>

#include "menus/specimen_list.h"
#include "text/numbers.h"
#include "text/strings.h"

namespace korvane::gundra3 {
namespace {

constexpr int kSymbolReach = 6;  // in pixels, from its centre

// The key help stands right below the page, clear of the numbers of the x axis.
constexpr SpecimenListStyle kListStyle{.page_length = 24,
                                       .help_row = 26,
                                       .cursor_colour = Colour::LightRed,
                                       .pages_from_start = false};

Colour ColourOf(const PlotPointRecord& specimen) {
  if (!specimen.point) return Colour::LightMagenta;
  return specimen.marked ? Colour::LightGreen : Colour::White;
}

SymbolNumber AskSymbol(Platform& platform) {
  constexpr WorldWindow kOneUnitPerRow{0, 0, 10, 30};
  // This empties the screen, so the plot is gone until the caller draws it again.
  platform.graphics.Open();
  for (int symbol = 1; symbol <= kSymbolCount; ++symbol) {
    platform.console.At(symbol + 1, 77).Write(StandardNumber(symbol));
    // The window has one unit for each text row, so the symbol stands level with its number:
    // symbol 1 is written in row 2, which spans 28 to 29, and is drawn at 28.5.
    PlotSymbol(platform.graphics, kOneUnitPerRow, {9.4, 29.5 - symbol}, SymbolNumber{symbol},
               Colour::White);
  }
  platform.console.SetForeground(Colour::LightGrey).At(1, 65);
  return SymbolNumber{RoundToInteger(platform.console.AskNumber("Symbol No.")).value_or(0)};
}

bool AskForNextScan(Console& console) {
  console.SetForeground(Colour::LightGrey).At(1, kSpecimenListColumn);
  // Anything but Y or y ends the scan, a plain enter included.
  return Upper(console.AskLine("Next (Y/N)")) == "Y";
}

}  // namespace

ScatterPlot::ScatterPlot(Platform& platform, Frame frame, std::vector<PlotPointRecord> specimens)
    : platform_(platform), frame_(std::move(frame)), specimens_(std::move(specimens)) {
  for (PlotPointRecord& specimen : specimens_) {
    // Only the point is dropped. The specimen stays, so its name still appears in the list.
    if (specimen.point && !frame_.Holds(*specimen.point)) specimen.point.reset();
  }
}

void ScatterPlot::Draw() {
  platform_.graphics.Open();
  // The frame comes after the points, because the black squares under the symbols would otherwise
  // cut gaps in its lines.
  PlotAllPoints();
  frame_.Draw(platform_);
}

void ScatterPlot::PlotAllPoints() {
  for (const PlotPointRecord& specimen : specimens_) {
    if (!specimen.point) continue;
    // A cleared square under each symbol keeps it readable in a crowd.
    PlotSymbol(platform_.graphics, frame_.Window(), *specimen.point, SymbolNumber::FilledSquare,
               Colour::Black);
    PlotPoint(specimen, ColourOf(specimen));
  }
}

void ScatterPlot::ScanPlottedPoints() {
  for (bool again = true; again;) {
    WalkThroughList();
    // Only the last change counts: mark one point and then remove another, and the scan ends
    // without asking for a symbol.
    if (!marked_last_) return UncoverPlot();
    AssignSymbol();
    Draw();
    again = AskForNextScan(platform_.console);
    Draw();  // without the question
  }
}

void ScatterPlot::WalkThroughList() {
  const auto entry = [this](std::size_t i) {
    return SpecimenListEntry{specimens_[i].name, ColourOf(specimens_[i])};
  };
  const auto mark = [this](std::size_t i) {
    // A specimen without a point cannot be marked, and trying it leaves marked_last_ as it was.
    if (specimens_[i].point) marked_last_ = specimens_[i].marked = true;
  };
  const auto remove = [this](std::size_t i) {
    // The point itself survives a removal, so marking it again and choosing a symbol brings it
    // back.
    if (!specimens_[i].point) return;
    marked_last_ = specimens_[i].marked = false;
    specimens_[i].symbol = SymbolNumber::None;
  };
  const std::optional<std::size_t> last = WalkSpecimenList(
      platform_.console, kListStyle,
      {.count = specimens_.size(),
       .entry = entry,
       .highlight = [this](std::size_t i) { PlotPoint(specimens_[i], Colour::LightRed); },
       .restore = [this](std::size_t i) { PlotPoint(specimens_[i], ColourOf(specimens_[i])); },
       .on_insert = mark,
       .on_delete = remove});
  // Without a last position the first specimen is taken, which an empty list does not have.
  if (!specimens_.empty()) PlotPoint(specimens_[last.value_or(0)], Colour::White);
}

void ScatterPlot::AssignSymbol() {
  const SymbolNumber symbol = AskSymbol(platform_);
  for (PlotPointRecord& specimen : specimens_) {
    // Reading and clearing the mark in one step spends it on this symbol, so the next round starts
    // with no marks.
    if (std::exchange(specimen.marked, false)) specimen.symbol = symbol;
  }
}

/// The list lay over the end of the x axis, so the points there are put back with the frame.
void ScatterPlot::UncoverPlot() {
  // Columns count from 1: a list in column 61 with cells 8 pixels wide would begin at pixel 480.
  constexpr int kListEdge = (kSpecimenListColumn - 1) * Screen::kCellWidth;
  EraseSpecimenList(platform_.console, kListStyle);
  platform_.console.SetForeground(Colour::White);
  platform_.graphics.SetWindow(frame_.Window());
  for (const PlotPointRecord& specimen : specimens_) {
    // A symbol centred left of the list can still reach under it. With the edge at 480, a centre
    // at 474 is drawn again and one at 473 is not.
    if (specimen.point &&
        platform_.graphics.ToPixels(*specimen.point).x + kSymbolReach >= kListEdge) {
      PlotPoint(specimen, ColourOf(specimen));
    }
  }
  frame_.Draw(platform_);
}

void ScatterPlot::PlotPoint(const PlotPointRecord& specimen, Colour colour) {
  // The list walk hands over specimens without a point too, so the test has to be here.
  if (!specimen.point) return;
  PlotSymbol(platform_.graphics, frame_.Window(), *specimen.point, specimen.symbol, colour);
}

}  // namespace korvane::gundra3
