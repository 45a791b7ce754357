#pragma once

#include <string>

#include "gundra3/axis_description.h"
#include "gundra3/plot_kinds.h"
#include "platform/platform.h"

namespace korvane::gundra3 {

/// The window of a plot, and all that surrounds its points: edges, ticks, labels and title.
class Frame {
 public:
  Frame(const PlotKind& kind, Axes axes, std::string title);

  const WorldWindow& Window() const { return window_; }

  /// Whether a point lies on the edges or inside them, to half a pixel.
  bool Holds(Point point) const;

  /// In white, which it leaves as the text colour.
  void Draw(Platform& platform) const;

 private:
  void DrawBoxFrame(Platform& platform) const;
  void DrawPTFrame(Platform& platform) const;
  void DrawXLabels(Platform& platform, double axis_level, int longest_short_name) const;
  /// Each label stands level with its tick, from `label_indent` right of the window's left edge.
  void DrawYTicks(Platform& platform, double label_indent) const;
  /// Moves the text sideways where it would leave the screen or pass the pixel column `edge`. Gives
  /// false, and draws nothing, where another text is in the way.
  bool DrawLabel(Platform& platform, Point corner, std::string_view text,
                 double edge = Screen::kWidth) const;
  /// The same with the corner in pixels.
  bool DrawLabelAt(Platform& platform, Point pixel, std::string_view text,
                   double edge = Screen::kWidth) const;

  /// Lengths as shares of the window.
  double Across(double share) const { return share * (window_.right - window_.left); }
  double Upwards(double share) const { return share * (window_.top - window_.bottom); }

  PlotKind kind_;
  Axes axes_;
  std::string title_;
  Point origin_;  ///< the minima of both axes
  Point reach_;   ///< from there to the right and the top of a boxed plot's window
  Point corner_;  ///< of the frame, opposite the origin
  WorldWindow window_;
};

}  // namespace korvane::gundra3
