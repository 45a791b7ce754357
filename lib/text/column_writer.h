#pragma once

#include <string>
#include <string_view>

namespace korvane {

/// Lays text out by lines and columns, counted from 1. A report is written once against this and
/// then serves the screen (Console), the printer and a file (TextReport) alike.
///
///     out.Tab(5).Write("NAME").Tab(21).Line("NF/CHAR");
class ColumnWriter {
 public:
  ColumnWriter() = default;
  ColumnWriter(const ColumnWriter&) = default;
  ColumnWriter& operator=(const ColumnWriter&) = default;
  virtual ~ColumnWriter() = default;

  ColumnWriter& Write(std::string_view text);

  /// Writes the text and ends the line.
  ColumnWriter& Line(std::string_view text = {});

  ColumnWriter& EmptyLines(int count);

  /// Writes blanks up to a column; of the next line when this one has passed it.
  ColumnWriter& Tab(int column);

  /// Writes a text so that its last character stands at `column`.
  ColumnWriter& WriteEndingAt(int column, std::string_view text);

  /// Goes on to the next print zone: columns 1, 15, 29, 43 and 57.
  ColumnWriter& NextZone();

  /// Where the next character goes.
  virtual int Column() const = 0;

 private:
  virtual void Put(std::string_view text) = 0;
  virtual void EndLine() = 0;
};

/// A text file or a print job, collected in memory. Lines end in CR LF.
class TextReport final : public ColumnWriter {
 public:
  /// Starts a new page on the printer: character 12 on a line of its own.
  void FormFeed() { Line("\f"); }

  const std::string& Text() const { return text_; }
  int Column() const override { return column_; }

 private:
  void Put(std::string_view text) override;
  void EndLine() override;

  std::string text_;
  int column_ = 1;
};

/// Moves a layout `margin` columns to the right. Empty lines stay empty.
class Indented final : public ColumnWriter {
 public:
  Indented(ColumnWriter& target, int margin) : target_(&target), margin_(margin) {}

  int Column() const override;

 private:
  void Put(std::string_view text) override;
  void EndLine() override { target_->Line(); }

  ColumnWriter* target_;
  int margin_;
};

}  // namespace korvane
