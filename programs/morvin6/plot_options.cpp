/*
 * Leads the user through a screen of three menu blocks, for the quantity, the branches and the
 * colours, and turns the chosen lines into plot settings. A single numbering ties everything
 * together: a line's number is its index in the table of texts, its row below the top and, after a
 * subtraction, the value of the setting. Lines that the files cannot serve are blanked in the
 * screen's own copy of the texts, and a blank line cannot be chosen.
 */
#include "morvin6/plot_options.h"

#include <array>
#include <optional>
#include <string>

#include "menus/vertical_menus.h"

namespace korvane::morvin6 {
namespace {

/// The lines of the screen. The first six are numbered as the columns that they plot.
enum Item : int {
  Measured = static_cast<int>(Column::Measured),
  Corrected,
  Normed,
  Bulk,
  FerroTotal,
  FerroBulk,
  OtherSpecimens,
  MainMenu,
  // The numbers skipped before this block and the next belong to the blank lines that part the
  // blocks. They still need an entry in kItems, which is indexed by these numbers.
  Heating = 10,
  Cooling,
  Both,
  Coloured = 14,
  White,
  Last,
};

constexpr int kTop = 4;
// Both a picture and a mark: it is as wide as the entries, so it overwrites one completely, and
// Choose recognises a line that is not on offer by comparing with it.
constexpr std::string_view kBlank = "                                      ";
constexpr std::array<std::string_view, Last + 1> kItems = {"",
                                                           " UNCORRECTED TOTAL SUSCEPTIBILITY     ",
                                                           " CORRECTED TOTAL SUSCEPTIBLITY        ",
                                                           " NORMALIZED SUSCEPTIBILITY            ",
                                                           " BULK SUSCEPTIBILITY                  ",
                                                           " SEPARATED FERRO TOTAL SUSCEPTIBILITY ",
                                                           " SEPARATED FERRO BULK SUSCEPTIBILITY  ",
                                                           " PLOT ANOTHER SPECIMEN(S)             ",
                                                           " RETURN TO MAIN MENU                  ",
                                                           kBlank,
                                                           " PLOT HEATING CURVE                   ",
                                                           " PLOT COOLING CURVE                   ",
                                                           " PLOT BOTH CURVES                     ",
                                                           kBlank,
                                                           " PLOT COLOURED CURVES                 ",
                                                           " PLOT WHITE CURVES                    ",
                                                           kBlank};

/// Three blocks, one after the other; leaving a block upwards goes back to the one before.
class OptionsScreen {
 public:
  // There must be at least one file, since the last one is read for the cryostat flag.
  OptionsScreen(Console& console, std::span<const CurveFile> files)
      : console_(console),
        items_(kItems.begin(), kItems.end()),
        from_cryostat_(files.back().IsFromCryostat()) {
    // One file without a quantity is enough to blank its line for all. The uncorrected line is
    // never blanked, so there is always something to plot.
    for (const CurveFile& file : files) {
      if (!file.IsCorrected()) items_[Corrected] = kBlank;
      if (file.NormingDone() == Norming::None) items_[Normed] = kBlank;
      if (file.BulkMethodUsed() == BulkMethod::None) items_[Bulk] = kBlank;
      if (!file.IsSeparated()) items_[FerroTotal] = items_[FerroBulk] = kBlank;
    }
  }

  std::variant<CurvePlotSettings, NoPlot> Run() {
    console_.SetColours(kGreyOnBlack).Clear().Line().Line("          PLOTTING OPTIONS");
    DrawPlain(Measured, Last);
    for (;;) {
      const Item start = items_[Corrected] == kBlank ? Measured : Corrected;
      // No block lies above the first, so leaving it upwards counts as choosing the starting line.
      const int item = Choose({kTop, Measured, MainMenu, start}).value_or(start);
      if (item == OtherSpecimens) return NoPlot::OtherSpecimens;
      if (item == MainMenu) return NoPlot::MainMenu;
      if (const auto settings = ChooseLook(Column{item})) return *settings;
      DrawPlain(MainMenu, Both);
    }
  }

 private:
  std::optional<CurvePlotSettings> ChooseLook(Column quantity) {
    // Leaves "both curves" as the only line of this block that can be chosen.
    if (from_cryostat_) items_[Heating] = items_[Cooling] = kBlank;
    // Leaving the colours upwards redraws that block plainly and asks for the branches again.
    // Leaving the branches ends the loop, and Run returns to the quantities.
    while (const auto branches = Choose({kTop, Heating, Both, from_cryostat_ ? Heating : Both})) {
      if (const auto colours = Choose({kTop, Coloured, White, Coloured})) {
        // The distance from the first line of a block is the value of the setting: Cooling is 11 -
        // 10 = 1, the second BranchChoice. The lines must therefore keep the order of both
        // enumerations.
        return CurvePlotSettings{quantity, BranchChoice{*branches - Heating},
                                 ColourMode{*colours - Coloured}};
      }
      DrawPlain(Coloured - 1, Last);
    }
    return std::nullopt;
  }

  // Asks again as long as a blank line is picked. None means that the block was left upwards.
  std::optional<int> Choose(MenuBlock block) {
    for (;;) {
      const std::optional<int> item = BlockMenu(console_, block, items_);
      if (!item || items_[*item] != kBlank) return item;
    }
  }

  void DrawPlain(int first, int last) {
    for (int item = first; item <= last; ++item) console_.At(kTop + item, 10).Write(items_[item]);
  }

  Console& console_;
  std::vector<std::string> items_;
  bool from_cryostat_;
};

}  // namespace

std::variant<CurvePlotSettings, NoPlot> ChoosePlotOptions(Console& console,
                                                          std::span<const CurveFile> files) {
  return OptionsScreen(console, files).Run();
}

}  // namespace korvane::morvin6
