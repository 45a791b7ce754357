#pragma once

#include <optional>
#include <string>
#include <vector>

#include "gundra3/frame.h"
#include "platform/platform.h"
#include "symbols/direction_symbols.h"

namespace korvane::gundra3 {

struct PlotPointRecord {
  std::string name;
  std::optional<Point> point;  ///< none when the specimen cannot be plotted or lies off the frame
  SymbolNumber symbol = SymbolNumber::FilledSquare;
  bool marked = false;  ///< it waits for a new symbol
};

/// The plot on the graphics screen, and the user's work on its points.
class ScatterPlot {
 public:
  /// A specimen whose point lies outside the frame is taken as one that cannot be plotted.
  ScatterPlot(Platform& platform, Frame frame, std::vector<PlotPointRecord> specimens);

  /// Points and frame on an empty screen.
  void Draw();

  /// Lets the user walk through the specimens, mark and remove points and give the marked ones
  /// another symbol, as often as wanted. Leaves the plot on the screen without the list.
  void ScanPlottedPoints();

 private:
  void WalkThroughList();
  void AssignSymbol();
  void UncoverPlot();
  void PlotAllPoints();
  void PlotPoint(const PlotPointRecord& specimen, Colour colour);

  Platform& platform_;
  Frame frame_;
  std::vector<PlotPointRecord> specimens_;
  bool marked_last_ = false;  ///< the last change was a marking, not a removal
};

}  // namespace korvane::gundra3
