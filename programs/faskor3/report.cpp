/*
 * Lays out orientation tensors as text twice: for the screen at once, and for a printer copy that
 * is sent at the end. Titles and blocks go through the same writers with different columns, so
 * both copies keep one layout. Screen text passes through one routine that counts the rows shown
 * since the last stop, and holds the screen before unread ones would scroll off. Finish belongs
 * after the last block, because the printer copy grows until then.
 */
#include "faskor3/report.h"

#include <chrono>

#include "text/numbers.h"
#include "text/strings.h"

namespace korvane::faskor3 {
namespace {

// The empty line and the prompt that Hold writes.
constexpr int kRowsToHold = 2;
// An empty line, two lines of explanation and the line for the answer in AskCode.
constexpr int kRowsToAskCode = 4;

struct Columns {
  int label;
  int parameters;
  int eigenvalues;
  int title_end;
};

// Three eigenvalue fields of 10 characters from column 40 end in column 69, where the title ends
// too; on the printer these are 45 and 74. The parameters take 4 * 7 + 9 = 37 characters, which
// fit before the eigenvalues in both layouts.
constexpr Columns kScreenColumns{2, 1, 40, 69};
constexpr Columns kPrinterColumns{5, 5, 45, 74};

void WriteTitle(ColumnWriter& out, const Columns& columns, std::string_view base_name,
                const std::optional<std::string>& note) {
  out.Line().Tab(columns.label).Write(Upper(base_name));
  out.WriteEndingAt(columns.title_end, "CALCULATION OF ORIENTATION TENSOR").Line();
  if (note) out.Tab(columns.label).Line(*note);
}

// The parameter type narrows a double to single precision before it is formatted; an empty value
// stays empty.
std::string Formatted(std::string_view pattern, std::optional<float> value) {
  return FormatPattern(pattern, value);
}

std::string AxisText(const std::optional<Direction>& axis) {
  // Ten characters, like the 7 + 1 + 2 below, so that a missing axis does not shift the next one.
  if (!axis) return "      -/ -";
  return Formatted("#######", axis->declination) + "/" + Formatted("##", axis->inclination);
}

void WriteBlock(ColumnWriter& out, const Columns& columns, std::string_view label,
                const OrientationTensor& tensor) {
  out.Line().Tab(columns.label).Write(label);
  out.Tab(columns.eigenvalues).Line("        T1        T2        T3");

  out.Tab(columns.parameters).Write("     QL     QF     QI     QT       QP");
  out.Tab(columns.eigenvalues);
  for (const std::optional<double>& value : tensor.values) {
    out.Write(Formatted("######.###", value));
  }

  out.Line().Tab(columns.parameters);
  for (const auto& parameter : {tensor.linear, tensor.planar, tensor.random, tensor.shape}) {
    out.Write(Formatted("####.##", parameter));
  }
  out.Write(Formatted("######.##", tensor.strength)).Tab(columns.eigenvalues);
  for (const std::optional<Direction>& axis : tensor.axes) out.Write(AxisText(axis));
  out.Line();
}

}  // namespace

Report::Report(Platform& platform, TensorOutputKind kind, std::string_view base_name,
               const std::optional<std::string>& note)
    : platform_(platform), kind_(kind) {
  TextReport title;
  WriteTitle(title, kScreenColumns, base_name, note);
  platform_.console.Clear();
  Show(title, kRowsToHold);
  WriteTitle(printout_, kPrinterColumns, base_name, note);
}

void Report::AddBlock(Element element, std::string_view set_name, const OrientationTensor& tensor) {
  const std::string label =
      std::string(element == Element::Foliation ? "FOLIATION " : "LINEATION ").append(set_name);
  const std::string count = StandardNumber(static_cast<double>(tensor.count));
  TextReport block;
  // The count goes to the screen only; the printer gets the bare label.
  WriteBlock(block, kScreenColumns, label + "  [N =" + count + "]", tensor);
  Show(block, kRowsToHold);
  WriteBlock(printout_, kPrinterColumns, label, tensor);
}

void Report::ShowLetters(const StructureLetters& letters) {
  TextReport table;
  table.Line().Write(" Foliations").Tab(20).Line("Lineations");
  for (std::size_t i = 0; i < letters.LongerListSize(); ++i) {
    table.Write(" ");
    if (i < letters.foliations.size()) table.Write(letters.foliations[i].Text());
    if (i < letters.lineations.size()) table.Tab(20).Write(letters.lineations[i].Text());
    table.Line();
  }
  Show(table, kRowsToAskCode);
}

void Report::Hold() {
  Console& console = platform_.console;
  if (kind_ == TensorOutputKind::Screen) {
    console.Line();
    console.AskLine(" Press ENTER to Continue");
  } else {
    console.Pause(std::chrono::seconds(3));
  }
  unread_rows_ = 0;
}

std::string Report::AskCode() {
  Console& console = platform_.console;
  console.Line().Line(" CODE for PALEO and TECTO");
  console.Line(" (ENTER -> no calculation in these coordinates)");
  // An answer shows that the user has caught up, so the count starts afresh.
  unread_rows_ = 0;
  return Upper(console.AskLine());
}

void Report::Finish() {
  if (kind_ != TensorOutputKind::ScreenAndPrinter) return;
  printout_.FormFeed();
  platform_.printer.Print(printout_);
}

void Report::Show(const TextReport& text, int spare_rows) {
  const std::vector<std::string> lines = SplitLines(text.Text());
  const int rows = static_cast<int>(lines.size());
  // With 25 rows, 19 unread, 4 new and 2 spare ones just fit; with 20 unread the screen is held
  // first. A text is not split between two screens.
  if (unread_rows_ + rows + spare_rows > platform_.CurrentScreen().Rows()) Hold();
  for (const std::string& line : lines) platform_.console.Line(line);
  unread_rows_ += rows;
}

}  // namespace korvane::faskor3
