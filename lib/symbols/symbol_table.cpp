/*
 * Reads, searches and writes the table that ties code letters to symbols. A row's place in the
 * file is its symbol's number, so reading and writing keep every row in order.
 */
#include "symbols/symbol_table.h"

#include <algorithm>

#include "text/strings.h"

namespace korvane {
namespace {

constexpr std::string_view kSymbolFile = "anisymb.sav";

}  // namespace

SymbolNumber SymbolTable::SymbolOf(char code) const {
  // Searches backwards, so the last of several equal codes wins; without a match the count runs
  // down to 0, which is None.
  int number = std::min(static_cast<int>(rows.size()), kSymbolRows);
  while (number > 0 && rows[number - 1].code != code) --number;
  return SymbolNumber{number};
}

std::vector<std::string> SymbolTable::DescriptionsOf(char code) const {
  std::vector<std::string> descriptions;
  for (const SymbolRow& row : rows) {
    if (row.code == code) descriptions.push_back(row.description);
  }
  return descriptions;
}

SymbolTable ReadSymbolTable(const Files& files) {
  SymbolTable table;
  for (const std::string& line : SplitLines(files.ReadSupplied(kSymbolFile))) {
    // An empty line still takes up a row, or all later symbols would shift by one.
    table.rows.push_back(line.empty() ? SymbolRow{} : SymbolRow{line[0], Trim(line.substr(1))});
  }
  return table;
}

void WriteSymbolTable(const Files& files, const SymbolTable& table) {
  std::vector<std::string> lines;
  lines.reserve(table.rows.size());
  for (const SymbolRow& row : table.rows) lines.push_back(row.code + Blanks(4) + row.description);
  files.Write(kSymbolFile, JoinLines(lines));
}

}  // namespace korvane
