/*
 * Draws one curve file with axes chosen from its data: a quick look at a picked file, a plot in
 * which the user marks an interval for a fit, and a measured curve under its smoothed form. Each
 * plot goes through PlotCurves first, then takes its dialogue or further curves, and ends in
 * ClosePlot. What is added later gets the same Figure as the base plot, so both share their axes.
 */
#include "morvin6/single_plots.h"

#include <algorithm>
#include <chrono>

#include "morvin6/figure.h"
#include "morvin6/furnace.h"
#include "morvin6/refusal.h"
#include "morvin6/storage.h"

namespace korvane::morvin6 {
namespace {

using namespace std::chrono_literals;

constexpr Interval kCryostatRange{-200, 0};

// The device fixes the temperature range, and ValueRange over the curve within it gives the value
// axis. Without a value range the plot is refused before anything is drawn.
Figure AutomaticFigure(const CurveFile& file, Column quantity, const Branches& curve) {
  const Interval range = file.IsFromCryostat() ? kCryostatRange : Interval{0, 800};
  const std::optional<Interval> values = ValueRange({&curve, 1}, range);
  if (!values) {
    throw Refusal("Cannot plot " + file.Path() + ": No point lies in the range of the " +
                  (file.IsFromCryostat() ? "cryostat" : "furnace"));
  }
  return {quantity, {curve}, TemperatureAxisFor(range), AutomaticAxis(*values), file.BaseName()};
}

Interval AskFitInterval(Console& console) {
  const auto clear_top_row = [&] { console.Blank(1, 10, Screen::kColumns); };
  // Equal limits must pass as well, or the answer 0,0 would be rejected.
  const auto rising = [](float lower, float upper) { return lower <= upper; };
  const auto [lower, upper] = console.At(1, 10).AskValues<float, float>(
      "Lower, Upper Temperature for Hyperbola Fitting (0,0->NO)", rising, "lower, upper expected");
  clear_top_row();
  if (lower == 0 && upper == 0) {
    console.Write("fitting avoided");
    console.Pause(2s);
    clear_top_row();
  }
  // The pair 0,0 is returned unchanged; FitInPlot compares it with a default Interval to skip the
  // fit.
  return {lower, upper};
}

}  // namespace

void QuickCurvePlot(Platform& platform) {
  constexpr float kNearRoomTemperature = 50;
  DialogStart start = ReadCurrentCurveFile(platform.files);
  const std::optional<std::string> path = SelectCurveFile(platform, "", start);
  if (!path) return;

  const CurveFile file = LoadCurveToPlot(platform, *path);
  // For a free furnace, IsCorrected tells of smoothing, so such a file is shown from its measured
  // column.
  const bool is_corrected = file.IsCorrected() && !file.IsFreeFurnace();
  const Column quantity = is_corrected ? Column::Corrected : Column::Measured;
  const Curve curve = file.CurveOf(quantity);
  PlotCurves(platform, AutomaticFigure(file, quantity, SplitAtTurningPoint(curve)));
  // The last reading must have come back to 50 or below: a run that ends at 45 can get an index,
  // one that ends at 60 gets none.
  if (is_corrected && !file.IsFromCryostat() && curve.back().temperature <= kNearRoomTemperature) {
    if (const auto index = AlterationIndex(curve)) ShowAlteration(platform.console, *index);
  }
  ClosePlot(platform.console);
  // Reached only after a completed plot, so a cancelled dialog or a refusal leaves the remembered
  // file as it was.
  WriteCurrentCurveFile(platform.files, start.directory, file);
}

std::optional<Separation> FitInPlot(Platform& platform, const CurveFile& file) {
  const Curve corrected = file.CurveOf(Column::Corrected);
  const Figure figure =
      AutomaticFigure(file, Column::Corrected, {.heating = SplitAtTurningPoint(corrected).heating});
  PlotCurves(platform, figure);

  std::optional<Separation> separation;
  if (const Interval interval = AskFitInterval(platform.console); interval != Interval{}) {
    separation = FitBothModels(corrected, interval);
    if (!separation) file.Refuse("A fit needs at least 4 points at 3 distinct temperatures");
    DrawFittedHyperbola(platform, figure, *separation);
  }
  platform.console.At(1, 20).Write("press ENTER to continue");
  ClosePlot(platform.console);
  return separation;
}

void PlotSmoothing(Platform& platform, const CurveFile& file, const Curve& smoothed) {
  const Curve measured = file.CurveOf(Column::Measured);
  // The value axis is spanned by the smoothed readings, and minmax needs at least one of them.
  const auto [lowest, highest] = std::ranges::minmax(smoothed, {}, &Reading::value);
  const bool cryostat = file.IsFromCryostat();
  const Figure figure{
      .quantity = Column::Measured,
      .curves = {cryostat ? Branches{.heating = measured} : SplitAtTurningPoint(measured)},
      .temperatures = TemperatureAxisFor(cryostat ? kCryostatRange : Interval{0, 700}),
      .susceptibilities = WholeNumberAxis({lowest.value, highest.value}),
      .description = file.BaseName()};
  PlotCurves(platform, figure);
  DrawSmoothedCurve(platform, figure, smoothed, SmoothingDeviation(measured, smoothed));
  platform.console.At(1, 20).Write("Press ENTER to continue");
  ClosePlot(platform.console);
}

}  // namespace korvane::morvin6
