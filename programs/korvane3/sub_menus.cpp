/*
 * Holds the second-level menus of the main menu. Most turn the answer into an operation number or
 * a pooling list and leave the file dialog and the start to the Launcher. The auxiliary menu also
 * has screens that run inside this program, and loops until a choice leads out of it. Its Outcome
 * tells the main menu whether to move the bar. Answers count from 1 and are cast or compared
 * directly, so the order of the texts is part of the logic.
 */
#include "korvane3/sub_menus.h"

#include <string>
#include <vector>

#include "anisotropy/factor_selection.h"
#include "korvane3/help_texts.h"
#include "korvane3/symbol_editor.h"
#include "menus/vertical_menus.h"
#include "text/strings.h"

namespace korvane::korvane3 {
namespace {

// The values are the answers of ChooseAuxiliary, so the enumerators must keep the order of its
// texts: Factors is 1, Return is 8. AuxiliaryMenu also notes them as operation numbers.
enum class Auxiliary {
  Factors = 1,
  Symbols,
  Extensions,
  Structures,
  LowFieldSeparation,
  RemanenceSeparation,
  StrainModels,
  Return,
};

Auxiliary ChooseAuxiliary(Console& console) {
  return static_cast<Auxiliary>(ChooseEntry(console.Clear(), {"AUXILIARY PROCEDURES:", 5},
                                            {
                                                " Selection of Anisotropy Factors   ",
                                                " Selection of Symbols for Graphics ",
                                                " List of Extensions                ",
                                                " Structures of Data Files          ",
                                                " Henry & Daly Component Separation ",
                                                " AMS & AMR Component Separation    ",
                                                " AMS vs. Strain Modelling          ",
                                                " Return to Main Menu               ",
                                            }));
}

void SeparateLowField(Launcher& launcher) {
  Console& console = launcher.platform.console;
  console.Clear().Line();
  // "p" and "P" choose the printer, operation 2; any other answer, an empty one included, means
  // the screen, operation 1.
  const bool on_printer = Upper(console.AskLine("Results on Screen or Printer (S/P)")) == "P";
  launcher.Run({"tambro3", on_printer ? 2 : 1});
}

}  // namespace

void CompletePlottingMenu(Launcher& launcher) {
  // The position of a plot is the operation gundra3 receives, and the main menu uses the same
  // numbers: "P - Km PLOT" is tenth here and operation 10 there. A new plot put in the middle
  // would shift the later ones.
  const std::vector<std::string> entries = {
      "L - F PLOT           ", "ln L - ln F  PLOT    ", "log L - log F  PLOT  ",
      "P - T PLOT           ", "P' - T PLOT          ", "ln P - T PLOT        ",
      "log P - T PLOT       ", "ln P' - T PLOT       ", "log P' - T PLOT      ",
      "P - Km PLOT          ", "T - Km PLOT          ", "P - log Km PLOT      ",
      "T - log Km PLOT      ", "f - P PLOT           ", "f - T PLOT           ",
      "q - Beta PLOT        ", "U - Km PLOT          ", "q - Km PLOT          ",
      "Return to Main Menu  "};
  const int kind = ChooseEntry(launcher.platform.console, {"COMPLETE PLOTTING MENU", 1}, entries);
  // Run gets a job without an operation, so it hands on the number noted here. Return, as the last
  // text, equals the size of the list, 19, and fails the test below.
  launcher.SetOperation(kind);
  if (kind < std::ssize(entries)) launcher.Run({"gundra3"});
}

void PoolWholeFiles(Launcher& launcher) {
  // An empty list keeps the defaults of PoolingList, so nothing is asked before the files.
  launcher.Pool({});
}

void CompletePoolingOffer(Launcher& launcher) {
  Console& console = launcher.platform.console;
  const int fabric = ChooseEntry(console, {.top = 9},
                                 {
                                     " Pool Standard Specimens          ",
                                     " Pool With New Tectonic Angles    ",
                                     " Pool According to Tectonic Codes ",
                                 });
  const int specimens = ChooseEntry(console, {.top = 15},
                                    {
                                        " Pool Whole Files                 ",
                                        " Select Individual Specimens      ",
                                    });
  // Both answers are cast straight to the enumerations of PoolingList, so the texts above must
  // stay in the order of their enumerators.
  launcher.Pool({.fabric = static_cast<PoolingList::Fabric>(fabric),
                 .specimens = static_cast<PoolingList::Specimens>(specimens)});
}

void AdditionalEditOffer(Launcher& launcher) {
  // The answers 1, 2 and 3 become the operations 3, 5 and 6 of veskin3. Creating a new file needs
  // no existing one, so the first job switches the file dialog off.
  switch (ChooseEntry(launcher.platform.console, {"ADDITIONAL EDIT OFFER", 8, 2},
                      {
                          " Manual Creating new Standard AMS Data File             ",
                          " Specimen to Geographic System Tensor Transformation    ",
                          " Copy of Locality Data From Geological to AMS Data File ",
                          " Return to Main Menu                                    ",
                      })) {
    case 1: return launcher.Run({"veskin3", 3, std::nullopt});
    case 2: return launcher.Run({"veskin3", 5});
    case 3: return launcher.Run({"veskin3", 6});
    default: return;
  }
}

Outcome AuxiliaryMenu(Launcher& launcher) {
  Platform& platform = launcher.platform;
  for (;;) {
    const Auxiliary choice = ChooseAuxiliary(platform.console);
    // Noted before the switch because the job for quintel3 brings no number and so hands on this
    // one, 6. The job for tambro3 replaces its 5 with 1 or 2.
    launcher.SetOperation(static_cast<int>(choice));
    switch (choice) {
      case Auxiliary::Factors: SelectAnisotropyFactors(platform, FactorDialog::Always); break;
      case Auxiliary::Symbols: EditSymbols(platform); break;
      case Auxiliary::Extensions: ShowExtensionList(platform); break;
      // The last line of this screen promises the main menu, so it leaves the loop, whereas the
      // three cases above come back to this menu.
      case Auxiliary::Structures: ShowFileStructures(platform); return Outcome::Finished;
      // Run returns here just when no program was started, so the outcome is Abandoned and the bar
      // of the main menu stays where it was.
      case Auxiliary::LowFieldSeparation: SeparateLowField(launcher); return Outcome::Abandoned;
      case Auxiliary::RemanenceSeparation:
        launcher.Run({.program = "quintel3", .dialog_title = "Open File with extension ARE"});
        return Outcome::Abandoned;
      // Start is [[noreturn]], so control cannot fall through into Return.
      case Auxiliary::StrainModels: launcher.Start("zephran3");
      case Auxiliary::Return: return Outcome::Finished;
    }
  }
}

}  // namespace korvane::korvane3
