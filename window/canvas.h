#pragma once

#include <cstdint>
#include <vector>

#include "platform/screen.h"
#include "raster/raster.h"

namespace korvane::window {

struct Size {
  int width = 0;
  int height = 0;

  bool operator==(const Size&) const = default;
};

/// The 4:3 frame that every mode is shown in, at one pixel for each.
inline constexpr Size kFrame{640, 480};

/// The largest whole multiple of the frame that fits a desktop with its title bar; at least one.
Size OpeningSize(Size desktop);

/// The contents of the window as 0xRRGGBB, row by row from the top. It starts black.
class Canvas {
 public:
  explicit Canvas(Size size) : size_(size), pixels_(size.width * size.height) {}

  /// Paints a picture in the largest centred frame that fits. A graphics screen fills the frame;
  /// the text screen keeps its square pixels and stands in the middle.
  ///
  /// Enlarging repeats pixels and so keeps to the palette. Shrinking averages them, so that a
  /// thin line grows faint but is never lost.
  void Paint(const Picture& picture, ScreenMode mode);

  /// Draws a bright border along the edges.
  void Flash();

  const std::vector<std::uint32_t>& Pixels() const { return pixels_; }

 private:
  Size size_;
  std::vector<std::uint32_t> pixels_;
};

}  // namespace korvane::window
