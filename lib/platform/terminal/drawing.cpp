/*
 * Reduces the bitmap of a graphics screen to terminal cells of one character and two colours. The
 * constructor copies the pixels, leaving out the lettering, and counts the colours of the whole
 * screen. For each box, CellFor then tries a blank first, next braille dots if there is a line or
 * symbol to show, and quarter blocks last. These choices rest on colour tallies of the box and of
 * its surroundings, in which pixels under lettering or outside the screen do not count.
 */
#include "platform/terminal/drawing.h"

#include <algorithm>
#include <numeric>
#include <string_view>

#include "platform/terminal/grid.h"

namespace korvane {
namespace {

constexpr int kSurroundingsMargin = 8;

std::size_t IndexOf(Colour colour) {
  return static_cast<std::size_t>(colour);
}

// May reach beyond the screen; Count skips those pixels. For a box of 8 by 16 it covers 24 by 32.
PixelBox SurroundingsOf(PixelBox box) {
  return {box.left - kSurroundingsMargin, box.top - kSurroundingsMargin,
          box.right + kSurroundingsMargin, box.bottom + kSurroundingsMargin};
}

/// One of the equal parts of a box, counted from 0.
PixelBox PartOf(PixelBox box, int across, int columns, int down, int rows) {
  // Multiplying before dividing makes the parts adjoin without gaps even when the size is not
  // divisible: a height of 14 in 4 rows starts them at 0, 3, 7 and 10.
  const int width = box.right - box.left + 1;
  const int height = box.bottom - box.top + 1;
  return {box.left + across * width / columns, box.top + down * height / rows,
          box.left + (across + 1) * width / columns - 1, box.top + (down + 1) * height / rows - 1};
}

Colour Commonest(const std::array<int, 16>& tally) {
  // Among equal counts the lowest colour value wins.
  return static_cast<Colour>(std::ranges::max_element(tally) - tally.begin());
}

int SquaredDistance(Colour a, Colour b) {
  int sum = 0;
  for (const int shift : {0, 8, 16}) {
    const int difference =
        static_cast<int>(Rgb(a) >> shift & 0xFF) - static_cast<int>(Rgb(b) >> shift & 0xFF);
    sum += difference * difference;
  }
  return sum;
}

/// How many of the pixels look more like the foreground than like the background.
int CountForeground(const std::array<int, 16>& tally, TextColours colours) {
  int count = 0;
  for (std::size_t i = 0; i < tally.size(); ++i) {
    const auto colour = static_cast<Colour>(i);
    // A colour equally far from both counts as background.
    if (SquaredDistance(colour, colours.foreground) < SquaredDistance(colour, colours.background)) {
      count += tally[i];
    }
  }
  return count;
}

int Total(const std::array<int, 16>& tally) {
  return std::reduce(tally.begin(), tally.end());
}

/// The share of a cell's surroundings from which a colour counts as a filled area. On plain paper
/// it is more than a cluster of symbols takes; among colours, less than a narrow band does.
double SmallestAreaOn(Colour background) {
  return background == Colour::Black || background == Colour::White ? 0.35 : 0.1;
}

}  // namespace

TerminalDrawing::TerminalDrawing(const Screen& screen)
    : height_(screen.Height()), pixels_(height_ * Screen::kWidth) {
  for (int y = 0; y < height_; ++y) {
    for (int x = 0; x < Screen::kWidth; ++x) {
      if (!screen.IsLettering({x, y})) pixels_[y * Screen::kWidth + x] = screen.PixelAt({x, y});
    }
  }
  // Has to follow the loop, since Count reads the copied pixels.
  on_screen_ = Count({0, 0, Screen::kWidth - 1, height_ - 1});
}

Cell TerminalDrawing::CellFor(PixelBox box) const {
  Tally inside = Count(box);
  const Colour commonest = Commonest(inside);
  // Also catches a box entirely under lettering, where both sides are 0.
  if (inside[IndexOf(commonest)] == Total(inside)) return {U' ', {.background = commonest}};

  Tally around = Count(SurroundingsOf(box));
  // The surroundings only choose among the colours that occur in the box, so the cell never gets a
  // background that is not in it.
  for (std::size_t i = 0; i < around.size(); ++i) {
    if (inside[i] == 0) around[i] = 0;
  }
  const Colour background = Commonest(around);
  if (const std::optional<Colour> mark = MarkColour(box, background)) {
    return {Dots(box, {*mark, background}), {*mark, background}};
  }
  // No mark means that everything besides the background is a filled area. The box has at least
  // two colours here, so with the commonest one struck out the second commonest becomes the
  // foreground.
  inside[IndexOf(commonest)] = 0;
  const TextColours colours{Commonest(inside), commonest};
  return {Quarters(box, colours), colours};
}

bool TerminalDrawing::HasInk(PixelBox box) const {
  const Tally tally = Count(box);
  return Total(tally) > tally[IndexOf(Colour::Black)];
}

std::optional<Colour> TerminalDrawing::At(int x, int y) const {
  if (x < 0 || x >= Screen::kWidth || y < 0 || y >= height_) return std::nullopt;
  return pixels_[y * Screen::kWidth + x];
}

bool TerminalDrawing::IsStroke(int x, int y) const {
  const std::optional<Colour> colour = At(x, y);
  // Neighbours outside the screen or under lettering have no colour and count as different. A
  // horizontal line one pixel high differs above and below and is a stroke; inside a line two
  // pixels thick, each pixel has an equal neighbour in both directions and is not.
  return (At(x - 1, y) != colour && At(x + 1, y) != colour) ||
         (At(x, y - 1) != colour && At(x, y + 1) != colour);
}

TerminalDrawing::Tally TerminalDrawing::Count(PixelBox box) const {
  Tally tally{};
  for (int y = box.top; y <= box.bottom; ++y) {
    for (int x = box.left; x <= box.right; ++x) {
      if (const std::optional<Colour> colour = At(x, y)) ++tally[IndexOf(*colour)];
    }
  }
  return tally;
}

TerminalDrawing::Tally TerminalDrawing::CountStrokes(PixelBox box) const {
  Tally tally{};
  for (int y = box.top; y <= box.bottom; ++y) {
    for (int x = box.left; x <= box.right; ++x) {
      const std::optional<Colour> colour = At(x, y);
      if (colour && IsStroke(x, y)) ++tally[IndexOf(*colour)];
    }
  }
  return tally;
}

std::optional<Colour> TerminalDrawing::MarkColour(PixelBox box, Colour background) const {
  const Tally inside = Count(box);
  const Tally strokes = CountStrokes(box);
  const Tally around = Count(SurroundingsOf(box));
  std::optional<Colour> rarest;
  for (std::size_t i = 0; i < inside.size(); ++i) {
    const auto colour = static_cast<Colour>(i);
    // An area must be both large and solid. With 768 pixels around, it takes 269 of them on black
    // or white and 77 on other colours, and fewer than half of its pixels in the box may be
    // strokes. A dense pattern of thin lines therefore remains a mark.
    const bool is_area =
        around[i] >= SmallestAreaOn(background) * Total(around) && 2 * strokes[i] < inside[i];
    if (colour == background || inside[i] == 0 || is_area) continue;
    // On coloured bands the black marks matter. On plain paper it is the rarest colour, which
    // picks the highlighted specimen out from the others and from the axes.
    if (colour == Colour::Black && background != Colour::White) return colour;
    // Rarity is measured over the whole screen, not the box, so the ranking of two colours is the
    // same in every cell.
    if (!rarest || on_screen_[i] < on_screen_[IndexOf(*rarest)]) rarest = colour;
  }
  return rarest;
}

char32_t TerminalDrawing::Dots(PixelBox box, TextColours colours) const {
  const bool on_black = colours.background == Colour::Black;
  char32_t character = kBraille;
  for (int down = 0; down < 4; ++down) {
    for (int across = 0; across < 2; ++across) {
      const PixelBox dot = PartOf(box, across, 2, down, 4);
      // A line of a third colour is better shown in the wrong colour than not at all.
      Tally shown = on_black ? Count(dot) : CountStrokes(dot);
      shown[IndexOf(colours.background)] = 0;
      if (Total(shown) > 0 || Count(dot)[IndexOf(colours.foreground)] > 0) {
        character |= BrailleDot(across, down);
      }
    }
  }
  return character;
}

char32_t TerminalDrawing::Quarters(PixelBox box, TextColours colours) const {
  // The index has one bit per quarter: 1 upper left, 2 upper right, 4 lower left, 8 lower right.
  // Both left quarters give 1 + 4 = 5, the left half block.
  constexpr std::u32string_view kBlocks = U" ▘▝▀▖▌▞▛▗▚▐▜▄▙▟█";
  unsigned filled = 0;
  for (int quarter = 0; quarter < 4; ++quarter) {
    const Tally tally = Count(PartOf(box, quarter % 2, 2, quarter / 2, 2));
    // It takes more than half: of 32 pixels, 16 leave the quarter in the background and 17 fill
    // it. A quarter wholly under lettering has a total of 0 and stays unfilled.
    if (2 * CountForeground(tally, colours) > Total(tally)) filled |= 1U << quarter;
  }
  return kBlocks[filled];
}

}  // namespace korvane
