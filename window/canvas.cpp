/*
 * Scales pictures into the window's pixel buffer with integer arithmetic. Paint fits the frame,
 * cuts both axes into spans of picture pixels and gives each canvas pixel the mean of the block
 * where its two spans meet. It writes only inside the picture's area, so a border drawn by Flash
 * stays wherever a later picture does not reach.
 */
#include "window/canvas.h"

#include <algorithm>

namespace korvane::window {
namespace {

/// The rows or columns of the picture that one of the canvas stands for; never none.
struct Span {
  int first;
  int count;

  bool operator==(const Span&) const = default;
};

// When shrinking, each span ends where the next begins, so nothing is skipped: 640 onto 266 starts
// {0, 2}, {2, 2}, {4, 3}. Enlarging can give empty ranges, which become one repeated pixel: 350
// onto 480 starts {0, 1}, {0, 1}, {1, 1}.
std::vector<Span> Spans(int picture_length, int canvas_length) {
  std::vector<Span> spans;
  for (int i = 0; i < canvas_length; ++i) {
    const int first = i * picture_length / canvas_length;
    spans.push_back({first, std::max((i + 1) * picture_length / canvas_length - first, 1)});
  }
  return spans;
}

std::uint32_t MeanColour(const Picture& picture, Span columns, Span rows) {
  const int count = columns.count * rows.count;
  if (count == 1) return Rgb(picture.At({columns.first, rows.first}));
  std::uint32_t mean = 0;
  for (const int shift : {0, 8, 16}) {
    std::uint32_t sum = 0;
    for (int y = rows.first; y < rows.first + rows.count; ++y) {
      for (int x = columns.first; x < columns.first + columns.count; ++x) {
        sum += Rgb(picture.At({x, y})) >> shift & 0xFF;
      }
    }
    // Each channel is averaged by itself and rounded down, so no carry spills into the next.
    mean |= sum / count << shift;
  }
  return mean;
}

}  // namespace

Size OpeningSize(Size desktop) {
  constexpr int kTitleBar = 48;
  const int scale = std::max(
      std::min(desktop.width / kFrame.width, (desktop.height - kTitleBar) / kFrame.height), 1);
  return {scale * kFrame.width, scale * kFrame.height};
}

void Canvas::Paint(const Picture& picture, ScreenMode mode) {
  // A window of 1400 by 960 gives width 1280; a text picture 400 high then takes 800 rows, with
  // its corner at 60, 80.
  const int width = std::min(size_.width, size_.height * kFrame.width / kFrame.height);
  const int height =
      width * (mode == ScreenMode::Text ? picture.height : kFrame.height) / kFrame.width;
  const std::vector<Span> columns = Spans(picture.width, width);
  const std::vector<Span> rows = Spans(picture.height, height);
  const Pixel corner{(size_.width - width) / 2, (size_.height - height) / 2};
  for (int y = 0; y < height; ++y) {
    const auto row = pixels_.begin() + (corner.y + y) * size_.width + corner.x;
    // Equal spans give equal rows, so the finished row above is copied.
    if (y > 0 && rows[y] == rows[y - 1]) {
      std::copy_n(row - size_.width, width, row);
    } else {
      std::ranges::transform(columns, row,
                             [&](Span column) { return MeanColour(picture, column, rows[y]); });
    }
  }
}

void Canvas::Flash() {
  // 6 pixels at 640 by 480, and none when a side is under 80.
  const int border = std::min(size_.width, size_.height) / 80;
  for (int y = 0; y < size_.height; ++y) {
    const auto row = pixels_.begin() + y * size_.width;
    const bool across = y < border || y >= size_.height - border;
    std::fill_n(row, across ? size_.width : border, Rgb(Colour::Yellow));
    std::fill_n(row + size_.width - border, border, Rgb(Colour::Yellow));
  }
}

}  // namespace korvane::window
