/*
 * Writes the separation report as rows of text at fixed columns. WriteReport picks the layout of
 * the medium and hands it to a ReportWriter, which finds the principal axes of both tensors once,
 * in its constructor, and then writes the sections from top to bottom. Table positions are given
 * as screen columns and shifted for the printer. Rows can only be written in their final order, as
 * each one starts where the last has ended.
 */
#include "tambro3/report.h"

#include "anisotropy/factors.h"
#include "text/numbers.h"
#include "text/strings.h"

namespace korvane::tambro3 {
namespace {

/// What differs between the screen and the printer.
struct Layout {
  // The columns in this struct are final: they go straight to the writer, without the shift.
  int label_column;
  int shift;  ///< of the tables, from their columns on the screen
  int gap;    ///< the empty lines between two rows
  int title_column;
  int norming_factor_column;
  int characteristic_column;
  int factor_title_column;
  /// In full, every failed factor takes a line of its own, which scrolls results off a screen.
  bool shortens_failed_factors;
};

constexpr Layout kScreenLayout{.label_column = 2,
                               .shift = 0,
                               .gap = 0,
                               .title_column = 21,
                               .norming_factor_column = 16,
                               .characteristic_column = 30,
                               .factor_title_column = 21,
                               .shortens_failed_factors = true};
constexpr Layout kPrinterLayout{.label_column = 5,
                                .shift = 4,
                                .gap = 1,
                                .title_column = 26,
                                .norming_factor_column = 15,
                                .characteristic_column = 29,
                                .factor_title_column = 35,
                                .shortens_failed_factors = false};

// The pitch of the component and factor tables. It has to agree with their patterns, ###.#### and
// ####.###, which are eight characters wide, or the headings no longer stand over their values.
constexpr int kFieldWidth = 8;

// Nothing separates the fields, so the pattern's width sets the pitch: six values that fit
// ###.#### take 48 columns.
std::string InFields(std::string_view pattern, std::span<const double> values) {
  std::string text;
  for (const double value : values) text += FormatPattern(pattern, value);
  return text;
}

// Keeps references to the writer, the report and the layout, which must therefore outlive it.
class ReportWriter {
 public:
  ReportWriter(ColumnWriter& out, const Report& report, const Layout& layout)
      : out_(out),
        report_(report),
        result_(report.separation),
        layout_(layout),
        total_axes_(PrincipalAxesOf(TensorMatrixVector(result_.total))),
        ferro_axes_(PrincipalAxesOf(TensorMatrixVector(result_.ferro))) {}

  void Write() {
    Label(Upper(report_.base_name)).Tab(layout_.title_column);
    out_.Line("LOW-FIELD SEPARATION OF FERROMAGNETIC COMPONENT");
    Label("n =").Line(StandardNumber(static_cast<double>(result_.specimen_count)));
    Components();
    out_.Line();
    Correlations();
    out_.Line();
    PrincipalValues();
    // On the printer this adds to the empty line that the last row has already left, so two lines
    // part the sections; on the screen the gap is 0 and nothing is added.
    out_.EmptyLines(layout_.gap);
    Factors();
    out_.EmptyLines(layout_.gap);
    Tab(17).Write("PRINCIPAL DIRECTIONS");
    EndRow(51, "NORMED TENSOR");
    Directions("TOTAL", total_axes_, result_.total);
    Directions("FERRO", ferro_axes_, result_.ferro);
  }

 private:
  ColumnWriter& Label(std::string_view text) { return out_.Tab(layout_.label_column).Write(text); }
  // Screen column 21 becomes 25 on the printer, where the shift is 4.
  ColumnWriter& Tab(int screen_column) { return out_.Tab(screen_column + layout_.shift); }
  // A row takes one line on the screen and, with its gap, two on the printer.
  void EndRow() { out_.Line().EmptyLines(layout_.gap); }

  void EndRow(int screen_column, std::string_view text) {
    Tab(screen_column).Write(text);
    EndRow();
  }

  void Components() {
    EndRow(31, "NORMED TENSOR COMPONENTS");
    std::string headings;
    for (const std::string_view name : kComponentNames) headings += AlignRight(name, kFieldWidth);
    EndRow(21, headings);
    ComponentRow("TOTAL", result_.total);
    ComponentRow("FERRO", result_.ferro);
    ComponentRow("FERRO STD. ERRORS", result_.ferro_errors);
  }

