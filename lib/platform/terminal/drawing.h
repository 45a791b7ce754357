#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "platform/screen.h"

namespace korvane {

/// The drawing of a graphics screen, without its lettering, as a terminal can show it.
///
/// A cell has only two colours. The background is the one that prevails round about. Lines and
/// symbols become braille dots on it, however thin they are; where two filled areas meet instead,
/// the border is drawn in quarter blocks.
class TerminalDrawing {
 public:
  explicit TerminalDrawing(const Screen& screen);

  /// The cell that stands for a box of pixels inside the screen.
  Cell CellFor(PixelBox box) const;

  /// Whether anything but black is drawn in a box.
  bool HasInk(PixelBox box) const;

 private:
  /// A number of pixels for each colour.
  using Tally = std::array<int, 16>;

  /// None under lettering and outside the screen.
  std::optional<Colour> At(int x, int y) const;
  /// Whether the pixel belongs to a line of one pixel's width.
  bool IsStroke(int x, int y) const;
  Tally Count(PixelBox box) const;
  Tally CountStrokes(PixelBox box) const;

  /// The colour for the lines and symbols in a box, if there are any.
  std::optional<Colour> MarkColour(PixelBox box, Colour background) const;
  char32_t Dots(PixelBox box, TextColours colours) const;
  char32_t Quarters(PixelBox box, TextColours colours) const;

  int height_;
  std::vector<std::optional<Colour>> pixels_;
  Tally on_screen_{};
};

}  // namespace korvane
