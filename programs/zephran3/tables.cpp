/*
 * Lays out model curves as columns of numbers, for a file and for the printer. ColumnOf turns one
 * quantity of a curve into a column, the table builders put columns side by side, and HeadingsOf
 * and WriteRows turn them into text. Curves with common strains share one strain column, while
 * ductile curves bring their own. Both outputs are collected in a TextReport and handed over whole
 * at the end.
 */
#include "zephran3/tables.h"

#include <algorithm>
#include <span>
#include <string>

#include "text/numbers.h"
#include "text/strings.h"

namespace korvane::zephran3 {
namespace {

constexpr std::string_view kModelOutputFile = "animodel.amo";
// The number patterns passed to WriteRows are seven characters wide too. Change them together, or
// the headings and fillers no longer line up with the numbers.
constexpr int kFieldWidth = 7;

struct Column {
  std::string heading;
  std::vector<double> values;
};
using ModelCurveTable = std::vector<Column>;

// Pairs a heading with the member of ModelPoint that is printed below it, so one ColumnOf serves
// all quantities.
struct Quantity {
  std::string_view name;
  double ModelPoint::*value;
};
constexpr Quantity kStrain{"lnS", &ModelPoint::strain};
// Reads the same member as kStrain; just the heading depends on the kind of strain.
constexpr Quantity kShear{"gamma", &ModelPoint::strain};
constexpr Quantity kLogDegree{"lnP", &ModelPoint::log_degree};
constexpr Quantity kShape{"   T", &ModelPoint::shape};

Column ColumnOf(const ModelCurve& curve, Quantity quantity,
                std::optional<std::size_t> number = std::nullopt) {
  // The values start with the 0 of the undeformed rock, so a column is one longer than its curve.
  // The number and a blank follow the name, as in "lnP2 ".
  Column column{std::string(quantity.name) + (number ? std::to_string(*number) : "") + " ", {0}};
  for (const ModelPoint& point : curve) column.values.push_back(point.*quantity.value);
  return column;
}

/// For curves that share their strains: those, and then the quantities of each curve.
ModelCurveTable CommonStrainTable(const ModelResults& results,
                                  std::initializer_list<Quantity> quantities) {
  const std::vector<ModelCurve>& curves = results.curves;
  const Quantity strain = results.parameters.strain == Strain::SimpleShear ? kShear : kStrain;
  // The strains come from the first curve alone, so row n of the other curves must belong to the
  // same strain. Without curves the table is a strain column holding its single 0.
  ModelCurveTable table{ColumnOf(curves.empty() ? ModelCurve{} : curves.front(), strain)};
  for (std::size_t i = 0; i < curves.size(); ++i) {
    for (const Quantity quantity : quantities) {
      table.push_back(ColumnOf(curves[i], quantity, i + 1));
    }
  }
  return table;
}

/// The headings of this file only count its columns.
ModelCurveTable DuctileFileTable(const std::vector<ModelCurve>& curves) {
  ModelCurveTable table;
  for (const ModelCurve& curve : curves) {
    table.push_back(ColumnOf(curve, kStrain, table.size() + 1));
    // Holds ln P although it is headed as strain. The second curve thus has its strains under lnS3
    // and its ln P under lnS4. T has no column in this table.
    table.push_back(ColumnOf(curve, {kStrain.name, kLogDegree.value}, table.size() + 1));
  }
  return table;
}

std::string HeadingsOf(std::span<const Column> table) {
  std::string line;
  for (const Column& column : table) line += AlignRight(column.heading, kFieldWidth);
  return line;
}

/// `filler` stands where a column has ended before the others.
void WriteRows(ColumnWriter& out, std::span<const Column> table, std::string_view pattern,
               std::string_view filler = {}) {
  // The longest column sets the number of rows, since ductile curves may differ in length.
  std::size_t rows = 0;
  for (const Column& column : table) rows = std::max(rows, column.values.size());
  for (std::size_t row = 0; row < rows; ++row) {
    std::string line;
    for (const auto& [heading, values] : table) {
      line += row < values.size() ? FormatPattern(pattern, static_cast<float>(values[row]))
                                  : AlignRight(filler, kFieldWidth);
    }
    // With the empty filler a finished column is seven blanks, which keeps later columns in place;
    // at the end of a line they are trimmed.
    out.Line(TrimRight(line));
  }
}

void PrintRows(ColumnWriter& out, std::span<const Column> table) {
  // The caller has already written the heading, and the Line() here leaves a blank line below it.
  WriteRows(out.Line(), table, "####.##");
  out.EmptyLines(2);
}

void PrintCommonStrainTable(ColumnWriter& out, const ModelResults& results, Quantity quantity) {
  const ModelCurveTable table = CommonStrainTable(results, {quantity});
  // Unlike that of the ductile model, this heading ends in two blanks.
  PrintRows(out.Write(HeadingsOf(table)).Line("  "), table);
}

/// Each curve stands beside its own strains, in blocks that fit the width of the paper.
void PrintDuctileTable(ColumnWriter& out, const std::vector<ModelCurve>& curves,
                       Quantity quantity) {
  // Five pairs of columns take 5 * 2 * 7 = 70 characters.
  constexpr std::size_t kCurvesInBlock = 5;
  for (std::size_t first = 0; first < curves.size(); first += kCurvesInBlock) {
    ModelCurveTable block;
    for (std::size_t i = first; i < std::min(first + kCurvesInBlock, curves.size()); ++i) {
      block.push_back(ColumnOf(curves[i], kStrain));
      // Numbers run on through the blocks: with seven curves the second block starts at number 6.
      block.push_back(ColumnOf(curves[i], quantity, i + 1));
    }
    PrintRows(out.Line(HeadingsOf(block)), block);
  }
}

void PrintParameters(ColumnWriter& out, const ModelParameters& parameters) {
  // The curve values mean something different in each branch below: susceptibilities, viscosity
  // ratios, grain P or a/c ratios. They are formatted once and printed under the fitting label.
  std::string values;
  for (const float value : parameters.curve_values) values += StandardNumber(value);
  const auto print_susceptibility = [&] {
    out.Write("   INTRINSIC SUSCEPTIBILITY :").Line(StandardNumber(parameters.susceptibility));
  };

  if (parameters.model == Model::Passive) {
    out.Write("   INTRINSIC SUSCEPTIBILITIES : ").Line(values);
    return;
  }
  if (parameters.model == Model::Ductile) {
    print_susceptibility();
    out.Write("   GRAIN TO MATRIX VISCOSITY RATIOS :").Line(values);
    return;
  }
  out.Write("   MAGNETIC GRAINS :").Line(NameOf(parameters.grain_anisotropy));
  out.Write("   MAGNETIC GRAIN SHAPES :").Line(NameOf(parameters.grain_shape));
  if (parameters.CurvesByGrainDegree()) {
    out.Write("   grain P VALUES :").Line(values);
    return;
  }
  // Here the grain P follows from the axial ratio and the susceptibility, as in GrainDegreeOf, so
  // the susceptibility is printed in its place.
  if (parameters.grain_anisotropy == GrainAnisotropy::Shape) {
    print_susceptibility();
  } else {
    out.Write("   grain P VALUE :").Line(StandardNumber(parameters.grain_degree));
  }
  out.Write("   a/c GRAIN RATIOS :").Line(values).Line();
}

}  // namespace

void WriteModelFile(const Files& files, const ModelResults& results) {
  const bool ductile = results.parameters.model == Model::Ductile;
  const ModelCurveTable table =
      ductile ? DuctileFileTable(results.curves) : CommonStrainTable(results, {kLogDegree, kShape});
  TextReport file;
  // The common strain heading starts with an extra blank that its rows do not have.
  file.Write(ductile ? "" : " ").Line(HeadingsOf(table));
  WriteRows(file, table, "###.###", "0.000");
  files.Write(kModelOutputFile, file.Text());
}

void PrintModelResults(Printer& printer, const ModelResults& results) {
  const ModelParameters& parameters = results.parameters;
  TextReport job;
  job.EmptyLines(2).Write("   ").Write(NameOf(parameters.model)).Write(" , ");
  job.Write(NameOf(parameters.strain)).Write("        FILE :").Line(kResultLabel).Line();
  // All curves are printed for ln P first and then again for T, whereas the file for common
  // strains has both side by side.
  for (const Quantity quantity : {kLogDegree, kShape}) {
    if (parameters.model == Model::Ductile) {
      PrintDuctileTable(job, results.curves, quantity);
    } else {
      PrintCommonStrainTable(job, results, quantity);
    }
  }
  PrintParameters(job, parameters);
  printer.Print(job);
}

}  // namespace korvane::zephran3
