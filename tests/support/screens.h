#pragma once

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "platform/screen.h"

namespace korvane {

/// For the messages of failed tests.
void PrintTo(Colour colour, std::ostream* out);

}  // namespace korvane

/// Reading a screen as a person would.
namespace korvane::test {

/// Every row without the blanks at its end; empty rows at the bottom are left out.
std::vector<std::string> RowsOf(const Screen& screen);

/// The rows, one to a line.
std::string TextOf(const Screen& screen);

/// The texts of the font facility, in the order drawn.
std::vector<std::string> LabelsOf(const Screen& screen);

/// How many pixels of the drawing inside a box have a colour; lettering does not count.
int CountPixels(const Screen& screen, Colour colour, PixelBox box = {0, 0, 639, 479});

/// Saves the screen as a PNG picture, as the window shows it.
void SavePicture(const Screen& screen, const std::filesystem::path& path);

}  // namespace korvane::test
