#include "gundra3/frame.h"

#include <algorithm>
#include <array>
#include <utility>
#include <vector>

#include "text/strings.h"

namespace korvane::gundra3 {
namespace {

constexpr double kHeadroom = 1.2;      // the window reaches a fifth beyond the maxima
constexpr double kWindowHeight = 479;  // in pixels, from its bottom to its top
constexpr DashPattern kDashed = 0xFF00;
constexpr int kKeyPanelEdge = 64 * Screen::kCellWidth;
constexpr int kYNameEdge = 64;  // the pixel column that no name of a y axis reaches

/// The minimum and the maximum come first, so that in a crowd it is a mark between that gives way.
std::vector<Tick> EndsFirst(std::vector<Tick> ticks) {
  std::rotate(ticks.begin() + 1, ticks.end() - 1, ticks.end());
  return ticks;
}

}  // namespace

Frame::Frame(const PlotKind& kind, Axes axes, std::string title)
    : kind_(kind),
      axes_(std::move(axes)),
      title_(std::move(title)),
      origin_{axes_.x.Minimum(), axes_.y.Minimum()},
      reach_{axes_.x.Extent() * kHeadroom, axes_.y.Extent() * kHeadroom},
      window_{origin_.x - reach_.x / 10, origin_.y - reach_.y / 8, origin_.x + reach_.x,
              origin_.y + reach_.y} {
  corner_ = {window_.right - reach_.x / 50, window_.top - reach_.y / 8};
  if (kind.layout == Layout::TAgainstP) {
    window_.bottom = -1.2;
    window_.top = 1.2;
    corner_.y = 1;
  }
}

bool Frame::Holds(Point point) const {
  // Half a pixel of slack keeps a point that is drawn on an edge: one at a minimum that was typed
  // as the dialog showed it, rounded, say.
  const double slack_x = Across(0.5 / (Screen::kWidth - 1));
  const double slack_y = Upwards(0.5 / kWindowHeight);
  return point.x >= origin_.x - slack_x && point.x <= corner_.x + slack_x &&
         point.y >= origin_.y - slack_y && point.y <= corner_.y + slack_y;
}

void Frame::Draw(Platform& platform) const {
  platform.console.SetForeground(Colour::White);
  platform.graphics.SetWindow(window_);
  if (kind_.layout == Layout::TAgainstP) {
    DrawPTFrame(platform);
  } else {
    DrawBoxFrame(platform);
  }
  DrawLabel(platform, {window_.left + Across(0.4), window_.top - Upwards(0.01)},
            platform.lettering.CutToFit(title_, kKeyPanelEdge - kYNameEdge), kKeyPanelEdge);
}

void Frame::DrawBoxFrame(Platform& platform) const {
  Graphics& graphics = platform.graphics;
  graphics.Box(origin_, corner_);
  for (const Tick& tick : axes_.x.ticks) {
    graphics.Line({tick.value, origin_.y}, {tick.value, origin_.y + reach_.y / 40});
    graphics.Line({tick.value, corner_.y}, {tick.value, corner_.y - reach_.y / 40});
  }
  if (kind_.layout == Layout::BoxWithDiagonal) {
    const double end = std::min(axes_.x.Maximum(), axes_.y.Maximum());
    graphics.Line(origin_, {end, end}, {}, kDashed);
  }
  DrawXLabels(platform, origin_.y, 2);
  DrawYTicks(platform, Across(-0.002));
  const double indent = Across(Width(axes_.y.name) <= 2 ? 0.025 : 0.01);
  DrawLabel(platform, {window_.left + indent, window_.top - Upwards(0.01)}, axes_.y.name);
}

void Frame::DrawPTFrame(Platform& platform) const {
  Graphics& graphics = platform.graphics;
  const double left = origin_.x;
  const double right = corner_.x;
  // The left edge has a gap for the first label of the x axis.
  graphics.Polyline(std::array<Point, 6>{
      {{left, -0.2}, {left, -1}, {right, -1}, {right, 1}, {left, 1}, {left, -0.05}}});
  graphics.Line({left, 0}, {right, 0});
  for (const Tick& tick : axes_.x.ticks) graphics.Line({tick.value, -0.03}, {tick.value, 0.04});
  DrawXLabels(platform, 0, 4);
  DrawYTicks(platform, Across(0.002));
  DrawLabel(platform, {window_.left + Across(0.025), window_.top}, axes_.y.name);
}

void Frame::DrawXLabels(Platform& platform, double axis_level, int longest_short_name) const {
  const double level = axis_level - Upwards(0.03);
  const double name_room = Across(Width(axes_.x.name) <= longest_short_name ? 1.0 / 17 : 0.1);
  // Inside the frame, the name must keep clear of its right edge.
  const double edge = kind_.layout == Layout::TAgainstP ? platform.graphics.ToPixels(corner_).x - 4
                                                        : Screen::kWidth;
  DrawLabel(platform, {window_.right - name_room, level}, axes_.x.name, edge);
  const Graphics& graphics = platform.graphics;
  const double top = graphics.ToPixels({0, level}).y;
  const double second_top = top + platform.lettering.LineHeight();
  std::vector<Tick> from_the_left = axes_.x.ticks;
  std::ranges::stable_sort(from_the_left, {}, &Tick::value);
  for (const auto& [x, label] : from_the_left) {
    const double left = platform.lettering.LeftCentredOn(graphics.ToPixels({x, 0}).x, label);
    if (!DrawLabelAt(platform, {left, top}, label)) {
      DrawLabelAt(platform, {left, second_top}, label);
    }
  }
}

void Frame::DrawYTicks(Platform& platform, double label_indent) const {
  for (const auto& [y, label] : EndsFirst(axes_.y.ticks)) {
    platform.graphics.Line({origin_.x, y}, {origin_.x + reach_.x / 60, y});
    platform.graphics.Line({corner_.x, y}, {corner_.x - reach_.x / 60, y});
    const Point tick = platform.graphics.ToPixels({window_.left + label_indent, y});
    DrawLabelAt(platform, {tick.x, platform.lettering.TopLevelWith(tick.y)}, label);
  }
}

bool Frame::DrawLabel(Platform& platform, Point corner, std::string_view text, double edge) const {
  return DrawLabelAt(platform, platform.graphics.ToPixels(corner), text, edge);
}

bool Frame::DrawLabelAt(Platform& platform, Point pixel, std::string_view text, double edge) const {
  pixel.x = std::max(std::min(pixel.x, edge - platform.lettering.WidthOf(text)), 0.0);
  platform.graphics.ClearWindow();
  const bool is_drawn = platform.lettering.DrawIfClear(pixel, text);
  platform.graphics.SetWindow(window_);
  return is_drawn;
}

}  // namespace korvane::gundra3
