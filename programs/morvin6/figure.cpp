/*
 * Draws a figure in world coordinates, temperature across and scaled susceptibility upwards.
 * PlotCurves comes first: it has Frame open the graphics screen, set the window and draw the axes,
 * and then adds the branches and the description. The later additions bring only curves and
 * console text, so they rely on that open screen and on the same Figure, whose scale and
 * temperature axis place their points. ClosePlot ends the display.
 */
#include "morvin6/figure.h"

#include <algorithm>
#include <cmath>

#include "text/numbers.h"
#include "text/strings.h"

namespace korvane::morvin6 {
namespace {

// When the figure is drawn in white, the dashes alone tell cooling from heating.
constexpr DashPattern kCoolingDashes = 0x3333;

std::string_view CaptionOf(Column quantity) {
  switch (quantity) {
    case Column::Normed: return "Knor";
    case Column::Bulk: return "Kbulk";
    case Column::FerroTotal: return "Kfert";
    case Column::FerroBulk: return "Kferb";
    default: return "Ktot";
  }
}

/// The axes and captions of a figure, in its world window.
class Frame {
 public:
  // The origin is the first tick, so there must be at least one. The window adds a tenth of the
  // temperature axis on the left and an eighth of the other axis below, as room for labels: an
  // axis from 0 to 700 gives a window from -70 to 700. The figure is kept by reference and must
  // outlive the frame.
  Frame(Platform& platform, const Figure& figure)
      : graphics_(platform.graphics),
        lettering_(platform.lettering),
        figure_(figure),
        origin_{static_cast<double>(figure.temperatures.ticks.front()),
                figure.susceptibilities.bottom},
        length_{figure.temperatures.end - origin_.x, figure.susceptibilities.top - origin_.y},
        window_{origin_.x - length_.x / 10, origin_.y - length_.y / 8, origin_.x + length_.x,
                origin_.y + length_.y} {}

  void Draw() {
    graphics_.Open();
    graphics_.SetWindow(window_);
    DrawTemperatureAxis();
    DrawSusceptibilityAxis();
  }

  void DrawDescription() {
    const double middle = window_.left + Across(0.5);
    // Starts in the middle and moves left as far as a long text requires, but not past the
    // susceptibility axis. A text longer than the axis therefore runs over the right edge.
    const double left = std::max(KeptOnScreen(middle, figure_.description), origin_.x);
    lettering_.Draw({left, window_.top - Up(0.04)}, figure_.description);
  }

 private:
  double Across(double share) const { return (window_.right - window_.left) * share; }
  double Up(double share) const { return (window_.top - window_.bottom) * share; }
  // Converts a width on the screen to world units: a text as wide as Screen::kWidth - 1 spans the
  // whole window.
  double WidthOf(std::string_view text) const {
    return Across(lettering_.WidthOf(text) / (Screen::kWidth - 1.0));
  }
  double KeptOnScreen(double left, std::string_view text) const {
    return std::min(left, window_.right - WidthOf(text));
  }

  void DrawTemperatureAxis() {
    const auto draw_tick = [&](double at, double height) {
      graphics_.Line({at, origin_.y}, {at, origin_.y + height});
    };
    const std::vector<int>& ticks = figure_.temperatures.ticks;
    graphics_.Line(origin_, {window_.right, origin_.y});
    // Every ten degrees, half as high as the labelled ticks. Where both fall on the same
    // temperature, the longer one covers the shorter.
    for (int minor = ticks.front() + 10; minor <= ticks.back(); minor += 10) {
      draw_tick(minor, length_.y / 100);
    }

    const double text_top = window_.bottom + Up(0.05);
    // Ends up just behind the last label and one blank, so that the caption of the axis can avoid
    // it.
    double free_from = window_.left;
    for (const int tick : ticks) {
      draw_tick(tick, length_.y / 50);
      const std::string text = tick == 0 ? "  0" : std::to_string(tick);
      lettering_.Draw({tick - Across(0.03), text_top}, text);
      free_from = tick - Across(0.03) + WidthOf(text + " ");
    }
    constexpr std::string_view kCaption = "T[°C]";
    // The caption prefers the last twelfth of the window and gives way to the last label. Staying
    // within the right edge comes after that and wins if there is no room for both.
    const double left = std::max(window_.right - Across(1.0 / 12), free_from);
    lettering_.Draw({KeptOnScreen(left, kCaption), text_top}, kCaption);
  }

  void DrawSusceptibilityAxis() {
    const SusceptibilityAxis& axis = figure_.susceptibilities;
    graphics_.Line(origin_, {origin_.x, window_.top});
    for (const double label : axis.labels) {
      graphics_.Line({origin_.x, label}, {origin_.x + length_.x / 60, label});
      lettering_.DrawIfClear({window_.left + Across(0.001), label + Up(0.02)}, NumberText(label));
    }
    lettering_.Draw({window_.left, window_.top - Up(0.01)}, CaptionOf(figure_.quantity));
    // Normed values carry no unit, so the line below the caption is left out.
    if (figure_.quantity == Column::Normed) return;
    lettering_.Draw({window_.left, window_.top - Up(0.06)},
                    axis.IsInThousands() ? "[E-3]" : "[E-6]");
  }

