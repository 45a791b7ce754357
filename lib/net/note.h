#pragma once

#include <string_view>

#include "net/equal_area.h"
#include "platform/lettering.h"

namespace korvane {

/// Letters a note that goes with the name of a net, such as the count of specimens not turned, in
/// the selected face with a pixel between its letters, so that none run into the next ("rn" would
/// read as "m"). The net is given in pixels, and so is the coordinate system that Graphics must
/// have.
///
/// The note stands clear of the circle in the window and also in a terminal, which gives each of
/// its characters a column of its own and so makes it wider: where the screen leaves a line's room
/// above the circle, it stands there, ending left of the top of the circle; otherwise in the lower
/// left corner of the square round the net, from the left edge of the circle, where the names of
/// the net begin.
void LetterNetNote(Lettering& lettering, const PixelNet& net, std::string_view note,
                   Colour colour = Colour::White);

}  // namespace korvane
