#pragma once

#include <array>
#include <span>
#include <string>
#include <vector>

#include "datafiles/ams_file.h"
#include "platform/console.h"
#include "symbols/symbol_table.h"

/// The fabric letters that occur in a file, and how the user is asked to choose among them.
namespace korvane {

struct LetterCount {
  char letter = ' ';
  int count = 0;  ///< of the fabric sets that carry it

  std::string Text() const { return {letter}; }
  bool operator==(const LetterCount&) const = default;
};

/// Each list is in the order of first appearance, all first sets before the second ones. "0" is no
/// letter; a blank is one. The marker SS of a specimen that is not turned is none either.
struct StructureLetters {
  std::vector<LetterCount> foliations;
  std::vector<LetterCount> lineations;

  std::size_t LongerListSize() const { return std::max(foliations.size(), lineations.size()); }
};

StructureLetters CollectStructureCodes(std::span<const AmsSpecimenRecord> specimens);

/// A letter, its descriptions from the symbol table, and its count from `count_column`.
void WriteLetter(ColumnWriter& out, LetterCount letter, const SymbolTable& symbols,
                 int count_column);

/// A heading and `rows` lines with the foliation letters on the left and the lineation letters on
/// the right.
void WriteLetterTable(ColumnWriter& out, const StructureLetters& letters, std::size_t rows,
                      const SymbolTable& symbols = {});

/// Asks for the first reference code and, where the letters leave a choice, for the second. They
/// come in upper case, cut to two characters; "00" is none.
std::array<std::string, 2> AskReferenceCodes(Console& console, const StructureLetters& letters);

}  // namespace korvane
