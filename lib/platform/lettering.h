#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/files.h"
#include "platform/font.h"
#include "platform/graphics.h"

namespace korvane {

enum class WritingDirection { LeftToRight, Upwards, RightToLeft, Downwards };

/// The font facility: proportional text anywhere on a graphics screen.
/// Until fonts are registered and faces loaded it draws nothing.
class Lettering {
 public:
  Lettering(Screen& screen, const Graphics& graphics) : screen_(screen), graphics_(graphics) {}

  /// Reads the faces of "TMSRE.FON", smallest first; false when there are none.
  bool RegisterFonts(const Files& files);

  /// Loads registered faces by their numbers, from a list such as "n3/n4/n5/n6/n2/n1".
  void LoadFaces(std::string_view list);

  /// Selects a face by its place in the loaded list, counted from 1.
  void SelectFace(int place) { selected_ = place; }

  void SetDirection(WritingDirection direction) { direction_ = direction; }

  /// Pixels added after every character, which keep letters whose feet meet, such as "rn", apart.
  void SetSpacing(int pixels) { spacing_ = pixels; }

  /// In the selected face, in pixels.
  int WidthOf(std::string_view text) const;
  int LineHeight() const;
  /// How far the middle of the figures lies below the top of the line: where a number stands level
  /// with a mark.
  double FigureMiddle() const;
  /// The top of a line whose figures stand level with a mark drawn at the pixel row `mark`, so that
  /// a number labelling a tick stands beside it. In pixels, as is `mark`.
  double TopLevelWith(double mark) const;
  /// The left end of a text whose characters, but for blanks at its ends, are centred on the pixel
  /// column `mark`, so that a number labelling a tick stands below it.
  double LeftCentredOn(double mark, std::string_view text) const;

  /// A text that is wider than `room` pixels ends early, in "...".
  std::string CutToFit(std::string_view text, int room) const;

  /// Draws a text with its upper left corner at a point in the coordinates of Graphics.
  void Draw(Point corner, std::string_view text, Colour colour = Colour::White);

  /// The same, unless it would lie over another text or come closer to one than a blank; then it
  /// gives false.
  bool DrawIfClear(Point corner, std::string_view text);

 private:
  const Face* Selected() const;
  /// None where nothing would be drawn.
  std::optional<Pixel> OriginOf(Point corner) const;
  PixelBox BoxOf(Pixel origin, std::string_view text) const;

  Screen& screen_;
  const Graphics& graphics_;
  std::vector<Face> registered_;
  std::vector<std::size_t> loaded_;
  int selected_ = 1;
  WritingDirection direction_ = WritingDirection::LeftToRight;
  int spacing_ = 0;
};

}  // namespace korvane
