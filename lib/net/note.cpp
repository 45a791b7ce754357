#include "net/note.h"

#include <cmath>

namespace korvane {

void LetterNetNote(Lettering& lettering, const PixelNet& net, std::string_view note,
                   Colour colour) {
  // The square round a net reaches beyond its circle by a twentieth of the radius.
  constexpr double kSquareReach = 1.05;
  lettering.SetSpacing(1);
  const double width = lettering.WidthOf(note);
  const double height = lettering.LineHeight();
  const double top_of_circle = net.centre.y - net.radius;
  Point corner{net.centre.x - net.radius,
               std::floor(net.centre.y + kSquareReach * net.radius) - height + 1};
  if (top_of_circle >= height) {
    corner = {net.centre.x - net.radius / 4 - width, top_of_circle - height};
  }
  lettering.Draw(corner, note, colour);
  lettering.SetSpacing(0);
}

}  // namespace korvane