  void ComponentRow(std::string_view label, const Vector<6>& values) {
    Label(label);
    EndRow(21, InFields("###.####", values));
  }

  void Correlations() {
    EndRow(31, "CORRELATION COEFFICIENTS");
    std::string row;
    // A coefficient can be none, so the optional itself goes to FormatPattern; InFields takes
    // plain numbers only.
    for (const std::optional<double>& coefficient : result_.correlations) {
      row += FormatPattern("###.####", coefficient);
    }
    EndRow(21, row);
  }

  void PrincipalValues() {
    out_.Tab(layout_.norming_factor_column).Write("NORM. FACT.").Tab(30).Write("MEAN SUSC.");
    EndRow(46, "NORMED PRINCIPAL SUSC.");
    Label("TOTAL").Tab(layout_.norming_factor_column);
    out_.Write(FormatPattern("########.#", result_.mean_norming_factor));
    out_.Tab(layout_.characteristic_column);
    out_.Write(FormatPattern("########.#", result_.mean_characteristic));
    EndRow(42, InFields("####.####", total_axes_.values));
    // The norming factor and the mean susceptibility are averages over the measured specimens. The
    // fitted tensor has neither, so its row leaves those two columns empty.
    Label("FERRO");
    EndRow(42, InFields("####.####", ferro_axes_.values));
  }

  void Factors() {
    out_.Tab(layout_.factor_title_column).Write("ANISOTROPY FACTORS");
    EndRow();
    for (int slot = 0; slot < kListedFactors; ++slot) {
      // The value fields start at column 21 and are eight wide, so a heading of two letters at
      // column 27 stands over the last two characters of the first field, 27 and 28.
      Tab(27 + kFieldWidth * slot).Write(AlignLeft(report_.factors.slots[slot].ShortName(2, 2), 2));
    }
    EndRow();
    FactorRow("TOTAL", total_axes_);
    FactorRow("FERRO", ferro_axes_);
  }

  void FactorRow(std::string_view label, const PrincipalAxes& axes) {
    const FactorValues values = ComputeAnisotropyFactors(report_.factors, axes.values);
    Label(label);
    for (int slot = 0; slot < kListedFactors; ++slot) {
      // The short text is eight characters wide, as the field is, so the factors after it keep
      // their columns.
      const bool shortened = layout_.shortens_failed_factors && values[slot] == kFactorFailed;
      Tab(21 + kFieldWidth * slot);
      out_.Write(shortened ? "  %1E+09" : FormatPattern("####.###", values[slot]));
    }
    EndRow();
  }

  // Sets the directions beside the tensor in two rows: the declinations with the components 11, 22
  // and 33, the inclinations with 12, 23 and 13.
  void Directions(std::string_view label, const PrincipalAxes& axes,
                  std::span<const double, 6> tensor) {
    Label(label).Write("    D");
    Angles(axes, &Direction::declination);
    // Line instead of EndRow leaves no gap here, so the two rows of one tensor stay together on
    // the printer.
    Tab(42).Line(InFields("####.####", tensor.first(3)));
    Label("SYSTEM   I");
    Angles(axes, &Direction::inclination);
    EndRow(42, InFields("####.####", tensor.last(3)));
  }

  void Angles(const PrincipalAxes& axes, double Direction::*angle) {
    const std::array<Direction, 3> directions = axes.Directions();
    for (int axis = 0; axis < 3; ++axis) {
      // Whole degrees in fields of five at the screen columns 18, 25 and 32; the last ends at 36,
      // clear of the tensor at 42.
      Tab(18 + 7 * axis).Write(FormatPattern("#####", directions[axis].*angle));
    }
  }

  ColumnWriter& out_;
  const Report& report_;
  // Must stay declared before the axes: members are initialised in the order of declaration, and
  // both axes are computed through this reference.
  const Separation& result_;
  const Layout& layout_;
  PrincipalAxes total_axes_;
  PrincipalAxes ferro_axes_;
};

}  // namespace

void WriteReport(ColumnWriter& out, const Report& report, Medium medium) {
  ReportWriter(out, report, medium == Medium::Printer ? kPrinterLayout : kScreenLayout).Write();
}

}  // namespace korvane::tambro3
