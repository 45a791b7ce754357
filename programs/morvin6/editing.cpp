/*
 * Runs two console loops over a curve file that is passed in by value. The first asks for
 * auxiliary data, stores each answered correction and, once the user chooses no correction, hands
 * the file on to the second, which pages through the points and deletes single ones. Both change a
 * copy, save it and only then replace the file in hand, so a save that throws leaves the data on
 * screen as they were.
 */
#include "morvin6/editing.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <utility>

#include "menus/paged_window.h"
#include "menus/vertical_menus.h"
#include "morvin6/refusal.h"
#include "morvin6/storage.h"
#include "text/numbers.h"
#include "text/strings.h"

namespace korvane::morvin6 {
namespace {

using AuxiliaryData = std::map<CurveParameters, float>;

// The values are positions in the menu below, counted from 1, because its answer is converted
// straight into this type. The two lists must keep the same order.
enum class AuxiliaryEntry { RoomSusceptibility = 1, Volume, MassAndDensity, NoCorrection };

/// Shows the data as the file holds them, which is as typed but rounded to the decimals of a field.
AuxiliaryEntry ChooseAuxiliaryEntry(Console& console, const CurveFile& file) {
  const auto text = [&](CurveParameters parameter) { return StandardNumber(file.Get(parameter)); };
  console.Clear().EmptyLines(3).Line("AUXILIARY SPECIMEN DATA:").Line();
  console.Write(" BULK SUSC").NextZone().Write(" VOLUME").NextZone().Write(" MASS").NextZone();
  console.Write(" DENSITY");
  console.At(8, 1).Write(text(CurveParameters::RoomSusceptibility));
  console.At(8, 15).Write(text(CurveParameters::Volume));
  console.At(8, 28).Write(text(CurveParameters::Mass));
  console.At(8, 43).Write(text(CurveParameters::Density));
  return AuxiliaryEntry{ChooseEntry(
      console, {"CORRECT", 10, 2},
      {" Room Temperature Bulk Susceptibility  ", " Specimen Volume                       ",
       " Specimen Mass and Density             ", " No Correction                         "})};
}

/// An empty answer corrects nothing: the measured value stays.
AuxiliaryData AskCorrection(Console& console, AuxiliaryEntry entry) {
  console.At(20, 10);
  // An empty map stands for an empty answer, and the caller then returns to the menu without
  // saving.
  const auto one = [&](CurveParameters parameter, std::string_view question) -> AuxiliaryData {
    const std::optional<float> value = console.AskNumber<std::optional<float>>(question);
    if (!value) return {};
    return {{parameter, *value}};
  };
  if (entry == AuxiliaryEntry::RoomSusceptibility) {
    return one(CurveParameters::RoomSusceptibility,
               "correct room temperature susceptibility (E-6)");
  }
  if (entry == AuxiliaryEntry::Volume) {
    return one(CurveParameters::Volume, "correct specimen volume (cm3)");
  }
  // Accepts both numbers or neither. That is why the test of the mass alone, further down, also
  // decides whether the density may be dereferenced.
  const auto both_or_none = [](const std::optional<float>& mass,
                               const std::optional<float>& density) {
    return mass.has_value() == density.has_value();
  };
  const auto [mass, density] = console.AskValues<std::optional<float>, std::optional<float>>(
      "correct specimen mass, density (g, g/cm3)", both_or_none, "mass, density expected");
  if (!mass) return {};
  return {{CurveParameters::Mass, *mass}, {CurveParameters::Density, *density}};
}

// Works on its own copy of the file. If setting or saving throws, the caller's assignment does not
// take place and its file keeps the old values.
CurveFile SavedWith(const Files& files, CurveFile file, const AuxiliaryData& corrections) {
  for (const auto& [parameter, value] : corrections) file.Set(parameter, value);
  file.Save(files);
  return file;
}

void DrawPage(Console& console, const CurveFile& file, const PagedWindow& window,
              const OutlierList& outliers) {
  console.Line("No.    TEMP    TSUSC     CSUSC NSUSC       BULKS    FERRT    FERRB   TIME");
  for (int point = window.First(); point <= window.Last(); ++point) {
    // The binary search needs the outliers in ascending order, which AfterDeletion preserves. Only
    // the number is highlighted; the colours go back to grey before the rest of the row.
    console.SetColours(std::ranges::binary_search(outliers, point) ? kWhiteOnBlack : kGreyOnBlack);
    console.Write(AlignLeft(StandardNumber(point), 5));
    console.SetColours(kGreyOnBlack).Line(file.TextOf(point));
  }
  console.Write(kUpDownArrows).Line(", PgUp, PgDown, D - Deletion of record, E - End of Viewing");
}

void DeleteCurveRecord(Platform& platform, CurveFile& file, OutlierList& outliers) {
  // Read as a double so that a fraction is noticed instead of being cut off: with 40 points, 0, 41
  // and 2.5 are all refused.
  const auto number =
      platform.console.Blank(23, 1, 70).AskNumber<double>("No. of record to be deleted");
  if (number < 1 || number > file.PointCount() || number != std::floor(number)) {
    file.Refuse("Its points are numbered 1 to " + std::to_string(file.PointCount()));
  }
  const int point = static_cast<int>(number);
  // The point is removed from a copy, and the file and the outliers are replaced only after the
  // save. Otherwise a failed save would leave the list numbered for a curve that is not on the
  // disk.
  CurveFile shorter = file;
  shorter.DeletePoint(point);
  shorter.Save(platform.files);
  file = std::move(shorter);
  // Deleting point 7 turns the outliers 3, 7, 9 into 3, 8.
  outliers = AfterDeletion(outliers, point);
}

}  // namespace

void EditAuxiliaryData(Platform& platform, CurveFile file) {
  for (;;) {
    const AuxiliaryEntry entry = ChooseAuxiliaryEntry(platform.console, file);
    if (entry == AuxiliaryEntry::NoCorrection) break;
    const AuxiliaryData corrections = AskCorrection(platform.console, entry);
    if (corrections.empty()) continue;
    Attempt(platform.console, [&] { file = SavedWith(platform.files, file, corrections); });
  }
  // No outliers are known here, so no number is highlighted. The viewer takes its list by
  // reference and therefore needs a named one.
  OutlierList none;
  ViewCurveRecords(platform, std::move(file), none);
}

// The file is the viewer's own copy, but the outliers belong to the caller, who gets them back
// renumbered after deletions.
void ViewCurveRecords(Platform& platform, CurveFile file, OutlierList& outliers) {
  constexpr Paging kPaging{.top_lines = 20, .end_lines = 21, .page_step = 20, .beeps = false};
  PagedWindow window(1, file.PointCount(), kPaging);
  const auto draw = [&] { DrawPage(platform.console, file, window, outliers); };
  Browse(platform.console, window, draw, [&](Key key) {
    if (key == Key::Home) {
      window.Show(1, kPaging.end_lines);
    } else if (key == Key::End) {
      // Shows the last 21 points: with 100 of them, 80 to 100.
      window.Show(file.PointCount() - kPaging.end_lines + 1, file.PointCount());
    } else if (key == KeyOf('D')) {
      Attempt(platform.console, [&] { DeleteCurveRecord(platform, file, outliers); });
      // Needed after a deletion, since the window keeps its own last item. After a refused one the
      // count is unchanged and this alters nothing.
      window.SetLastItem(file.PointCount());
    } else {
      return key == KeyOf('E') ? Reaction::Leave : Reaction::Ignore;
    }
    return Reaction::Redraw;
  });
}

}  // namespace korvane::morvin6
