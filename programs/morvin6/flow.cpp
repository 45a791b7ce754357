/*
 * Runs nested menus: the main menu starts an operation, and processing leads through a file dialog
 * to one menu for free furnace files or another for specimens. These two menus receive a path
 * rather than a loaded curve and read the file again for each operation, so what one step saves
 * reaches the next through the disk. Failures are handled around single operations by Attempt or,
 * when they get past it, in the main loop, which reports them and offers the main menu again.
 */
#include "morvin6/flow.h"

#include "menus/vertical_menus.h"
#include "morvin6/complex_plot.h"
#include "morvin6/editing.h"
#include "morvin6/operations.h"
#include "morvin6/refusal.h"
#include "morvin6/resolution_report.h"
#include "morvin6/single_plots.h"
#include "morvin6/state_screens.h"
#include "morvin6/storage.h"

namespace korvane::morvin6 {
namespace {

constexpr std::string_view kOperationTitle = "MAKE THE FOLLOWING OPERATION";

// The values of these three types are positions in their menus, counted from 1. Moving an entry in
// a menu means moving it here as well.
enum class MainEntry { Processing = 1, QuickPlot, ComplexPlot, Termination };
// The third entry of the menu has no name here. Its number is still a valid value of the type, and
// RunFurnaceMenu treats whatever is not named as the wish to leave.
enum class FurnaceEntry { Viewing = 1, Smoothing };
enum class SpecimenEntry {
  Viewing = 1,
  Subtraction,
  Norming,
  Bulk,
  Separation,
  AllCalculations,
  Outprint,
  NextSpecimen,
  MainMenu,
};

void ShowTitle(Console& console) {
  console.Clear().Line().Line("PROGRAM MORVIN (version 6.0)").EmptyLines(2);
  console.Line("Program serves for evaluation of temperature variations of bulk magnetic");
  console.Line("susceptibility of rocks measured by the VQ-3 Furnace Apparatus and/or");
  console.Line("VQ-L Cryostat Apparatus in cooperation with the MZV-3S Magnivar.");
  console.Line("(Or VQ-23 and/or VQ-L with MZV-2.)").EmptyLines(2);
}

MainEntry ChooseMainEntry(Console& console) {
  return MainEntry{ChooseEntry(console, {"MAIN MENU", 11, 2},
                               {
                                   " VIEWING, CORRECTING, AND PROCESSING DATA  ",
                                   " QUICK PLOTTING A THERMOMAGNETIC CURVE     ",
                                   " COMPLEX PLOTTING OF THERMOMAGNETIC CURVES ",
                                   " TERMINATION OF PROGRAM                    ",
                               })};
}

FurnaceEntry ChooseFurnaceEntry(Console& console) {
  return FurnaceEntry{HotkeyMenu(console, {kOperationTitle, 8, 2},
                                 {
                                     " Viewing and Correcting Primary Data     ",
                                     " Smoothing Free Furnace Data             ",
                                     " No Correction or Calculation            ",
                                 })};
}

SpecimenEntry ChooseSpecimenEntry(Console& console) {
  // The text of the sixth entry refers to others by number, so it depends on subtraction, norming,
  // bulk and separation staying at 2 to 5.
  return SpecimenEntry{ChooseEntry(console, {kOperationTitle, 11, 6},
                                   {
                                       " Viewing and Correcting Primary Data     ",
                                       " Correction for Free Furnace/Cryostat    ",
                                       " Susceptibility Norming by Maximum Value ",
                                       " Calculation of Bulk Susceptibility      ",
                                       " Ferro/Para Separation                   ",
                                       " Corrections and Calculations [2] to [5] ",
                                       " Susceptibility Resolution Outprint      ",
                                       " Next Specimen                           ",
                                       " Return to MAIN MENU                     ",
                                   })};
}

void RunFurnaceMenu(Platform& platform, const std::string& path) {
  Console& console = platform.console;
  const auto load = [&] { return LoadCurveFile(platform, path); };
  // Lives as long as the menu, not one round of it: viewing and smoothing share the list, and the
  // renumbering done by deletions in the viewer is still there for the next operation.
  OutlierList outliers;
  for (;;) {
    // Loaded anew in each round, because the operations work on their own copies and this function
    // sees their changes only in the file.
    ShowFurnaceFileState(console, load());
    const FurnaceEntry entry = ChooseFurnaceEntry(console);
    console.Clear();
    if (entry == FurnaceEntry::Viewing) {
      ViewCurveRecords(platform, load(), outliers);
    } else if (entry == FurnaceEntry::Smoothing) {
      Attempt(console, [&] { SmoothFurnaceCurve(platform, load(), outliers); });
    } else {
      return;
    }
  }
}

// Loading happens inside Attempt too, so a file that cannot be read is handled like a failure of
// the operation itself. The default case stands for the outprint alone; RunSpecimenMenu deals with
// leaving and with the combined entry before it calls this.
void Perform(SpecimenEntry entry, Platform& platform, const std::string& path,
             std::string& directory) {
  const auto load = [&] { return LoadCurveFile(platform, path); };
  Attempt(platform.console, [&] {
    switch (entry) {
      case SpecimenEntry::Viewing: return EditAuxiliaryData(platform, load());
      case SpecimenEntry::Subtraction: return SubtractFreeFurnace(platform, load(), directory);
      case SpecimenEntry::Norming: return NormCurveByMaximum(platform, load());
      case SpecimenEntry::Bulk: return CalculateBulkSusceptibility(platform, load());
      case SpecimenEntry::Separation: return SeparateFerroPara(platform, load(), directory);
      default: return ResolutionOutprint(platform, load());
    }
  });
}

/// Gives the entry by which the menu was left.
SpecimenEntry RunSpecimenMenu(Platform& platform, const std::string& path, std::string& directory) {
  using enum SpecimenEntry;
  for (;;) {
    ShowSpecimenState(platform.console, LoadCurveFile(platform, path));
    const SpecimenEntry entry = ChooseSpecimenEntry(platform.console);
    platform.console.Clear();
    if (entry == NextSpecimen || entry == MainMenu) return entry;
    // The combined entry becomes four ordinary ones in menu order, and any other is a list of one,
    // so both go through the same loop.
    const auto steps = entry == AllCalculations
                           ? std::vector{Subtraction, Norming, Bulk, Separation}
                           : std::vector{entry};
    // Each step reads the file that the previous one may have saved. Perform gives no outcome
    // back, so the next step follows unless an exception leaves Attempt.
    for (const SpecimenEntry step : steps) Perform(step, platform, path, directory);
  }
}

void CurveFileMenus(Platform& platform) {
  // Kept outside the loop, so the dialog for the next specimen starts from what the last round
  // left in it.
  DialogStart start = ReadCurrentCurveFile(platform.files);
  // Leaving the dialog without a file ends the function, and the record of the current file is not
  // written.
  while (const auto path = SelectCurveFile(platform, "Open the File With Specimen Data", start)) {
    CheckWriteProtection(platform, start.directory);
    // Serves to choose the menu and, at the end, to record the current file. The menus read the
    // file for themselves.
    const CurveFile file = LoadCurveFile(platform, *path);
    if (file.IsFreeFurnace()) {
      RunFurnaceMenu(platform, *path);
    } else if (RunSpecimenMenu(platform, *path, start.directory) == SpecimenEntry::NextSpecimen) {
      // Back to the file dialog. The current file is recorded only on the way to the main menu,
      // from either of the two menus.
      continue;
    }
    WriteCurrentCurveFile(platform.files, start.directory, file);
    return;
  }
}

}  // namespace

void RunCurveEvaluation(Platform& platform) {
  platform.RequireFonts();
  ShowTitle(platform.console);
  // The title is shown once, above the first menu; the screen is cleared as soon as an entry is
  // chosen.
  for (;;) {
    const MainEntry entry = ChooseMainEntry(platform.console);
    platform.console.Clear();
    // Inside the loop, so that a failed operation leads back to the main menu instead of ending
    // the program.
    try {
      switch (entry) {
        case MainEntry::Processing: CurveFileMenus(platform); break;
        case MainEntry::QuickPlot: QuickCurvePlot(platform); break;
        case MainEntry::ComplexPlot: ComplexCurvePlot(platform); break;
        case MainEntry::Termination: return;
      }
    } catch (const std::exception& failure) {
      ReportFailure(platform.console, failure);
    }
    // Reached after failed operations as well, since the handler above does not leave the loop.
    platform.ReportPostponedFailures();
  }
}

}  // namespace korvane::morvin6
