/*
 * Turns a `Report` into text once, as `Figures`, and lays that text out either beside the net on
 * the screen or in a file. The method picks the layout: Ellwood & Whitney gets mean directions and
 * scatter angles, the others also get principal values, a second row of angles and the anisotropy
 * factors. Screen and file do not depend on each other, as each entry point builds its own
 * `Figures`.
 */
#include "telvo3/report.h"

#include <array>
#include <utility>

#include "platform/paths.h"
#include "text/numbers.h"
#include "text/strings.h"

namespace korvane::telvo3 {
namespace {

constexpr std::string_view kAxisHeading = "    K1     K2     K3 ";
constexpr int kTableColumn = 60;
// Three fields of 7 make 21, so the table takes columns 60 to 80.
constexpr int kTableWidth = 21;
constexpr int kFieldWidth = 7;

using Triple = std::array<std::string, 3>;

// Without a separator the figures are kept apart just by the blanks that pad them to their
// pattern.
std::string Joined(const Triple& texts, const std::string& separator = {}) {
  return texts[0] + separator + texts[1] + separator + texts[2];
}

/// Every figure of a report, formatted once for both the screen and the file.
struct Figures {
  explicit Figures(const Report& report) : count(StandardNumber(report.specimen_count)) {
    const auto angle = [](double degrees) { return FormatPattern("#####.#", degrees); };
    const Vector3& principal_values = report.results.principal_values;
    for (std::size_t i = 0; i < 3; ++i) {
      const AxisRegion& region = report.results.axes[i];
      const Direction mean = DirectionOf(region.centre);
      values[i] = FormatPattern("###.###", principal_values[i]);
      declinations[i] = angle(mean.declination);
      inclinations[i] = angle(mean.inclination);
      major_angles[i] = angle(region.major.angle);
      minor_angles[i] = angle(region.minor.angle);
    }
    // The factors fill two rows of three: number 4, counted from 0, goes to row 4 / 3 = 1, place 4
    // % 3 = 1. There is room for six.
    const FactorValues computed = ComputeAnisotropyFactors(report.factors, principal_values);
    for (std::size_t i = 0; i < computed.size(); ++i) {
      const std::string name = Trim(report.factors.slots[i].name);
      // Trimmed first, so that leading blanks do not use up the two characters. The padding keeps
      // the width at two, on which the columns of the file rest.
      factor_names[i / 3][i % 3] = AlignLeft(FirstCharacters(name, 2), 2);
      factors[i / 3][i % 3] = FormatPattern("###.###", computed[i]);
    }
  }

  std::string count;
  Triple values;
  Triple declinations;
  Triple inclinations;
  Triple major_angles;
  Triple minor_angles;
  std::array<Triple, 2> factor_names;
  std::array<Triple, 2> factors;
};

/// Writes the table from the top down. A number too wide for its field would carry its row over the
/// edge of the screen and on into the net, so such a row goes on below instead.
class Table {
 public:
  Table(Console& console, const Figures& figures) : console_(console) {
    console_.At(1, 69).Write("N =").Write(figures.count);
  }

  Table& Skip(int rows = 1) {
    row_ += rows;
    return *this;
  }

  Table& Line(std::string_view text) {
    console_.At(row_, kTableColumn).Write(text);
    return Skip();
  }

  // Three fields of 7 fill the 21 columns exactly and stay on one row. With widths 7, 8 and 7 the
  // sum is 22, so the third goes on the next row and all that follows moves down by one.
  Table& Line(const Triple& fields) {
    std::string line;
    for (const std::string& field : fields) {
      const std::string text = Fitted(field);
      if (Width(line + text) > kTableWidth) Line(std::exchange(line, {}));
      line += text;
    }
    return Line(line);
  }

  Table& Names(const Triple& names) {
    return Line(Triple{AlignRight(names[0], kFieldWidth), AlignRight(names[1], kFieldWidth),
                       AlignRight(names[2], kFieldWidth)});
  }

 private:
  /// A number that is wider than the whole table takes an exponent.
  static std::string Fitted(const std::string& field) {
    // The first character is dropped before the number is read, and "%" is put in front of the new
    // text.
    return Width(field) <= kTableWidth ? field : "%" + NumberText(LeadingNumber(field.substr(1)));
  }

