#pragma once

#include <filesystem>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "platform/screen.h"
#include "platform/terminal/grid.h"

namespace korvane {

/// For the messages of failed tests.
void PrintTo(Colour colour, std::ostream* out);

}  // namespace korvane

/// Reading a screen as a person would.
namespace korvane::test {

/// Every row without the blanks at its end; empty rows at the bottom are left out.
std::vector<std::string> RowsOf(const Screen& screen);

/// Every row of what a terminal shows, without the blanks at its end.
std::vector<std::string> RowsOf(const TerminalGrid& grid);

/// The rows, one to a line.
std::string TextOf(const Screen& screen);

/// The texts of the font facility, in the order drawn.
std::vector<std::string> LabelsOf(const Screen& screen);

/// For each text of the font facility, in the order drawn: the row of pixels midway between the
/// top and the bottom of its strokes.
std::vector<double> LetteringMiddlesOf(const Screen& screen);

/// The same across: the column of pixels midway between the left and the right end of its strokes.
std::vector<double> LetteringCentresOf(const Screen& screen);

/// The middle of the strokes, as above, of the first text of the font facility that reads `text`,
/// but for blanks at its ends, and spans the pixel column `x`; NaN where none does.
double LetteringMiddleOf(const Screen& screen, std::string_view text, int x);

/// What the first `columns` columns of each row of a terminal show, without blanks at the ends.
std::vector<std::string> LeftEdgesOf(const TerminalGrid& grid, int columns);

/// The rows of pixels, from the top, in which a column of the drawing has a colour.
std::vector<int> RowsWithColour(const Screen& screen, Colour colour, int x);

/// How many pixels of the drawing inside a box have a colour; lettering does not count.
int CountPixels(const Screen& screen, Colour colour, PixelBox box = {0, 0, 639, 479});

/// Saves the screen as a PNG picture, as the window shows it.
void SavePicture(const Screen& screen, const std::filesystem::path& path);

}  // namespace korvane::test
