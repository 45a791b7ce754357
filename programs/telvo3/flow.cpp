/*
 * Leads the user from the chosen file through selections of its specimens to plots, statistics and
 * a report. What holds for the whole run is read once into a Task. Each pass of the main loop then
 * asks for plotting options and hands them to Analyse, which draws the net, computes the
 * statistics and asks how to go on. Only the wish for a new selection leads back to the options;
 * the other ways, and a dialog left without options, end the run.
 */
#include "telvo3/flow.h"

#include <optional>

#include "anisotropy/factor_selection.h"
#include "datafiles/handoff.h"
#include "datafiles/screening.h"
#include "telvo3/bootstrap.h"
#include "telvo3/dravost.h"
#include "telvo3/ellwood_whitney.h"
#include "telvo3/net_plot.h"
#include "telvo3/options_dialog.h"
#include "telvo3/report.h"
#include "telvo3/scratch_files.h"
#include "telvo3/selection.h"
#include "telvo3/walk_through.h"

namespace korvane::telvo3 {
namespace {

constexpr DefectNotice kDefectNotice{" - Defected Record (disabled from processing)",
                                     std::chrono::seconds(2)};
// Without a border colour DrawMeanAxes draws each plain symbol and then its region. With one, as
// in the next style, it adds rings and black edges, which set the white means apart from the white
// specimens.
constexpr MeanStyle kInColour{{Colour::LightGreen, Colour::LightRed, Colour::LightMagenta},
                              SymbolSize::Normal};
constexpr MeanStyle kInBlackAndWhite{
    {Colour::White, Colour::White, Colour::White}, SymbolSize::Large, Colour::Black};

/// What stays the same from one selection to the next.
struct Task {
  SelectedFileHandoff chosen;
  Method method;
  FactorSelection factors;
  SymbolTable symbols;
  StandardAmsFile file;
};

Task ReadTask(Platform& platform) {
  const SelectedFileHandoff chosen = ReadFileHandoff(platform.files);
  // The elements of a braced list are evaluated from left to right, so the user selects the
  // factors before the symbol table and the data file are read.
  return {chosen, chosen.OperationUpTo(Method::Bootstrap), SelectAnisotropyFactors(platform),
          ReadSymbolTable(platform.files), ReadAmsFile(platform.files, chosen.Path())};
}

std::optional<StatisticsResultTable> BootstrapOrDeny(Console& console,
                                                     std::span<const Matrix3> tensors,
                                                     GaussRandom& random) {
  // Exactly kMostBootstrapSpecimens are still accepted.
  if (tensors.size() > kMostBootstrapSpecimens) {
    console.At(1, 60).Write("File is too big");
    console.At(2, 60).Write("bootstrapping denied");
    return std::nullopt;
  }
  console.At(1, 60).Write("Calculate, wait");
  console.ShowProgress();
  const StatisticsResultTable results = ComputeBootstrapStatistics(tensors, random);
  // The notice "Calculate, wait" is fifteen characters long, and just these are cleared.
  console.Blank(1, 60, 15);
  return results;
}

/// None when the number of specimens does not suit the method, which is then said beside the net.
std::optional<StatisticsResultTable> ComputeOrDeny(Console& console, Method method,
                                                   const PlottingOptions& options,
                                                   std::span<const Matrix3> tensors,
                                                   GaussRandom& random) {
  // The count is checked ahead of the methods because ComputeDravostStatistics divides by n - 2
  // and the bootstrap by n - 1.
  if (tensors.size() < kFewestSpecimens) {
    // Without regions no mean axes are drawn in any case, so the missing statistics are not
    // mentioned.
    if (options.regions) {
      console.At(1, 62).Write("File is too small,");
      console.At(2, 62).Write("statistics denied");
    }
    return std::nullopt;
  }
  if (method == Method::Dravost) return ComputeDravostStatistics(tensors);
  if (method == Method::EllwoodWhitney) return ComputeEllwoodWhitneyStatistics(tensors);
  // Reached by any method other than the two above.
  return BootstrapOrDeny(console, tensors, random);
}

enum class NextStep { WalkThrough, FinalPlot, NewSelection, MainMenu };

/// Names the keys of the first plot and waits for one of them.
NextStep AskHowToGoOn(Console& console) {
  int row = 7;
  for (const std::string_view line : {"Ins - walk through", "      specimens", "CR - black & white",
                                      "End - new select", "ESC - return"}) {
    console.At(row++, 62).Write(line);
  }
  // Keys that are not on the list are ignored.
  for (;;) {
    switch (console.WaitKey()) {
      case Key::Insert: return NextStep::WalkThrough;
      case Key::Enter: return NextStep::FinalPlot;
      case Key::End: return NextStep::NewSelection;
      case Key::Escape: return NextStep::MainMenu;
      default: break;
    }
  }
}

/// One selection, from its first plot to its report. It leads to a new one or to the main menu.
NextStep Analyse(Platform& platform, const Task& task, const PlottingOptions& options,
                 GaussRandom& random) {
  Console& console = platform.console;
  const std::string path = task.chosen.Path();
  const std::string title = task.chosen.BaseName();
  // Screened anew for each selection, so the notice of a defective record can come up again.
  std::vector<Specimen> specimens =
      SelectSpecimens(UsableSpecimens(console, task.file.specimens, kDefectNotice), options.system);
  // Holds the specimens by reference, so the call after the walk-through writes them as they are
  // by then.
  const auto write_scratch_files = [&] {
    WriteScratchFiles(platform.files, path, task.file.header, specimens);
  };
  platform.WriteAside(write_scratch_files);

  const std::optional<std::string> note = NotTurnedNote(specimens);
  const NetPlot plot(platform, title, note, options, task.symbols);
  // The net has to be drawn before the statistics, since this opens the graphics screen on which
  // ComputeOrDeny writes its messages.
  plot.ShowSpecimens(specimens);
  // Computed once for each selection. The final plot and the report reuse these results, so a
  // bootstrap shows the same regions there as in the first plot, although the random source has
  // moved on.
  const std::optional<StatisticsResultTable> results =
      ComputeOrDeny(console, task.method, options, TensorsOf(specimens), random);
  if (results) plot.DrawMeanAxes(task.method, *results, kInColour);

  const NextStep next = AskHowToGoOn(console);
  // Leaving here skips the final plot and with it the table and the report file.
  if (next == NextStep::NewSelection || next == NextStep::MainMenu) return next;
  if (next == NextStep::WalkThrough) {
    WalkThroughSpecimens(platform, plot, specimens);
    platform.WriteAside(write_scratch_files);
  }

  // Draws the frame and the specimens again. The means of the final style must come after this, as
  // they are laid over the specimens.
  plot.ShowSpecimens(specimens);
  // When the statistics were denied or no regions were asked for, the final plot shows the
  // specimens alone and no report is written.
  if (results && options.regions) {
    plot.DrawMeanAxes(task.method, *results, kInBlackAndWhite);
    const Report report{title,    options.system.name, note, specimens.size(), task.method,
                        *results, task.factors};
    ShowResultTable(console, report);
    platform.WriteAside([&] { WriteStatisticsReportFile(platform.files, path, report); });
  }
  console.WaitKey();
  return NextStep::MainMenu;
}

}  // namespace

void RunDirectionStatistics(Platform& platform) {
  Console& console = platform.console;
  platform.RequireFonts();
  console.SetMode(ScreenMode::Text);
  const Task task = ReadTask(platform);
  // A file needs two specimens to be plotted at all. A selection with fewer than kFewestSpecimens
  // still gets its plot, only without statistics.
  if (task.file.specimens.size() < 2) return DenyEmptyFile(console, "no processing possible");

  const StructureLetters letters = CollectStructureCodes(task.file.specimens);
  const std::vector<std::string> codes =
      AskSystemCodes(console, task.chosen.BaseName(), letters, task.symbols);
  // Stands outside the loop, so a second bootstrap in one run continues the sequence of deviates,
  // while each new run begins it from the start.
  GaussRandom random;
  while (const auto options = PlottingOptionsDialog(platform, codes, letters, task.symbols)) {
    if (Analyse(platform, task, *options, random) == NextStep::MainMenu) break;
  }
  // The plots leave the graphics screen on, so text mode is set again before the return.
  console.SetMode(ScreenMode::Text);
}

}  // namespace korvane::telvo3
