/*
 * Lets the user view and change the stored choice of anisotropy factors. The file is decoded
 * first; a valid selection is returned at once or shown for confirmation, and otherwise the editor
 * opens. The editor shows the catalogue, takes a count and then up to that many pairs of number
 * and name. Its result is encoded over the old contents, written and decoded again before the loop
 * goes round, so the dialog ends only with a valid selection.
 */
#include <algorithm>
#include <chrono>
#include <string>

#include "anisotropy/factor_selection.h"
#include "anisotropy/factors.h"
#include "text/numbers.h"
#include "text/strings.h"

namespace korvane {
namespace {

using namespace std::chrono_literals;

constexpr std::string_view kFactorSelectionFile = "PAFA.SAV";

std::string Bracketed(int number) {
  return "[" + FormatPattern("##", number) + "]";
}

void ShowLegend(Console& console) {
  int row = 1;
  for (const std::string_view line : kFactorLegend) console.At(row++, 65).Write(line);
}

void ShowSelection(Console& console, const FactorSelection& selection) {
  ShowLegend(console.Clear());
  console.At(6, 1).Line("Current anisotropy factors:").Line();
  for (const FactorSlot& slot : std::span(selection.slots).first(selection.Count())) {
    // The formula can be empty, as decoding accepts whole numbers without looking them up in the
    // catalogue.
    const std::string_view formula = FactorFormula(slot.number);
    console.Write(Bracketed(slot.number)).Write(slot.name).Write(" = ");
    console.Line(formula.empty() ? "(no such factor)" : formula);
  }
}

bool AskForChanges(Console& console) {
  console.Line().Write("Any changes [Y/N] ? ");
  const bool yes = console.WaitKey() == KeyOf('Y');
  console.Line(yes ? "Y" : "N");
  return yes;
}

void ShowCatalogue(Console& console, const FactorSelection& current) {
  constexpr int kLeftColumnLength = 21;
  console.SetColours(kGreyOnBlack).Clear();
  for (int number = 1; number <= kFactorCount; ++number) {
    const bool selected = std::ranges::count(current.slots, number, &FactorSlot::number) > 0;
    const bool left = number <= kLeftColumnLength;
    console.SetColours(selected ? kWhiteOnBlack : kGreyOnBlack);
    // Numbers 1 to 21 fill the left column on rows of their own number; 22 opens the right column
    // on row 4, as 22 - 18 = 4.
    console.At(left ? number : number - 18, left ? 1 : 30);
    console.Write(Bracketed(number)).Write(" ").Write(FactorFormula(number));
  }
  console.SetColours(kGreyOnBlack).At(kLeftColumnLength, 30);
  console.Write(Bracketed(0)).Write(" Return to new input of parameters !");
  ShowLegend(console);
}

/// Asks for pairs of a number and a name, side by side; none when the user wants to start again.
std::optional<FactorSelection> AskFactors(Console& console, int count) {
  constexpr int kEntryRow = 23;
  constexpr int kLastEntryColumn = 72;
  console.At(22, 35).Write("Enter:  Factor # , Name");
  FactorSelection selection;
  int column = 1;
  // 0 is no factor but the way back.
  const auto offered = [](int number, const std::string&) {
    return number == 0 || !FactorFormula(number).empty();
  };
  const std::string expected = "1 to " + std::to_string(kFactorCount) + " expected";
  // A count above the number of slots is cut to it; slots not reached keep number 0 and so stay
  // empty.
  for (int slot = 0; slot < std::min<int>(count, selection.slots.size()); ++slot) {
    const auto [number, name] =
        console.At(kEntryRow, column).AskValues<int, std::string>({}, offered, expected);
    if (number == 0) {
      console.Beep();
      // The pairs entered so far are dropped too: EditSelection draws the catalogue anew and asks
      // for the count again.
      return std::nullopt;
    }
    selection.slots[slot] = {number, name};
    // A name five wide moves the next entry from column 1 to 13. Past column 72 the entry row is
    // blanked and used again, while the pairs stay in the selection.
    column += Width(name) + 7;
    if (column > kLastEntryColumn) {
      column = 1;
      console.Blank(kEntryRow, column, Screen::kColumns);
    }
  }
  return selection;
}

/// One row of the screen, below the questions: the quoted text is cut where it would not fit.
std::string FlawNote(const FactorNumberFlaw& flaw) {
  const std::string head =
      "Record " + std::to_string(flaw.record) + " of " + std::string(kFactorSelectionFile) + ", \"";
  const std::string tail = "\", " + flaw.why;
  const int room = Screen::kColumns - 1 - Width(head) - Width(tail);
  const std::string text = Trim(Visible(flaw.text));
  // The three dots count towards the room: with a room of 20, a longer text keeps 17 characters.
  return head + (Width(text) <= room ? text : FirstCharacters(text, room - 3) + "...") + tail;
}

/// None when the user cancels. The note says why there is no selection to keep.
std::optional<FactorSelection> EditSelection(Console& console, const StoredFactors& stored) {
  constexpr int kNoteRow = 24;
  // Serves only to highlight entries in the catalogue. The new selection starts empty, so factors
  // to be kept must be entered again.
  const FactorSelection current = stored.selection.value_or(FactorSelection{});
  for (;;) {
    ShowCatalogue(console, current);
    if (stored.flaw) console.At(kNoteRow, 1).Write(FlawNote(*stored.flaw));
    const int count = console.At(22, 1).AskNumber<int>("Count of factors ");
    if (count == 0) return std::nullopt;
    if (auto selection = AskFactors(console, count)) return selection;
  }
}

}  // namespace

FactorSelection SelectAnisotropyFactors(Platform& platform, FactorDialog dialog) {
  Console& console = platform.console;
  const Files& files = platform.files;
  const TextColours callers_colours = console.Clear().Colours();
  std::string contents = files.SnapshotOrEmpty(kFactorSelectionFile).bytes;
  StoredFactors stored = DecodeFactorSelection(contents);
  if (stored.selection && dialog == FactorDialog::OnlyWhenMissing) return *stored.selection;

  for (;;) {
    if (stored.selection) {
      ShowSelection(console, *stored.selection);
      if (!AskForChanges(console)) break;
    }
    // Cancelling changes nothing: a valid selection is shown again, and without one the editor
    // comes back.
    if (const auto edited = EditSelection(console, stored)) {
      contents = EncodeFactorSelection(*edited, contents);
      files.Write(kFactorSelectionFile, contents);
      // Decoding the bytes just written makes the next display show what the file holds, and
      // replaces an earlier flaw.
      stored = DecodeFactorSelection(contents);
    }
  }
  console.Line().Line("Factors saved");
  console.Pause(2s);
  console.SetColours(callers_colours).Clear();
  // The loop is left only from inside the test for a selection, so there is a value here.
  return *stored.selection;
}

}  // namespace korvane