  Console& console_;
  int row_ = 2;
};

// The angles end on row 11. With 1 row skipped the factors take rows 13 to 16, with 5 rows 17 to
// 20, provided no row above had to be split.
void ShowStatisticsTable(Console& console, const Figures& figures, int rows_before_factors) {
  Table table(console, figures);
  table.Line(kAxisHeading).Line(figures.values).Skip();
  table.Line(" Mean Directions").Line(figures.declinations).Line(figures.inclinations).Skip();
  table.Line(" Confidence Angles").Line(figures.major_angles).Line(figures.minor_angles);
  table.Skip(rows_before_factors);
  for (const std::size_t i : {0, 1}) table.Names(figures.factor_names[i]).Line(figures.factors[i]);
}

// For this method the major angles are the scatter angles Ci1 to Ci3, and the minor ones are not
// shown.
void ShowScatterTable(Console& console, const Figures& figures) {
  Table table(console, figures);
  table.Skip().Line(" Mean Directions").Line(kAxisHeading);
  table.Line(figures.declinations).Line(figures.inclinations).Skip();
  table.Line(" Scatter Angles").Line("   Ci1    Ci2    Ci3 ").Line(figures.major_angles);
}

std::string_view NameOf(Method method) {
  if (method == Method::EllwoodWhitney) return "Ellwood & Whitney";
  return method == Method::Dravost ? "Dravost" : "Boot Strap";
}

void WriteStatisticsReport(ColumnWriter& out, const Figures& figures) {
  out.Write("Eigen Values        ").Line(Joined(figures.values)).Line();
  out.Write("Mean Directions D   ").Line(Joined(figures.declinations));
  out.Write("Mean Directions I   ").Line(Joined(figures.inclinations)).Line();
  out.Write("Confidence Angles   ").Line(Joined(figures.major_angles));
  out.Write("Confidence Angles   ").Line(Joined(figures.minor_angles)).Line();
  for (const std::size_t i : {0, 1}) {
    // Three names of 2 and two separators of 2 make 10; with 10 blanks the figures start after 20
    // columns, like those of the rows above and the axis heading.
    out.Line().Write(Joined(figures.factor_names[i], ", ")).Write(Blanks(10));
    out.Write(Joined(figures.factors[i]));
  }
}

void WriteScatterReport(ColumnWriter& out, const Figures& figures) {
  out.Write("Mean            D   ").Line(Joined(figures.declinations));
  out.Write("                I   ").Line(Joined(figures.inclinations)).Line();
  out.Write("Scatter Angles      ").Line(Joined(figures.major_angles));
}

}  // namespace

void ShowResultTable(Console& console, const Report& report) {
  const Figures figures(report);
  if (report.method == Method::EllwoodWhitney) return ShowScatterTable(console, figures);
  ShowStatisticsTable(console, figures, report.method == Method::Bootstrap ? 5 : 1);
}

void WriteStatisticsReportFile(const Files& files, std::string_view data_path,
                               const Report& report) {
  const Figures figures(report);
  TextReport out;
  out.Write("File Name             ").Line(report.title);
  out.Write("Coordinate System     ").Line(report.system_name);
  // The 22 blanks put the note right under the name of the system.
  if (report.system_note) out.Write(Blanks(22)).Line(*report.system_note);
  out.Write("Number of Specimens  ").Line(figures.count);
  out.Write("Statistics Used       ").Line(NameOf(report.method)).Line();
  out.Write(Blanks(20)).Line(kAxisHeading);
  if (report.method == Method::EllwoodWhitney) {
    WriteScatterReport(out, figures);
  } else {
    WriteStatisticsReport(out, figures);
  }
  // The number of the method goes into the extension, so results of different methods for one data
  // file do not replace each other, and renumbering `Method` would rename the files.
  const std::string extension = "AS" + std::to_string(static_cast<int>(report.method));
  files.Write(WithExtension(data_path, extension), out.Text());
}

}  // namespace korvane::telvo3
