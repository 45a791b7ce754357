/*
 * Derives the corrected, normed, bulk and ferromagnetic columns of a curve file through console
 * dialogues. An operation checks what it needs, computes a new column, records how it was made and
 * only then saves, so an early return before the save leaves the stored curve as it was. The
 * columns build on each other: bulk susceptibility and separation insist on corrected data, while
 * norming falls back to the measured column. The recorded bulk method is used again by the
 * separation, which derives its bulk factor from it.
 */
#include "morvin6/operations.h"

#include <chrono>

#include "menus/vertical_menus.h"
#include "morvin6/bulk.h"
#include "morvin6/separation.h"
#include "morvin6/single_plots.h"
#include "morvin6/storage.h"
#include "platform/paths.h"
#include "text/numbers.h"
#include "text/strings.h"

namespace korvane::morvin6 {
namespace {

using namespace std::chrono_literals;

// Numbered from 1 like the answers of the menu. The third line, "No Correction", gives 3, which
// equals neither name, so neither subtraction runs.
enum class SubtractionEntry { Constant = 1, FurnaceFile };

void AnnounceCompleted(Console& console, std::string_view operation) {
  console.Line().Write(operation).Line(" Completed");
  console.Pause(2s);
}

void WaitToReturn(Console& console) {
  console.AskLine("press ENTER to return to VIEWING, CORRECTING, AND PROCESSING DATA menu");
}

// The outlier numbers count from 1, while the curve is indexed from 0: point 3 shows measured[2]
// and, as its neighbour, measured[3]. A listed point must therefore have a successor.
void ListOutliers(Console& console, const Curve& measured, const OutlierList& outliers) {
  console.Write(" i").NextZone().Write("value").NextZone().Line("i+1 value");
  for (const int point : outliers) {
    console.Write(StandardNumber(point)).NextZone();
    console.Write(StandardNumber(measured[point - 1].value)).NextZone();
    console.Line(StandardNumber(measured[point].value));
  }
  console.Line().Write("This file contains");
  console.Write(StandardNumber(static_cast<double>(outliers.size())));
  console.Line("measurements too much differing from neighbouring ones").Line();
}

// Only "N" or "n" declines. Any other answer, an empty one included, accepts the outliers.
bool AskToAcceptOutliers(Console& console) {
  if (Upper(console.AskLine("accept them (Y/N)")) != "N") return true;
  console.Line().Line("delete them or some of them using procedure ");
  console.Line("[1] Viewing and Correcting Primary Data").Line();
  console.AskLine("Press ENTER to continue");
  return false;
}

// The common end of both subtractions. The state names what was subtracted: a fixed text for a
// constant, the base name of the furnace file for a whole curve.
void SaveSubtraction(Platform& platform, CurveFile& file, const Curve& corrected,
                     Correction correction, std::string_view state) {
  file.Record(correction);
  file.SetState(state);
  file.SetColumn(Column::Corrected, corrected);
  file.Save(platform.files);
  AnnounceCompleted(platform.console, "Free Furnace/Cryostat Subtraction");
}

void SubtractConstant(Platform& platform, CurveFile& file) {
  platform.console.At(10, 1).Line();
  const float constant =
      platform.console.AskNumber("TOTAL SUSCEPTIBILITY OF FREE FURNACE/CRYOSTAT (in E-6)");
  // The constant is subtracted without scaling, so it must be in the unit of the measured column:
  // a reading of 152.5 with a constant of 2.5 becomes 150, at whatever temperature.
  const Curve corrected = Mapped(file.CurveOf(Column::Measured),
                                 [&](Reading reading) { return reading.value - constant; });
  SaveSubtraction(platform, file, corrected, Correction::Constant, kConstantSubtractedState);
}

void SubtractFurnaceFile(Platform& platform, CurveFile& file, std::string& directory) {
  // The state of the specimen file serves as the name of its furnace. Joined to the specimen
  // file's own extension it gives the file that the dialog proposes.
  DialogStart start{directory, file.State() + "." + ExtensionOf(file.Path())};
  const std::optional<std::string> path = SelectCurveFile(
      platform, "Empty Furnace: " + file.State() + ".  Confirm or Select Another", start);
  // Taken over before the test for a missing path, so the directory reached in the dialog is kept
  // even when no file was chosen.
  directory = start.directory;
  if (!path) return;

  const CurveFile furnace = LoadCurveFile(platform, *path);
  // Only a smoothed furnace file will do, because SmoothFurnaceCurve puts the smoothed curve into
  // the Corrected column, and that column is what is subtracted below from the specimen's Measured
  // one.
  if (furnace.CorrectionDone() != Correction::Smoothed) {
    Console& console = platform.console;
    console.Clear().Line();
    console.Line("Curves of Empty Furnace:  " + furnace.BaseName() + " are not smoothed.");
    console.Line("Please, smooth them prior subtracting.");
    console.Pause(5s);
    return;
  }
  const Curve corrected =
      SubtractFurnaceCurve(file.CurveOf(Column::Measured), furnace.CurveOf(Column::Corrected));
  SaveSubtraction(platform, file, corrected, Correction::WholeCurve, furnace.BaseName());
}

// The texts are padded to one width. The default covers the method by mass and density.
std::string EntryOf(BulkMethod method) {
  switch (method) {
    case BulkMethod::RoomSusceptibility:
      return "Bulk Susc of Neighbouring Specimen at Room Temperature   ";
    case BulkMethod::Volume: return "Total Susceptibility and Specimen Volume                 ";
    default: return "Total Susceptibility and Specimen Mass + Density         ";
  }
}

// Gives none in two cases: the file lacks the data for every method, or the user picks no method
// from the menu.
std::optional<BulkMethod> ChooseBulkMethod(Console& console, const CurveFile& file) {
  const std::vector<BulkMethod> methods = PossibleBulkMethods(file);
  if (methods.empty()) {
    console.EmptyLines(2).Write("Bulk Susceptibility: ");
    console.Line("INSUFFICIENT DATA, CALCULATION SUPRESSED                 ");
    console.Line("Please, input necessary data using procedure [1]");
    WaitToReturn(console);
    return std::nullopt;
  }
  std::vector<std::string> entries;
  entries.reserve(methods.size());
  for (const BulkMethod method : methods) entries.push_back(EntryOf(method));
  const int entry = HotkeyMenu(console, {"Calculate Bulk Susc From:", 15}, entries);
  // Answers count from 1, and one above the number of methods means that none was chosen. With two
  // methods, 1 gives methods[0], 2 gives methods[1] and 3 gives none.
  if (entry > std::ssize(methods)) return std::nullopt;
  return methods[entry - 1];
}

}  // namespace

void SmoothFurnaceCurve(Platform& platform, CurveFile file, OutlierList& outliers) {
  const Curve measured = file.CurveOf(Column::Measured);
  // Handed to the caller before the question is asked, so the list is up to date even when the
  // user declines and no smoothing follows.
  outliers = FindOutliers(measured);
  if (!outliers.empty()) {
    ListOutliers(platform.console, measured, outliers);
    if (!AskToAcceptOutliers(platform.console)) return;
  }
  const Curve smoothed = RunningMeanSmoothing(measured);
  file.Record(Correction::Smoothed);
  file.SetColumn(Column::Corrected, smoothed);
  // Saved before plotting, so the smoothed curve is already stored whatever happens in the plot.
  file.Save(platform.files);
  PlotSmoothing(platform, file, smoothed);
}

void SubtractFreeFurnace(Platform& platform, CurveFile file, std::string& directory) {
  const SubtractionEntry entry{HotkeyMenu(platform.console, {"SUBTRACT", 2, 2},
                                          {" Constant Free Furnace/Cryostat Value         ",
                                           " Complex Free Furnace/Cryostat Susceptibility ",
                                           " No Correction                                "})};
  if (entry == SubtractionEntry::Constant) SubtractConstant(platform, file);
  if (entry == SubtractionEntry::FurnaceFile) SubtractFurnaceFile(platform, file, directory);
  platform.console.Clear();
}

void NormCurveByMaximum(Platform& platform, CurveFile file) {
  Console& console = platform.console;
  if (!file.IsCorrected()) {
    console.Clear().EmptyLines(2).Line("data corrected for free furnace/cryostat not available");
    console.Line("uncorrected data will be used for norming");
    console.Pause(5s);
  }
  // The choice of column here and the norming recorded below rest on the same test, so the record
  // tells which column was normed.
  const Curve source = file.CurveOf(file.IsCorrected() ? Column::Corrected : Column::Measured);
  const float maximum = LargestValue(source);
  // Has to come before the division and before anything is recorded. With a maximum of 200,
  // readings of 50 and 200 become 0.25 and 1.
  if (maximum == 0) file.Refuse("Its maximum is 0 (division by zero)");
  file.Record(file.IsCorrected() ? Norming::OfCorrected : Norming::OfMeasured);
  file.SetColumn(Column::Normed,
                 Mapped(source, [&](Reading reading) { return reading.value / maximum; }));
  file.Save(platform.files);
  AnnounceCompleted(console, "Susceptibility Norming");
}

void CalculateBulkSusceptibility(Platform& platform, CurveFile file) {
  Console& console = platform.console;
  if (!file.IsCorrected()) {
    console.Clear().EmptyLines(2).Line("Before calculating bulk susceptibility, it is necessary");
    console.Line("to correct the measured data for the free funace/cryostat").Line();
    WaitToReturn(console);
    return;
  }
  const std::optional<BulkMethod> method = ChooseBulkMethod(console, file);
  if (!method) return;
  // Recorded in the file because SeparateFerroPara and the resolution table look the method up
  // there to derive the same factor again.
  file.Record(*method);
  file.SetColumn(Column::Bulk,
                 BulkOf(file.CurveOf(Column::Corrected), RequireBulkFactor(file, *method)));
  file.Save(platform.files);
  AnnounceCompleted(console.Clear(), "Bulk Susceptibility Calculation");
}

void SeparateFerroPara(Platform& platform, CurveFile file, const std::string& directory) {
  Console& console = platform.console;
  if (!file.IsCorrected()) {
    console.Clear().EmptyLines(2);
    console.Line("Before separating the ferromagnetic component, it is necessary");
    console.Line("to correct the measured data for free furnace/cryostat").Line();
    WaitToReturn(console);
    return;
  }
  // Asked for before the user starts fitting, since storing the result needs places for the fit
  // limits and ten component values.
  file.RequireRoomFor(CurveParameters::LastResult);
  // Stays empty when no bulk method is recorded. The separation then goes ahead, but without the
  // bulk ferromagnetic column.
  std::optional<float> bulk_factor;
  if (file.BulkMethodUsed() != BulkMethod::None) {
    bulk_factor = RequireBulkFactor(file, file.BulkMethodUsed());
  }

  // Without a fit nothing is stored, saved or announced.
  if (const std::optional<Separation> separation = FitInPlot(platform, file)) {
    StoreSeparation(file, *separation, bulk_factor);
    file.Save(platform.files);
    if (!bulk_factor) {
      console.Line().Line("bulk susceptibility not calculated");
      console.Line("calculation of bulk ferro component supressed").Line();
    }
    AnnounceCompleted(console, "Ferro/Para Separation");
  }
  // Reached with or without a fit, but not when the corrected data are missing.
  WriteCurrentCurveFile(platform.files, directory, file);
}

}  // namespace korvane::morvin6
