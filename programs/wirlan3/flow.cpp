/*
 * Shows the instruction manual chapter by chapter, from a menu of 40 slots. RunManualViewer reads
 * the manual into lines once, then alternates between ChooseSlot and ShowPages until the
 * termination entry is chosen. The slot that the menu returns counts from 1 and selects an entry
 * of kChapters, whose first_record says where the pages open. Records count from 1 too, so record
 * 43 is manual[42].
 */
#include "wirlan3/flow.h"

#include <algorithm>
#include <array>
#include <span>
#include <string>
#include <vector>

#include "menus/paged_window.h"
#include "menus/two_column_menu.h"
#include "text/strings.h"

namespace korvane::wirlan3 {
namespace {

/// The manual is a file of records, each a line of 80 characters; the supplied one ends them in
/// CR LF, and an edited one may end them otherwise.
constexpr std::string_view kManualFile = "aniinfo.sav";
constexpr int kLineWidth = 80;
constexpr int kFirstShownRecord = 2;
// The place of the termination entry in kChapters, counted from 1. The two must change together.
constexpr int kTerminationSlot = 40;

struct Chapter {
  std::string_view entry;
  int first_record = 0;  ///< as marked in share/manual.txt
};

// The place of an entry is its slot in the menu, and the empty ones keep the gaps there, so an
// entry added or removed shifts all that follow. The gaps and the last entry have first_record 0,
// which is no record of the manual.
constexpr std::array<Chapter, kMenuSlots> kChapters = {{
    {" Introduction                   ", 2},
    {},
    {" Quick View                     ", 43},
    {" Anisotropy Plots         L - F ", 53},
    {" A.P.                     P - T ", 53},
    {" A.P.                    P' - T ", 53},
    {" A.P.                    P - Km ", 53},
    {" A.P.                P - log Km ", 53},
    {" A.P.            Complete Offer ", 53},
    {},
    {" Direction Statistics   Dravost ", 85},
    {" D.S.                   Ellwood ", 85},
    {" D.S.                Boot Strap ", 85},
    {" D.S.           Contour Diagram ", 85},
    {},
    {" Listing of Factors   on Screen ", 139},
    {" L.F.                on Printer ", 139},
    {" L.F.         on Disk (ext LIF) ", 139},
    {" Only Statistics     on Printer ", 139},
    {" Only Statistics  on Disk (LIF) ", 139},
    {" Concise Outprint     on Screen ", 161},
    {" C.O.                on Printer ", 161},
    {" ASCII Export to Disk (ext AEX) ", 161},
    {},
    {" Pooling Standard Whole Files   ", 184},
    {" Complete Pooling Offer         ", 184},
    {},
    {" Orientation Tensor on Screen   ", 224},
    {" Orientation Tensor on Printer  ", 224},
    {},
    {" AMS File Viewing, Correcting   ", 247},
    {" AMS File Printer Dump          ", 272},
    {" Geological File Creating       ", 290},
    {" Geol File Viewing, Correcting  ", 330},
    {" Geol File Printer Dump         ", 349},
    {" Additional Edit Offer          ", 363},
    {" ASCII File Viewing             ", 447},
    {},
    {" Auxiliary Procedures           ", 450},
    {" INFO Termination               "},
}};

int ChooseSlot(Console& console) {
  MenuSlots slots;
  std::ranges::transform(kChapters, slots.begin(), &Chapter::entry);
  console.Clear().At(2, 23).Write("Use ").Write(kFourArrows).Write(", Home, End, CR");
  return TwoColumnMenu(console, "KORVANE3 (ver. 3.1) - Instruction Manual", slots, 1,
                       Colour::LightGrey);
}

// The window is bounded by the whole manual and not by the chapter, so paging can run on into the
// neighbouring chapters.
void ShowPages(Console& console, std::span<const std::string> manual, int first_record) {
  PagedWindow window(kFirstShownRecord, static_cast<int>(manual.size()),
                     {.top_lines = 21, .end_lines = 22, .page_step = 20});
  // Both ends are included: the chapter at record 43 opens with the 21 records 43 to 63.
  window.Show(first_record, first_record + 20);
  const auto draw = [&] {
    for (int record = window.First(); record <= window.Last(); ++record) {
      console.Line(FirstCharacters(manual[record - 1], kLineWidth));
    }
    console.At(23, 1).Write(kUpDownArrows).Write(", PgUp, PgDwn, ESC (Return)");
  };
  Browse(console, window, draw, [&](Key key) {
    // Home goes to the start of the manual, records 2 to 20, and not to the start of the chapter.
    if (key != Key::Home) return LeaveOnEscape(key);
    window.Show(kFirstShownRecord, 20);
    return Reaction::Redraw;
  });
}

}  // namespace

void RunManualViewer(Platform& platform) {
  const std::vector<std::string> manual = SplitLines(platform.files.ReadSupplied(kManualFile));
  for (;;) {
    const int slot = ChooseSlot(platform.console);
    // Tested before the lookup below, because this entry has no chapter to open.
    if (slot == kTerminationSlot) return;
    ShowPages(platform.console, manual, kChapters[slot - 1].first_record);
  }
}

}  // namespace korvane::wirlan3
