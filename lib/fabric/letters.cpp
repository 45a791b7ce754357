/*
 * Counts the letters in the structure codes of the specimens, prints the foliation and lineation
 * counts side by side, and asks for the codes to use as a reference.
 */
#include "fabric/letters.h"

#include <algorithm>

#include "fabric/specimen_system.h"
#include "text/numbers.h"
#include "text/strings.h"

namespace korvane {
namespace {

// The member pointer picks the foliation or the lineation letter, so one loop serves both. Letters
// stand in the order in which they are first met, through set 0 of all specimens and then set 1.
std::vector<LetterCount> CountLetters(std::span<const AmsSpecimenRecord> specimens,
                                      char StructureCode::*kind) {
  std::vector<LetterCount> letters;
  for (const std::size_t set : {0, 1}) {
    for (const AmsSpecimenRecord& record : specimens) {
      // Only the first set is passed over for such a specimen; its second set still counts.
      if (set == 0 && IsNotTurned(record)) continue;
      const char letter = record.fabric[set].code.*kind;
      if (letter == StructureCode::kNone) continue;
      auto known = std::ranges::find(letters, letter, &LetterCount::letter);
      // The insertion may move the whole vector, so `known` has to take the iterator that it
      // returns.
      if (known == letters.end()) known = letters.insert(known, {letter, 0});
      ++known->count;
    }
  }
  return letters;
}

std::string AskCode(Console& console, std::string_view ordinal) {
  console.Write("Code for the ").Write(ordinal).Line(" Mesoscopic Foliation and Lineation");
  const std::string code = FirstCharacters(Upper(console.AskLine()), 2);
  // An empty answer means no fabric.
  return code.empty() ? kNoFabric.Text() : code;
}

}  // namespace

StructureLetters CollectStructureCodes(std::span<const AmsSpecimenRecord> specimens) {
  return {CountLetters(specimens, &StructureCode::foliation),
          CountLetters(specimens, &StructureCode::lineation)};
}

void WriteLetter(ColumnWriter& out, LetterCount letter, const SymbolTable& symbols,
                 int count_column) {
  out.Write(letter.Text());
  for (const std::string& description : symbols.DescriptionsOf(letter.letter)) {
    out.Write(Blanks(4)).Write(description);
  }
  out.Tab(count_column).Write(StandardNumber(letter.count));
}

void WriteLetterTable(ColumnWriter& out, const StructureLetters& letters, std::size_t rows,
                      const SymbolTable& symbols) {
  out.Write("Code  Foliation ").Tab(31).Write("N");
  out.Tab(40).Write("Code  Lineation").Tab(71).Line("N");
  for (std::size_t i = 0; i < rows; ++i) {
    // The lists may differ in length; the shorter one leaves its half of the row empty, and the
    // tabs keep the other half in place.
    if (i < letters.foliations.size()) WriteLetter(out.Tab(2), letters.foliations[i], symbols, 30);
    if (i < letters.lineations.size()) WriteLetter(out.Tab(41), letters.lineations[i], symbols, 70);
    out.Line();
  }
}

std::array<std::string, 2> AskReferenceCodes(Console& console, const StructureLetters& letters) {
  // A braced list is evaluated from left to right, so the first question comes before the second.
  return {AskCode(console, "First"),
          letters.LongerListSize() > 1 ? AskCode(console, "Second") : kNoFabric.Text()};
}

}  // namespace korvane
