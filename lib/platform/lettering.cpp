/*
 * Measures and draws proportional text in one of the registered faces. A face is reached in two
 * steps: `selected_` counts from 1 into `loaded_`, which holds indices into `registered_`, so
 * fonts have to be registered before faces are loaded. When that chain is broken, Selected gives
 * null, measurements are 0 and nothing is drawn. Draw also leaves a Label on the screen for each
 * text, and DrawIfClear tests new texts against these.
 */
#include "platform/lettering.h"

#include <algorithm>
#include <cmath>

#include "platform/failure.h"
#include "text/numbers.h"
#include "text/strings.h"

namespace korvane {
namespace {

// Turns an offset within an upright line into a screen position, where y grows downwards. Writing
// upwards from (100,100), 10 along and 2 down gives (102,90).
Pixel Turned(Pixel corner, int along, int down, WritingDirection direction) {
  switch (direction) {
    case WritingDirection::Upwards: return {corner.x + down, corner.y - along};
    case WritingDirection::RightToLeft: return {corner.x - along, corner.y - down};
    case WritingDirection::Downwards: return {corner.x - down, corner.y + along};
    case WritingDirection::LeftToRight: break;
  }
  return {corner.x + along, corner.y + down};
}

}  // namespace

bool Lettering::RegisterFonts(const Files& files) {
  // The indices point into the faces about to be replaced.
  loaded_.clear();
  try {
    registered_ = DecodeFontFile(files.ReadSupplied("TMSRE.FON"));
  } catch (const Failure&) {
    registered_.clear();
  }
  return !registered_.empty();
}

void Lettering::LoadFaces(std::string_view list) {
  loaded_.clear();
  for (const std::string& item : Split(list, '/')) {
    // An empty item would make substr throw, and with no faces the clamp below would have its
    // limits crossed.
    if (item.empty() || registered_.empty()) continue;
    const double number =
        std::clamp(LeadingNumber(item.substr(1)), 1.0, static_cast<double>(registered_.size()));
    loaded_.push_back(static_cast<std::size_t>(number) - 1);
  }
}

int Lettering::WidthOf(std::string_view text) const {
  if (Selected() == nullptr) return 0;
  // Counts characters rather than bytes, and includes the spacing after the last one, just as Draw
  // advances its pen.
  return Selected()->WidthOf(text) + spacing_ * static_cast<int>(DecodeUtf8(text).size());
}

int Lettering::LineHeight() const {
  return Selected() != nullptr ? Selected()->line_height : 0;
}

double Lettering::FigureMiddle() const {
  if (Selected() == nullptr) return 0;
  const Glyph& zero = Selected()->GlyphOf(U'0');
  return zero.top + (zero.height - 1) / 2.0;
}

double Lettering::TopLevelWith(double mark) const {
  // A line takes the pixel row nearest to its coordinate.
  return std::floor(mark + 0.5) - FigureMiddle();
}

double Lettering::LeftCentredOn(double mark, std::string_view text) const {
  const std::string shown = TrimLeft(text);
  const double padding = WidthOf(text.substr(0, text.size() - shown.size()));
  // With 8 pixels of leading blanks, 20 of visible text and a mark at 100, the text starts at 82
  // and its visible part runs from 90 to 110.
  return mark - padding - WidthOf(TrimRight(shown)) / 2.0;
}

std::string Lettering::CutToFit(std::string_view text, int room) const {
  std::string shown(text);
  for (int kept = Width(text) - 1; kept >= 0 && WidthOf(shown) > room; --kept) {
    // Cuts the original text each time, so the dots do not pile up. If even the dots are too wide,
    // they are still returned.
    shown = FirstCharacters(text, kept) + "...";
  }
  return shown;
}

void Lettering::Draw(Point corner, std::string_view text, Colour colour) {
  const std::optional<Pixel> origin = OriginOf(corner);
  if (!origin) return;
  int pen = 0;
  for (const char32_t character : DecodeUtf8(text)) {
    // Selected cannot be null here, as OriginOf gives no origin without a face.
    const Glyph& glyph = Selected()->GlyphOf(character);
    glyph.ForEachPixel([&](int x, int y) {
      screen_.SetLetteringPixel(Turned(*origin, pen + x, y, direction_), colour);
    });
    pen += glyph.advance + spacing_;
  }
  screen_.AddLabel({BoxOf(*origin, text), colour, std::string(text)});
}

bool Lettering::DrawIfClear(Point corner, std::string_view text) {
  const std::optional<Pixel> origin = OriginOf(corner);
  if (!origin) return false;
  const PixelBox box = BoxOf(*origin, text);
  // Two texts that no blank parts read as one.
  const PixelBox room =
      BoxOf(Turned(*origin, -WidthOf(" "), 0, direction_), " " + std::string(text) + " ");
  const auto is_in_the_way = [&](const Label& label) {
    // The same text in the same box is its own earlier drawing and must not block a repeat.
    const bool is_drawn_again = label.box == box && label.text == text;
    return label.box.Overlaps(room) && !is_drawn_again;
  };
  if (std::ranges::any_of(screen_.Labels(), is_in_the_way)) return false;
  Draw(corner, text);
  return true;
}

std::optional<Pixel> Lettering::OriginOf(Point corner) const {
  constexpr double kFarOffScreen = 1e6;
  const auto [x, y] = graphics_.ToPixels(corner);
  // The negated comparison also rejects NaN, and the limit keeps the rounded values within int.
  if (Selected() == nullptr || !(std::abs(x) + std::abs(y) < kFarOffScreen)) return std::nullopt;
  return Pixel{static_cast<int>(std::lround(x)), static_cast<int>(std::lround(y))};
}

PixelBox Lettering::BoxOf(Pixel origin, std::string_view text) const {
  // The box includes its end pixels, hence the -1. Turned may put the end left of or above the
  // origin, so the corners are sorted.
  const Pixel end = Turned(origin, WidthOf(text) - 1, LineHeight() - 1, direction_);
  return {std::min(origin.x, end.x), std::min(origin.y, end.y), std::max(origin.x, end.x),
          std::max(origin.y, end.y)};
}

const Face* Lettering::Selected() const {
  if (selected_ < 1 || selected_ > std::ssize(loaded_)) return nullptr;
  return &registered_[loaded_[selected_ - 1]];
}

}  // namespace korvane
