/*
 * Runs the suite's main menu as a loop: draw the entries, take a slot, store its number, then act
 * on it. A slot leads either to a dialogue or to a job that the launcher hands to another program.
 * Coming back round the loop means that the entry was left, was finished here or failed. One
 * Launcher lives as long as the loop, so its hand-off, with the operation number, carries over
 * from entry to entry.
 */
#include "korvane3/flow.h"

#include <algorithm>
#include <array>

#include "korvane3/launcher.h"
#include "korvane3/sub_menus.h"
#include "menus/paged_window.h"
#include "menus/two_column_menu.h"
#include "text/numbers.h"
#include "text/strings.h"

namespace korvane::korvane3 {
namespace {

constexpr std::string_view kTitle =
    "KORVANE (ver. 3.1) - Advanced Processing of Magnetic Anisotropy Data";
constexpr std::string_view kMenuChoiceFile = "animenu.sav";
// These slots count from 1 and must move with the rows of kMainMenu. Both rows have neither
// program nor dialogue, so RunMainMenu has to catch them before it would run an empty job.
constexpr int kAuxiliarySlot = 39;
constexpr int kTerminationSlot = 40;

/// An entry either hands a job straight to a program or has a dialogue of its own.
struct Entry {
  std::string_view text;
  Job job;
  void (*dialogue)(Launcher&) = nullptr;
};

void ShowManual(Launcher& launcher) {
  launcher.Start("Wirlan3");
}

// The position of a row is its slot less 1, and an empty row leaves a gap. The number after a
// program is the operation handed to it. A job that says nothing about files asks for a standard
// AMS file; std::nullopt, as for creating a geological file, skips the dialog.
constexpr std::array<Entry, kMenuSlots> kMainMenu = {{
    {" INFO                           ", {}, ShowManual},
    {},
    {" Quick View                     ", {"brask3"}},
    {" Anisotropy Plots         L - F ", {"gundra3", 1}},
    {" A.P.                     P - T ", {"gundra3", 4}},
    {" A.P.                    P' - T ", {"gundra3", 5}},
    {" A.P.                    P - Km ", {"gundra3", 10}},
    {" A.P.                P - log Km ", {"gundra3", 12}},
    {" A.P.            Complete Offer ", {}, CompletePlottingMenu},
    {},
    {" Direction Statistics   Dravost ", {"telvo3", 1}},
    {" D.S.         Ellwood & Whitney ", {"telvo3", 2}},
    {" D.S.         Constable & Tauxe ", {"telvo3", 3}},
    {" D.S.           Contour Diagram ", {"krimbel3", 4}},
    {},
    {" Listing of Factors   on Screen ", {"nebrik3", 1}},
    {" L.F.                on Printer ", {"nebrik3", 2}},
    {" L.F.         on Disk (ext LIF) ", {"nebrik3", 3}},
    {" Only Statistics     on Printer ", {"nebrik3", 4}},
    {" Only Statistics  on Disk (LIF) ", {"nebrik3", 5}},
    {" Concise Outprint     on Screen ", {"lustro3", 1}},
    {" C.O.                on Printer ", {"lustro3", 2}},
    {" ASCII Export to Disk (ext AEX) ", {"lustro3", 3}},
    {},
    {" Pooling Standard Whole Files   ", {}, PoolWholeFiles},
    {" Complete Pooling Offer         ", {}, CompletePoolingOffer},
    {},
    {" Orientation Tensor on Screen   ", {"faskor3", 1}},
    {" Orientation Tensor on Printer  ", {"faskor3", 2}},
    {},
    {" AMS File Viewing, Correcting   ", {"veskin3", 1}},
    {" AMS File Printer Dump          ", {"veskin3", 2}},
    {" Geological File Creating       ", {"veskin3", 4, std::nullopt}},
    {" Geol File Viewing, Correcting  ", {"veskin3", 1, ExtensionGroup::Geological}},
    {" Geol File Printer Dump         ", {"veskin3", 2, ExtensionGroup::Geological}},
    {" Additional Edit Offer          ", {}, AdditionalEditOffer},
    {" ASCII File Viewing             ", {"veskin3", 7, ExtensionGroup::Text}},
    {},
    {" Auxiliary Procedures           "},
    {" Program Termination            "},
}};

int ReadMenuChoice(const Files& files) {
  try {
    const int slot = RoundToInteger(LeadingNumber(files.ReadSupplied(kMenuChoiceFile))).value_or(0);
    // The range is tested first because the slot indexes the table. A stored 2 is in range but
    // falls on an empty row, so the bar starts at 1.
    return slot >= 1 && slot <= kMenuSlots && !kMainMenu[slot - 1].text.empty() ? slot : 1;
  } catch (const Failure&) {
    return 1;
  }
}

void SaveMenuChoice(const Files& files, int slot) {
  try {
    files.Write(kMenuChoiceFile, JoinLines({StandardNumber(slot)}));
  } catch (const Failure&) {
    // The entry works all the same; only the bar will not come back to it.
  }
}

int ChooseSlot(Console& console, int highlighted) {
  MenuSlots slots;
  std::ranges::transform(kMainMenu, slots.begin(), &Entry::text);
  // An entry may fail with graphics still open, as the symbol editor does when its table cannot be
  // written, so the menu sets text mode each time.
  console.SetMode(ScreenMode::Text);
  console.SetColours(kGreyOnBlack).Clear();
  console.At(2, 22).Write("Use ").Write(kFourArrows).Write(", PgUp, PgDwn, Home, End, CR");
  const int slot = TwoColumnMenu(console, kTitle, slots, highlighted);
  console.Clear();
  return slot;
}

}  // namespace

void RunMainMenu(Platform& platform) {
  Launcher launcher(platform);
  // An abandoned entry does not move the bar; the next start of the program does.
  for (int highlighted = ReadMenuChoice(platform.files);;) {
    const int slot = ChooseSlot(platform.console, highlighted);
    if (slot == kTerminationSlot) return;
    try {
      // This has to come before the entry runs, because a program that starts does not return
      // here.
      SaveMenuChoice(platform.files, slot);
      const Entry& entry = kMainMenu[slot - 1];
      if (slot == kAuxiliarySlot) {
        if (AuxiliaryMenu(launcher) == Outcome::Finished) highlighted = slot;
      } else if (entry.dialogue != nullptr) {
        entry.dialogue(launcher);
      } else {
        launcher.Run(entry.job);
      }
    } catch (const std::exception& failure) {
      ReportFailure(platform.console, failure);
      // The menu survives a failed entry, and the bar moves to it so that CR tries it again.
      highlighted = slot;
    }
  }
}

}  // namespace korvane::korvane3
