/*
 * Prints on a cleared screen which steps a curve file has been through, with Yes or No for each.
 * For a specimen every step is first turned into a Detail: no value prints No, while a text, even
 * an empty one, prints Yes and the text. A free furnace file gets a single row about its
 * smoothing.
 */
#include "morvin6/state_screens.h"

#include <optional>
#include <string>

#include "morvin6/bulk.h"
#include "text/numbers.h"

namespace korvane::morvin6 {
namespace {

// Shared by both screens. The longest label has 37 characters, so it ends before this column.
constexpr int kAnswerColumn = 40;

/// How a step was done; none when it was not.
using Detail = std::optional<std::string>;

// PossibleBulkMethods alone decides between Yes and No; the parameters only supply the words. A
// parameter of 0 counts as not given, so a file with volume and mass lists both.
Detail AuxiliaryDetail(const CurveFile& file) {
  if (PossibleBulkMethods(file).empty()) return std::nullopt;
  std::string detail;
  if (file.Get(CurveParameters::RoomSusceptibility) != 0) detail += "bulk s.  ";
  if (file.Get(CurveParameters::Volume) != 0) detail += "volume  ";
  if (file.Get(CurveParameters::Mass) != 0) detail += "mass+density";
  return detail;
}

Detail DetailOf(Correction correction) {
  switch (correction) {
    case Correction::None: return std::nullopt;
    case Correction::Constant: return "constant subtracted";
    case Correction::WholeCurve: return "whole furnace/cryostat subtracted";
    // A value without a name of its own still counts as a step done, so it shows Yes with nothing
    // after it. The two overloads below keep the same rule.
    default: return "";
  }
}

Detail DetailOf(Norming norming) {
  switch (norming) {
    case Norming::None: return std::nullopt;
    case Norming::OfMeasured: return "uncorrected susceptibility normed";
    case Norming::OfCorrected: return "corrected susceptibility normed";
    default: return "";
  }
}

Detail DetailOf(BulkMethod method) {
  switch (method) {
    case BulkMethod::None: return std::nullopt;
    case BulkMethod::RoomSusceptibility: return "from specimen room susceptibility";
    case BulkMethod::Volume: return "from specimen volume";
    case BulkMethod::MassAndDensity: return "from specimen mass+density";
    default: return "";
  }
}

Detail SeparationDetail(const CurveFile& file) {
  // The interval is read only for a separated file.
  if (!file.IsSeparated()) return std::nullopt;
  const auto [lower, upper] = file.FitInterval();
  return "temperature interval " + NumberText(lower) + " -" + NumberText(upper);
}

}  // namespace

void ShowSpecimenState(Console& console, const CurveFile& file) {
  const auto show = [&](std::string_view step, const Detail& detail) {
    console.Write(step).Tab(kAnswerColumn).Line(detail ? "Yes   " + *detail : "No");
  };
  console.Clear().Line().Line("STATE OF SPECIMEN: " + file.BaseName()).Line();
  show("Auxiliary (volume) Data:", AuxiliaryDetail(file));
  show("Correction for Free Furnace/Cryostat:", DetailOf(file.CorrectionDone()));
  show("Norming of Susc by its max Value:", DetailOf(file.NormingDone()));
  show("Calculation of Bulk Susceptibility:", DetailOf(file.BulkMethodUsed()));
  show("Ferro/Para Separation:", SeparationDetail(file));
}

void ShowFurnaceFileState(Console& console, const CurveFile& file) {
  console.Clear().EmptyLines(2).Line("STATE OF FREE FURNACE DATA FILE: " + file.BaseName()).Line();
  console.Write("Free Furnace Data Smoothed:").Tab(kAnswerColumn);
  // Smoothing is recorded in the same state that IsCorrected reports for specimens.
  console.Line(file.IsCorrected() ? "Yes" : "No");
}

}  // namespace korvane::morvin6
