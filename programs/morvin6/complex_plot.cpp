/*
 * Runs the dialogue for a figure of several curves. The user first collects files, then chooses
 * options, temperatures and axes, and the figure is drawn from branches cut to those choices. The
 * same files can be plotted repeatedly with other options; leaving that inner loop leads either
 * back to the selection or to the main menu. The dialogue's start position lives through all
 * rounds, whereas the files are collected anew in each.
 */
#include "morvin6/complex_plot.h"

#include <algorithm>
#include <vector>

#include "morvin6/figure.h"
#include "morvin6/plot_options.h"
#include "morvin6/refusal.h"
#include "morvin6/storage.h"
#include "platform/paths.h"
#include "text/numbers.h"
#include "text/strings.h"

namespace korvane::morvin6 {
namespace {

constexpr std::size_t kMostCurves = 10;
constexpr std::size_t kMostLabelsBetween = 8;

std::vector<CurveFile> SelectCurves(Platform& platform, DialogStart& start) {
  std::vector<CurveFile> files;
  std::string title = "Select Specimen to be Plotted (max 10 curves in a figure)";
  while (const std::optional<std::string> path = SelectCurveFile(platform, title, start)) {
    // The limit is tested after the dialogue and before loading, so an eleventh choice is reported
    // and dropped while the ten files stay selected.
    if (files.size() == kMostCurves) {
      ReportFailure(platform.console,
                    Refusal("A figure holds at most 10 curves. Choose RETURN to plot them."));
      continue;
    }
    files.push_back(LoadCurveToPlot(platform, *path));
    start.file_name = FileNameOf(*path);
    title = "Select Specimen (" + NumberText(static_cast<double>(files.size())) +
            " specimen(s) already selected)";
  }
  return files;
}

// Works on a fresh copy of the column, so clearing or norming a branch leaves the file as it is.
// The heating branch includes the turning point and therefore has at least one reading until it is
// cleared.
Branches BranchesToPlot(const CurveFile& file, const CurvePlotSettings& options) {
  Branches curve = SplitAtTurningPoint(file.CurveOf(options.quantity));
  if (options.branches == BranchChoice::Cooling) curve.heating.clear();
  if (options.branches == BranchChoice::Heating) curve.cooling.clear();
  if (options.branches == BranchChoice::Heating && options.quantity == Column::Normed) {
    // The maximum of the whole curve may lie in the branch that is not shown.
    const float maximum = LargestValue(curve.heating);
    if (maximum == 0) throw Refusal("Cannot norm " + file.Path() + ": Its heating maximum is 0");
    // Stored normed values are normed once more: where the heating branch reaches only 0.8, a
    // stored 0.4 becomes 0.5.
    curve.heating = Mapped(curve.heating, [&](Reading reading) { return reading.value / maximum; });
  }
  return curve;
}

void ShowRange(Console& console, std::string_view caption, Interval range) {
  console.Line().Write(caption).Line(StandardNumber(range.lower) + StandardNumber(range.upper));
}

// Pools the readings of all files to show the extremes before asking. There must be at least one
// file, since minmax needs a reading. Equal limits are accepted, because TemperatureAxisFor widens
// a range that has no width.
Interval AskPlotTemperatures(Console& console, std::span<const CurveFile> files) {
  Curve all;
  for (const CurveFile& file : files) {
    std::ranges::copy(file.CurveOf(Column::Measured), std::back_inserter(all));
  }
  const auto [coldest, hottest] = std::ranges::minmax(all, {}, &Reading::temperature);
  ShowRange(console.Clear(), "MINIMUM AND MAXIMUM MEASURED TEMPERATURES ARE: ",
            {coldest.temperature, hottest.temperature});
  for (;;) {
    console.Line();
    const auto [lower, upper] =
        console.AskValues<float, float>("MINIMUM AND MAXIMUM PLOT TEMPERATURES");
    if (lower <= upper) return {lower, upper};
    console.Line("wrong input, repeat please");
  }
}

std::vector<double> AskLabels(Console& console) {
  std::vector<double> labels;
  for (;;) {
    const std::string answer =
        Upper(console.AskNumberText("NEXT VALUE (MAX 8 VALUES, E=>END)", "E"));
    if (answer.empty()) continue;
    // Once eight labels are held, the next answer ends the list whatever it is.
    if (answer == "E" || labels.size() == kMostLabelsBetween) return labels;
    // Narrowed to single precision like the axis ends, so that a label typed equal to an end
    // compares equal and LabelledAxis can drop it.
    labels.push_back(static_cast<float>(*ParseNumber(answer)));
  }
}

SusceptibilityAxis AskSusceptibilityAxis(Console& console, Interval values) {
  ShowRange(console, "MINIMUM AND MAXIMUM SUSCEPTIBILITIES ARE:", values);
  console.Line();
  for (;;) {
    const auto [bottom, top] = console.AskValues<float, float>("MINIMUM AND MAXIMUM SUSC VALUES");
    // Unlike the temperatures, the two ends must differ, as they are taken without rounding. The
    // labels are asked for only once the ends are accepted.
    if (bottom < top) return LabelledAxis(bottom, AskLabels(console), top);
    console.Line("wrong input, repeat  please");
  }
}

std::string AskDescription(Console& console, std::span<const CurveFile> files) {
  if (files.size() == 1) return files.front().BaseName();
  console.Line();
  return console.AskLine("Figure Description");
}

// The branches are cut first because the value range shown to the user covers only what will be
// plotted. That range uses the temperatures as typed, not the rounded axis. A Refusal thrown on
// the way ends this one plot.
void AskAxesAndPlot(Platform& platform, std::span<const CurveFile> files,
                    const CurvePlotSettings& options) {
  Console& console = platform.console;
  Figure figure{.quantity = options.quantity, .colours = options.colours};
  for (const CurveFile& file : files) figure.curves.push_back(BranchesToPlot(file, options));

  const Interval range = AskPlotTemperatures(console, files);
  const std::optional<Interval> values = ValueRange(figure.curves, range);
  if (!values) throw Refusal("No point of the chosen branches lies between these temperatures");
  figure.temperatures = TemperatureAxisFor(range);
  // Normed values need no question: the labels are 0, 0.5 and 1, and the axis ends at 1.2.
  figure.susceptibilities = options.quantity == Column::Normed
                                ? LabelledAxis(0, {0.5}, 1)
                                : AskSusceptibilityAxis(console, *values);
  figure.description = AskDescription(console, files);
  PlotCurves(platform, figure);
  ClosePlot(console);
}

// Options are asked for anew after each plot, and a NoPlot answer is what ends the loop. It is
// handed to the caller, which decides where to go.
NoPlot PlotUntilLeft(Platform& platform, std::span<const CurveFile> files) {
  for (;;) {
    const auto choice = ChoosePlotOptions(platform.console, files);
    if (const auto* way_out = std::get_if<NoPlot>(&choice)) return *way_out;
    Attempt(platform.console,
            [&] { AskAxesAndPlot(platform, files, std::get<CurvePlotSettings>(choice)); });
  }
}

}  // namespace

void ComplexCurvePlot(Platform& platform) {
  DialogStart start = ReadCurrentCurveFile(platform.files);
  for (;;) {
    const std::vector<CurveFile> files = SelectCurves(platform, start);
    if (files.empty()) return;
    if (PlotUntilLeft(platform, files) == NoPlot::MainMenu) {
      platform.console.Clear();
      // The last file selected becomes the current one. Leaving through an empty selection does
      // not write it.
      WriteCurrentCurveFile(platform.files, start.directory, files.back());
      return;
    }
  }
}

}  // namespace korvane::morvin6
