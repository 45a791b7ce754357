#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "fabric/reference_frames.h"
#include "platform/platform.h"
#include "symbols/direction_symbols.h"
#include "telvo3/options_dialog.h"
#include "telvo3/selection.h"
#include "telvo3/statistics.h"

namespace korvane::telvo3 {

/// How the mean axes K1, K2 and K3 and their regions stand out.
struct MeanStyle {
  std::array<Colour, 3> colours;
  SymbolSize size;
  /// A pixel wide round every stroke of the regions, which then lie over the data and the rings of
  /// the means, and their lines over the symbols too, so that they stand out from marks of their
  /// colour; and round each symbol whose region leaves room a ring of its colour between two of
  /// this one, so that it is known by its shape on any ground.
  std::optional<Colour> border;
};

/// The equal-area net of one selection. It draws only what the options ask for.
class NetPlot {
 public:
  /// The note goes under the name of the system.
  NetPlot(Platform& platform, std::string title, std::optional<std::string> note,
          const PlottingOptions& options, const SymbolTable& symbols);

  /// An empty net with its titles, over whatever its square held. The rest of the screen stays.
  void DrawStereonetFrame(Colour lines, Colour background) const;

  /// Its principal directions and its fabric elements.
  void PlotSpecimen(const Specimen& specimen, Colour colour) const;

  /// Starts a graphics screen with the net and every specimen, white on black.
  void ShowSpecimens(std::span<const Specimen> specimens) const;

  void DrawMeanAxes(Method method, const StatisticsResultTable& results, MeanStyle style) const;

 private:
  void DrawTitles(Colour colour) const;
  void DrawTicks(Colour colour) const;
  void PlotFabricElement(const FabricSet& set, Colour colour) const;
  void PlotLineation(const FabricSet& set, Colour colour) const;
  void DrawGreatCircle(Plane plane, Colour colour) const;
  /// With a border a mean is drawn in two parts: the ring round it, which goes under the borders
  /// of the regions, and the symbol in its own border, which goes over them.
  enum class MeanPart { Ring, Symbol };
  void DrawMeanSymbol(Method method, const AxisRegion& region, std::size_t axis, MeanStyle style,
                      MeanPart part) const;
  /// In pixels, from the mean to the farthest point of its region's outline.
  static double FarthestReach(Method method, const AxisRegion& region);
  /// From a pixel of the net to the nearest point of the region's outline, in pixels. The window
  /// must be that of the net.
  double NearestReach(Method method, const AxisRegion& region, Point centre) const;
  /// The points that the method's drawing joins or dots.
  static std::vector<Vector3> OutlineOf(Method method, const AxisRegion& region);
  /// Moved by `shift` in coordinates of the net.
  void DrawRegion(Method method, const AxisRegion& region, Colour colour, Point shift) const;
  void DrawSolidOutline(const AxisRegion& region, Colour colour, Point shift) const;
  void DrawDottedOutline(const AxisRegion& region, Colour colour, Point shift) const;

  Graphics& graphics_;
  Lettering& lettering_;
  std::string title_;
  std::optional<std::string> note_;
  const PlottingOptions& options_;
  const SymbolTable& symbols_;
};

}  // namespace korvane::telvo3
