#include "platform/lettering.h"

#include <algorithm>
#include <cmath>

#include "platform/failure.h"
#include "text/numbers.h"
#include "text/strings.h"

namespace korvane {
namespace {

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
    if (item.empty() || registered_.empty()) continue;
    const double number =
        std::clamp(LeadingNumber(item.substr(1)), 1.0, static_cast<double>(registered_.size()));
    loaded_.push_back(static_cast<std::size_t>(number) - 1);
  }
}

int Lettering::WidthOf(std::string_view text) const {
  return Selected() != nullptr ? Selected()->WidthOf(text) : 0;
}

void Lettering::Draw(Point corner, std::string_view text, Colour colour) {
  constexpr double kFarOffScreen = 1e6;
  const Face* const face = Selected();
  const Point exact = graphics_.ToPixels(corner);
  if (face == nullptr || !(std::abs(exact.x) + std::abs(exact.y) < kFarOffScreen)) return;

  const Pixel origin{static_cast<int>(std::lround(exact.x)),
                     static_cast<int>(std::lround(exact.y))};
  int pen = 0;
  for (const char32_t character : DecodeUtf8(text)) {
    const Glyph& glyph = face->GlyphOf(character);
    glyph.ForEachPixel([&](int x, int y) {
      screen_.SetLetteringPixel(Turned(origin, pen + x, y, direction_), colour);
    });
    pen += glyph.advance;
  }
  const Pixel end = Turned(origin, pen - 1, face->line_height - 1, direction_);
  screen_.AddLabel({{std::min(origin.x, end.x), std::min(origin.y, end.y),
                     std::max(origin.x, end.x), std::max(origin.y, end.y)},
                    colour,
                    std::string(text)});
}

const Face* Lettering::Selected() const {
  if (selected_ < 1 || selected_ > std::ssize(loaded_)) return nullptr;
  return &registered_[loaded_[selected_ - 1]];
}

}  // namespace korvane
