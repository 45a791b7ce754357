#pragma once

#include <string>
#include <vector>

#include "platform/files.h"

namespace korvane {

/// The direction symbols count from 1 to kSymbolCount; any other number draws nothing.
enum class SymbolNumber { None, FilledSquare, FilledTriangle };
inline constexpr int kSymbolCount = 22;

struct SymbolRow {
  char code = ' ';
  std::string description;
};

/// Ties the letters of fabric elements to direction symbols: row i describes symbol i.
/// It is the supplied file "anisymb.sav".
struct SymbolTable {
  /// The rows that have a symbol on the net and in the editor.
  static constexpr int kSymbolRows = 18;

  std::vector<SymbolRow> rows;

  /// The last symbol with this code, or None.
  SymbolNumber SymbolOf(char code) const;

  /// Of every row with this code.
  std::vector<std::string> DescriptionsOf(char code) const;
};

SymbolTable ReadSymbolTable(const Files& files);
void WriteSymbolTable(const Files& files, const SymbolTable& table);

}  // namespace korvane