  Graphics& graphics_;
  Lettering& lettering_;
  const Figure& figure_;
  // Members are initialised in this order: the length is computed from the origin, and the window
  // from both.
  Point origin_;
  Point length_;  ///< of the two axes
  WorldWindow window_;
};

std::vector<Point> PointsOf(const Curve& curve, const Figure& figure) {
  std::vector<Point> points;
  for (const auto [temperature, value] : curve) {
    // The axis and its labels are in scaled values, so anything drawn over the figure has to pass
    // through here. With a scale of 0.001, a reading of 2500 is drawn at 2.5.
    points.push_back({temperature, value * figure.susceptibilities.scale});
  }
  return points;
}

/// Further left than `column` when it would otherwise run over the edge.
void WriteInRow(Console& console, int row, int column, std::string_view text) {
  // Columns count from 1, so the rightmost start leaves the last character in the last column: on
  // 80 columns, a text of 15 starts at 66 at the latest.
  console.At(row, std::min(column, Screen::kColumns + 1 - Width(text))).Write(text);
}

void ShowFitPanel(Console& console, const Separation& separation) {
  int row = 2;
  // Each call moves on by one row. A two-letter name, the equals sign with its blanks and the
  // seven places of the pattern take twelve columns, 69 to 80.
  const auto line = [&](std::string_view text) { WriteInRow(console, row++, 69, text); };
  const auto number = [&](const std::string& name, float value) {
    line(name + " = " + FormatPattern("####.##", value));
  };
  const auto model = [&](std::string_view name, const Components& components) {
    // Leaves a blank row above each model, which puts their names in rows 6 and 12.
    ++row;
    line(name);
    number("Kp", components.para);
    number("Sp", components.para_error);
    number("Kf", components.ferro);
    number("Sf", components.ferro_error);
  };
  line("Total Susc");
  number("Tr", separation.interval.upper);
  number("Kt", separation.constant.total);
  model("ferro const", separation.constant);
  model("ferro sloped", separation.sloped);
}

}  // namespace

void PlotCurves(Platform& platform, const Figure& figure) {
  const auto draw = [&](const Curve& branch, Colour colour, DashPattern pattern) {
    // Only readings within the drawn temperatures are passed on, and an unwanted branch simply
    // yields no points.
    platform.graphics.Polyline(PointsOf(ReadingsWithin(branch, figure.temperatures.drawn), figure),
                               figure.colours == ColourMode::White ? Colour::White : colour,
                               pattern);
  };
  Frame frame(platform, figure);
  frame.Draw();
  for (const Branches& curve : figure.curves) {
    draw(curve.heating, Colour::LightRed, kSolid);
    draw(curve.cooling, Colour::LightCyan, kCoolingDashes);
  }
  // Comes after the curves, so the text is drawn over them.
  frame.DrawDescription();
}

void DrawSmoothedCurve(Platform& platform, const Figure& figure, const Curve& smoothed,
                       double deviation) {
  platform.graphics.Polyline(PointsOf(smoothed, figure));
  WriteInRow(platform.console, 4, 60,
             "SE =" + FormatPattern("##.###", static_cast<float>(deviation)));
}

void DrawFittedHyperbola(Platform& platform, const Figure& figure, const Separation& separation) {
  // The interval is as typed and may reach anywhere, even across the pole at -273 degrees.
  const auto on_axis = [&](float temperature) {
    // Clamped before the conversion, because turning a float beyond the range of int into one is
    // undefined.
    return static_cast<int>(std::clamp<double>(temperature, figure.temperatures.ticks.front(),
                                               figure.temperatures.end));
  };
  // Whole degrees that enclose the interval: 40.5 to 200.3 is drawn from 40 to 201, as far as the
  // axis reaches. An interval entirely off the axis shrinks to a single point at its nearer end.
  const int last = on_axis(std::floor(separation.interval.upper) + 1);
  Curve hyperbola;
  for (int degree = on_axis(std::floor(separation.interval.lower)); degree <= last; ++degree) {
    hyperbola.push_back(
        {static_cast<float>(degree),
         static_cast<float>(separation.ParaAt(degree) + separation.constant.ferro)});
  }
  platform.graphics.Polyline(PointsOf(hyperbola, figure));
  ShowFitPanel(platform.console, separation);
}

void ShowAlteration(Console& console, const Alteration& alteration) {
  const std::string temperature = TrimLeft(NumberText(alteration.temperature));
  // The second blank lines up the equals sign with that of the row below when its temperature has
  // three digits.
  WriteInRow(console, 4, 65, "A(40)  =" + FormatPattern("####", alteration.at_cold_end));
  WriteInRow(console, 5, 65,
             "A(" + temperature + ") =" + FormatPattern("####", alteration.largest));
}

void ClosePlot(Console& console) {
  // The key must come first, since changing the mode takes the picture away.
  console.WaitKey();
  console.SetMode(ScreenMode::Text);
}

}  // namespace korvane::morvin6
