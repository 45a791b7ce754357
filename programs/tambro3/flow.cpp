/*
 * Takes the file chosen in the menu through one separation to its report. The usable specimens are
 * separated once, and the result goes with the chosen factors into a report for the printer or the
 * screen. Only the screen report can lead on to the correlation plots, which build their pairs
 * again from the same specimens.
 */
#include "tambro3/flow.h"

#include "datafiles/handoff.h"
#include "datafiles/screening.h"
#include "tambro3/correlation_plot.h"
#include "tambro3/report.h"
#include "tambro3/separation.h"

namespace korvane::tambro3 {
namespace {

constexpr int kResultsOnPrinter = 2;

// An empty result has two causes, and the count tells them apart: two specimens are too few, while
// with three or more it is the equal mean values that allow no line.
Separation SeparateOrFail(std::span<const AmsSpecimenRecord> specimens, const std::string& path) {
  if (const auto separation = SeparateFerromagnetic(specimens)) return *separation;
  throw Failure("Cannot use " + path + ": " +
                (specimens.size() < 3 ? "At least three usable specimens are needed"
                                      : "All specimens have the same mean value"));
}

void PrintReport(Platform& platform, const Report& report) {
  TextReport job;
  WriteReport(job, report, Medium::Printer);
  job.FormFeed();
  platform.printer.Print(job);
  platform.console.Clear().EmptyLines(2);
  platform.console.AskNumber("Transfering Data to Printer, press ENTER when Printing is Finished");
}

/// Returns whether the user wants to see the correlations.
bool ShowReport(Console& console, const Report& report) {
  WriteReport(console.Clear(), report, Medium::Screen);
  console.Write("Ins - Show Correlations, ESC (Return to Main Menu)");
  // Other keys are ignored until one of the two named keys comes.
  for (;;) {
    const Key key = console.WaitKey();
    if (key == Key::Insert || key == Key::Escape) return key == Key::Insert;
  }
}

void ShowCorrelations(Platform& platform, std::span<const AmsSpecimenRecord> specimens) {
  for (std::size_t component = 0; component < kComponentNames.size(); ++component) {
    PlotCorrelation(platform, "Km", std::string("K").append(kComponentNames[component]),
                    ComponentAgainstMean(specimens, component));
  }
}

}  // namespace

void RunLowFieldSeparation(Platform& platform) {
  Console& console = platform.console;
  platform.RequireFonts();
  console.SetColours(kBlackOnGrey);
  const SelectedFileHandoff chosen = ReadFileHandoff(platform.files);
  const FactorSelection factors = SelectAnisotropyFactors(platform);

  const StandardAmsFile file = ReadAmsFile(platform.files, chosen.Path());
  // This catches only a file without specimens. One whose specimens all prove unusable gets past
  // it and ends in the failure of SeparateOrFail.
  if (file.specimens.empty()) return DenyEmptyFile(console);
  const std::vector<AmsSpecimenRecord> specimens = UsableSpecimens(console, file.specimens);
  const Report report{chosen.BaseName(), SeparateOrFail(specimens, chosen.Path()), factors};

  if (chosen.operation == kResultsOnPrinter) {
    PrintReport(platform, report);
  } else if (ShowReport(console, report)) {
    ShowCorrelations(platform, specimens);
  }
}

}  // namespace korvane::tambro3
