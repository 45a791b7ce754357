/*
 * Edits the table of direction symbols in memory: draw it, ask for one change, draw it again,
 * until the answer is not Y. The table is then written back, even if nothing changed. A failure
 * before that leaves the edits unsaved.
 */
#include "korvane3/symbol_editor.h"

#include "symbols/direction_symbols.h"
#include "symbols/symbol_table.h"
#include "text/numbers.h"
#include "text/strings.h"

namespace korvane::korvane3 {
namespace {

constexpr int kPromptRow = 28;

void DrawTable(Platform& platform, const SymbolTable& table) {
  constexpr WorldWindow kOneUnitPerRow{0, 0, 70, 30};
  Console& console = platform.console;
  platform.graphics.Open();
  for (int symbol = 1; symbol <= kSymbolCount; ++symbol) {
    // The window is 30 units high, one for each row of text. Symbol 1 lies at 29 - 1.4 = 27.6,
    // which is within the third row from the top, where its text goes.
    PlotEditorSymbol(platform.graphics, kOneUnitPerRow, {8, 29 - (symbol + 0.4)},
                     SymbolNumber{symbol});
  }
  for (int symbol = 1; symbol <= SymbolTable::kSymbolRows; ++symbol) {
    const SymbolRow& row = table.rows[symbol - 1];
    console.At(symbol + 2, 1).Write("(" + StandardNumber(symbol) + ")");
    // The inner brackets build a string first; code is a single character, and adding it directly
    // to a literal would move a pointer. From column 15, 66 characters end at column 80.
    console.At(symbol + 2, 15).Write(FirstCharacters(row.code + ("  " + row.description), 66));
  }
  console.At(1, 1).Write("Symbols for Directional Data");
}

void AskForChange(Console& console, SymbolTable& table) {
  console.Blank(kPromptRow, 1, Screen::kColumns);
  const auto [record, code, description] =
      console.AskValues<int, std::string, RestOfAnswer>("Record, Code, Description");
  if (record < 1 || record > SymbolTable::kSymbolRows || code.size() > 1) {
    console.Beep();
    console.Write("The record must be 1 to 18, and the code one character");
    console.Pause(std::chrono::seconds(2));
    return;
  }
  // An empty code passes the check above, so FixedField supplies the one character that front()
  // takes. The description ends at its first comma.
  table.rows[record - 1] = {FixedField(Upper(code), 1).front(),
                            Trim(Split(description.text, ',').front())};
}

}  // namespace

void EditSymbols(Platform& platform) {
  Console& console = platform.console;
  SymbolTable table = ReadSymbolTable(platform.files);
  // DrawTable and AskForChange index rows up to kSymbolRows without a check of their own, so a
  // short table must stop here.
  if (std::ssize(table.rows) < SymbolTable::kSymbolRows) {
    throw Failure("Cannot use anisymb.sav: It has fewer than 18 lines");
  }
  for (;;) {
    DrawTable(platform, table);
    if (Upper(console.At(kPromptRow, 1).AskLine("Any Change (Y/N)")) != "Y") break;
    AskForChange(console, table);
  }
  WriteSymbolTable(platform.files, table);
  console.SetMode(ScreenMode::Text);
}

}  // namespace korvane::korvane3
