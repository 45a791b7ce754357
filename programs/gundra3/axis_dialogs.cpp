/*
 * Asks for the ends and marks of both axes, and asks again until they fit together. The questions
 * run minimum, maximum, marks, but the answers are stored with the maximum last, as the tick
 * builder expects. An axis with preset ticks skips the questions. The range of the points is only
 * shown as a guide; what the user types decides the axis.
 */
#include "gundra3/axis_dialogs.h"

#include "anisotropy/engineering.h"
#include "text/numbers.h"
#include "text/strings.h"

namespace korvane::gundra3 {
namespace {

constexpr std::size_t kMostMarks = 8;

std::string ShownValue(const PlotAxis& axis, double value) {
  return axis.scale == Scale::Engineering ? FormatEngineering(value, 4) : StandardNumber(value);
}

// On a powers-of-ten axis the answer is the exponent itself, such as -3 for 0.001.
std::string AskXMinimum(Console& console, const PlotAxis& axis, double lowest) {
  const bool exponents = axis.scale == Scale::PowersOfTen;
  console.Line().Write("THE MINIMUM ").Write(exponents ? "log" : "").Write(axis.name);
  console.Write(" VALUE IS:").Line(ShownValue(axis, lowest));
  console.Write("ENTER MINIMUM VALUE FOR ").Write(axis.name).Write(" AXIS");
  console.Line(exponents ? " (input only Characteristics)" : "");
  return console.AskNumberText({});
}

std::string AskMaximum(Console& console, const PlotAxis& axis, double highest,
                       std::string_view ending) {
  // Three decimals would turn an engineering value such as 0.00025 into 0. Only the value shown is
  // rounded; the user's own text is returned.
  if (axis.scale != Scale::Engineering) highest = RoundHalfUp(highest, 3);
  console.Line().Write("THE MAXIMUM ").Write(axis.scale == Scale::PowersOfTen ? "log " : "");
  console.Write(axis.name).Write(" VALUE IS:").Line(ShownValue(axis, highest));
  console.Write("ENTER MAXIMUM VALUE FOR ").Write(axis.name).Write(" AXIS").Line(ending);
  return console.AskNumberText({});
}

std::vector<std::string> AskMarks(Console& console, const PlotAxis& axis) {
  console.Write("DESCRIPTION OF THE ").Write(axis.name).Line(" AXIS:");
  for (std::vector<std::string> marks;;) {
    const std::string answer = console.AskNumberText("AT VALUE (MAX 8 VALUES, E=>END)", "E");
    // The length is tested after the question, so once eight marks are held one more answer is
    // read and not kept.
    if (Upper(answer) == "E" || marks.size() == kMostMarks) return marks;
    marks.push_back(answer);
  }
}

/// `ending` closes the line that asks for the maximum.
std::vector<Tick> AskTicks(Console& console, const PlotAxis& axis, Range range,
                           std::string_view ending) {
  if (const std::optional<std::vector<Tick>> preset = PresetTicks(axis.scale)) return *preset;
  std::vector<std::string> answers;
  // FromZero and FromOne are not asked for a minimum, since TypedTicks puts their first tick in
  // front.
  if (axis.scale == Scale::Engineering || axis.scale == Scale::PowersOfTen) {
    answers.push_back(AskXMinimum(console, axis, range.minimum));
  }
  const std::string maximum = AskMaximum(console, axis, range.maximum, ending);
  for (const std::string& mark : AskMarks(console, axis)) answers.push_back(mark);
  answers.push_back(maximum);
  return TypedTicks(axis.scale, answers);
}

}  // namespace

Axes PrepareAxes(Console& console, const PlotRequest& request, std::span<const Point> points) {
  const PlotKind& kind = request.kind;
  Axes axes{{std::string(kind.x.name)}, {std::string(kind.y.name)}};
  // Done once, before the loop: inside it, a second round would turn "f(A)" into "f(A)(A)".
  if (kind.y.quantity == Quantity::FoliationAngle) axes.y.name += "(" + request.reference + ")";
  console.EmptyLines(2);
  for (;;) {
    // A complaint about either axis repeats the questions for both, and the new ticks replace the
    // old list whole.
    axes.x.ticks = AskTicks(console, kind.x, RangeOf(points, &Point::x), "");
    axes.y.ticks = AskTicks(console, kind.y, RangeOf(points, &Point::y), ":");
    const std::optional<std::string_view> complaint = ComplaintAbout(axes);
    if (!complaint) return axes;
    console.Line().Line(*complaint);
  }
}

}  // namespace korvane::gundra3
