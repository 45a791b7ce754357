/*
 * Builds tabs, zones and right-aligned text on three primitives: Column, Put and EndLine.
 * TextReport collects the result in a string, while Indented passes it on to another writer with
 * its columns shifted.
 */
#include "text/column_writer.h"

#include <algorithm>

#include "text/strings.h"

namespace korvane {

ColumnWriter& ColumnWriter::Write(std::string_view text) {
  // Indented::Put writes the margin first, so passing on an empty text would leave blanks on an
  // empty line.
  if (!text.empty()) Put(text);
  return *this;
}

ColumnWriter& ColumnWriter::Line(std::string_view text) {
  Write(text);
  EndLine();
  return *this;
}

ColumnWriter& ColumnWriter::EmptyLines(int count) {
  for (int line = 0; line < count; ++line) EndLine();
  return *this;
}

ColumnWriter& ColumnWriter::Tab(int column) {
  if (Column() > std::max(column, 1)) EndLine();
  return Write(Blanks(column - Column()));
}

ColumnWriter& ColumnWriter::WriteEndingAt(int column, std::string_view text) {
  // Three characters ending at column 10 start at column 8.
  return Tab(column + 1 - Width(text)).Write(text);
}

ColumnWriter& ColumnWriter::NextZone() {
  constexpr int kZoneWidth = 14;
  constexpr int kZones = 5;
  // From column 20, in zone 2, the next stop is 29; from column 57 on, a new line begins.
  const int zone = (Column() - 1) / kZoneWidth + 1;
  return zone < kZones ? Tab(zone * kZoneWidth + 1) : Line();
}

void TextReport::Put(std::string_view text) {
  text_ += text;
  column_ += Width(text);
}

void TextReport::EndLine() {
  text_ += "\r\n";
  column_ = 1;
}

int Indented::Column() const {
  return std::max(target_->Column() - margin_, 1);
}

void Indented::Put(std::string_view text) {
  target_->Write(Blanks(margin_ + 1 - target_->Column())).Write(text);
}

}  // namespace korvane
