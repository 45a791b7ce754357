/*
 * Draws the contour diagram of one fabric element, with the net on the left and a text panel on
 * the right. It works in two passes: ScanNet computes the densities while white dots show how far
 * it has come, then the screen is cleared and the same pixels are painted in the colours of their
 * bands. The second pass needs the lowest and highest density of the whole field, so it cannot
 * start during the scan. The directions themselves are drawn last, if the user wants them.
 */
#include "krimbel3/diagram.h"

#include <array>

#include "krimbel3/density.h"
#include "text/numbers.h"
#include "text/strings.h"

namespace korvane::krimbel3 {
namespace {

constexpr int kPanelColumn = 60;
// The + 1 counts column 60 itself, so the panel ends exactly at the last column.
constexpr int kPanelWidth = Screen::kColumns + 1 - kPanelColumn;
constexpr double kScreenBottom = 479;

// Ordered from the lowest band to the highest. The lowest is white like the paper, so sparse parts
// of the net blend into it.
constexpr std::array<Colour, kBandCount> kBandColours = {
    Colour::White,    Colour::Yellow,  Colour::LightGreen, Colour::Green, Colour::LightCyan,
    Colour::LightRed, Colour::Magenta, Colour::Brown,      Colour::Red,   Colour::DarkGrey};

/// Replaces a row of the panel. A text is cut rather than let run on into the net.
void ShowInPanel(Console& console, int row, std::string_view text) {
  console.Blank(row, kPanelColumn, kPanelWidth).Write(FirstCharacters(text, kPanelWidth));
}

void ShowHeading(Console& console, const ElementDirections& element) {
  if (element.note) ShowInPanel(console, 1, *element.note);
  ShowInPanel(console, 2, element.file_name);
  ShowInPanel(console, 3, element.label);
  ShowInPanel(console, 4, "N =" + StandardNumber(static_cast<double>(element.directions.size())));
}

float AskSmoothing(Console& console, std::size_t direction_count) {
  ShowInPanel(console, 5, "Smoothing Factor");
  // The prompt names the range, so the hint and the answers taken keep to it.
  constexpr float kLeast = 1;
  constexpr float kMost = 70;
  // One axis adds up to exp(70), about 2.5E30, at the largest factor, and single precision ends
  // near 3.4E38. So the number of directions counts too, not just the range in the prompt.
  const auto usable = [&](float smoothing) {
    return smoothing >= kLeast && smoothing <= kMost &&
           IsUsableSmoothing(smoothing, direction_count);
  };
  const float smoothing =
      console.At(6, kPanelColumn).AskNumber("(1 to 70)", usable, "1 to 70 expected");
  ShowInPanel(console, 6, "");
  return smoothing;
}

void DrawPixel(Graphics& graphics, Pixel pixel, Colour colour) {
  graphics.Dot({static_cast<double>(pixel.x), static_cast<double>(pixel.y)}, colour);
}

DensityField ScanWithProgress(Platform& platform, const ElementDirections& element,
                              float smoothing) {
  ShowInPanel(platform.console, 5, "Smoothing f. =" + StandardNumber(smoothing));
  ShowInPanel(platform.console, 7, "Scanning");
  // ScanNet calls this after each row, from the bottom up, so the net fills with white while the
  // work goes on.
  return ScanNet(element.directions, smoothing, [&](std::span<const PixelDensity> row) {
    for (const PixelDensity& done : row) DrawPixel(platform.graphics, done.pixel, Colour::White);
    platform.console.ShowProgress();
  });
}

void ShowStatistics(Console& console, const DensityField& field) {
  ShowInPanel(console, 6, "Wpm =" + StandardNumber(field.mean));
  ShowInPanel(console, 7, "Wmax=" + StandardNumber(field.highest));
  ShowInPanel(console, 8, "Wmin=" + StandardNumber(field.lowest));
  // The caller clears the screen next, so without the pause the figures would vanish at once.
  console.Pause(std::chrono::seconds(3));
}

void DrawBands(Platform& platform, const DensityField& field) {
  Graphics& graphics = platform.graphics;
  ShowInPanel(platform.console, 7, "Contouring");
  // The paper reaches the bottom of the screen: a margin under it would be thinner than a row of a
  // terminal, which can show it only as a bar.
  graphics.FillBox({0, 0}, {440, kScreenBottom}, Colour::White);
  for (const auto& [pixel, density] : field.pixels) {
    // Bands count from 1, the array from 0. With densities from 2 to 12, 7.5 has the share 0.55,
    // so band 6 and LightRed; 12 itself would give 11 and is clamped to 10, DarkGrey.
    DrawPixel(graphics, pixel, kBandColours[field.BandOf(density) - 1]);
    // A row has at most one pixel with this x, so progress moves on no more than once a row.
    if (pixel.x == kContourNet.centre.x) platform.console.ShowProgress();
  }
  // The outline and the cross come after the pixels, which would otherwise paint over them.
  graphics.Circle(kContourNet.centre, kContourNet.radius, Colour::Black);
  graphics.Line({16, 220}, {426, 220}, Colour::Black);
  graphics.Line({220, 16}, {220, 426}, Colour::Black);
  ShowInPanel(platform.console, 7, "");
}

bool AskWhetherToPlotDirections(Console& console) {
  ShowInPanel(console, 8, "plot directions");
  const std::string answer = console.At(9, kPanelColumn).AskLine("(Y/N)");
  ShowInPanel(console, 8, "");
  ShowInPanel(console, 9, "");
  return Upper(answer) == "Y";
}

}  // namespace

void ContourFabricElement(Platform& platform, const ElementDirections& element) {
  Console& console = platform.console;
  platform.graphics.Open();
  ShowHeading(console, element);
  const float smoothing = AskSmoothing(console, element.directions.size());
  const DensityField field = ScanWithProgress(platform, element, smoothing);
  platform.WriteAside([&] { platform.files.WriteScratch("scratch.aaa", DensityListing(field)); });
  ShowStatistics(console, field);

  // Clearing takes the panel with it, so the heading and the smoothing factor are written again
  // for the finished diagram.
  console.Clear();
  ShowHeading(console, element);
  ShowInPanel(console, 5, "Smoothing" + StandardNumber(smoothing));
  DrawBands(platform, field);
  // Any answer but Y leaves the diagram without the directions.
  if (!AskWhetherToPlotDirections(console)) return;
  for (const Direction direction : element.directions) {
    platform.graphics.Circle(kContourNet.PlaceOf(direction), 3, Colour::Black);
  }
}

}  // namespace korvane::krimbel3
