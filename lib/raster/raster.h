#pragma once

#include <filesystem>
#include <vector>

#include "platform/font.h"
#include "platform/screen.h"

namespace korvane {

/// A screen in pixels, row by row from the top.
struct Picture {
  int width = 0;
  int height = 0;
  std::vector<Colour> pixels;

  Colour At(Pixel pixel) const { return pixels[pixel.y * width + pixel.x]; }
};

/// Turns screens into pictures: the bitmap, the characters over it, and the cursor.
class Rasteriser {
 public:
  /// Reads the faces of the text cells. Throws Failure when they are not there.
  explicit Rasteriser(const std::filesystem::path& supplied_directory);

  Picture Render(const Screen& screen) const;

 private:
  const Face& FaceFor(const Screen& screen) const;

  std::vector<Face> faces_;  ///< 8 by 16 and 8 by 14
};

}  // namespace korvane
