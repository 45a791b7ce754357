/*
 * Draws the direction symbols from turtle strings, centre dots and rings. Strokes composes the
 * strings for a size unit, MakeShapes puts them in symbol order, and ShapeOf keeps the finished
 * tables for all units. The plotting functions differ mainly in how they choose place, size and
 * ink before they meet in DrawSymbolShape; SymbolReach measures the same shapes without drawing.
 * Strokes scale with the unit in pixels, but rings scale with the width of the window.
 */
#include "symbols/direction_symbols.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "net/equal_area.h"
#include "text/numbers.h"

namespace korvane {
namespace {

constexpr int kNormalUnit = kNormalSymbolUnit;
constexpr int kLargeUnit = 6;

/// The turtle strings of the marks that shapes are made of, for a size unit in pixels.
class Strokes {
 public:
  // The divisions round down to whole pixels: unit 4 gives a half width of 6 and an offset of 2,
  // unit 6 gives 9 and 3. The offset shifts the triangles so that the symbol's place lies inside
  // them.
  explicit Strokes(int unit)
      : s_(unit), half_width_((3 * unit + 1) / 2), offset_((half_width_ + 1) / 3) {}

  // The N before each move brings the pen back, so all arms start at the centre and further marks
  // can follow.
  std::string Arms(std::string_view headings) const { return Moves(headings, s_, "N"); }
  std::string Diagonals() const { return Arms("EFGH"); }
  std::string LongCross() const { return Moves("LRUD", 1.25 * s_, "N"); }
  // A blank diagonal move leads to the lower right corner, and the outline ends there again. At
  // unit 4 the corner is (4, 4) and the sides are 8 long, which covers 9 pixels. FilledSquare
  // relies on this end point to nest its smaller squares in the same corner.
  std::string Square() const { return Moves("F", s_, "B") + Moves("ULDR", 2 * s_); }
  std::string FilledSquare() const { return Square() + Nested("ULDR", 2 * s_); }

  std::string FilledTriangleUp() const {
    return Moves("D", offset_, "B") + Nested("LEFL", half_width_);
  }
  // Leaves the pen in the middle of the top edge, not at the centre. Stem and TriangleDownFilling
  // start from there, so they must come after it; Stem returns the pen, which lets the filling
  // follow it.
  std::string TriangleDown() const { return Moves("U", offset_, "B") + Moves("LFEL", half_width_); }
  std::string TriangleDownFilling() const { return Nested("LFEL", half_width_); }
  std::string Stem() const { return Moves("U", offset_, "N"); }

  std::string Disc() const {
    std::string rays;
    // Rays 3 degrees apart fill the disc. The last, at 360, repeats the first and leaves the
    // turtle upright again.
    for (int angle = 0; angle <= 360; angle += 3) rays += "TA" + std::to_string(angle) + Arms("U");
    return rays;
  }

  std::string NarrowTriangle() const {
    const std::string depth = std::to_string(s_ + offset_);
    std::string strokes = Moves("U", s_);
    // Each pass draws a triangle from the apex and returns to it, one pixel narrower on each side
    // than the last. At unit 4 the first is "M-4,+6R 8M-4,-6": a base of 8, where the usual
    // triangle has 12, at the same height of 6.
    for (int j = s_; j > 0; --j) {
      const std::string across = "M-" + std::to_string(j);
      strokes.append(across).append(",+").append(depth).append(Moves("R", 2 * j));
      strokes.append(across).append(",-").append(depth);
    }
    return strokes;
  }

 private:
  static std::string Moves(std::string_view headings, double length, std::string_view prefix = {}) {
    // NumberText puts a blank before a positive length, as in "NL 4"; the turtle reader skips
    // blanks.
    std::string moves;
    for (const char heading : headings) moves.append(prefix) += heading + NumberText(length);
    return moves;
  }

  /// Ever smaller closed figures from one corner, which fill the largest.
  static std::string Nested(std::string_view headings, int largest) {
    std::string moves;
    for (int length = largest; length > 0; --length) moves += Moves(headings, length);
    return moves;
  }

  int s_;
  int half_width_;
  int offset_;
};

enum class Centre { Untouched, Dot, ForegroundDot, Cleared };
enum class Ring { None, Plain, VerticalDiameter, HorizontalDiameter };

struct Shape {
  Shape(Centre its_centre, Ring its_ring, std::string_view turtle_commands)
      : centre(its_centre), ring(its_ring), strokes(turtle_commands) {}

  Centre centre;
  Ring ring;
  Stamp strokes;
};

using Shapes = std::array<Shape, kSymbolCount>;

// The position in this list is the symbol's number less 1, so the order must not change. Shape has
// no default constructor, so a list with too few entries does not compile.
Shapes MakeShapes(int unit) {
  const Strokes s(unit);
  return {{
      {Centre::Dot, Ring::None, s.FilledSquare()},
      {Centre::Dot, Ring::None, s.FilledTriangleUp()},
      {Centre::Dot, Ring::Plain, s.Disc()},
      {Centre::Untouched, Ring::Plain, ""},
      {Centre::ForegroundDot, Ring::Plain, ""},
      {Centre::Dot, Ring::Plain, s.Arms("LRUD")},
      {Centre::Dot, Ring::Plain, s.Diagonals()},
      {Centre::Untouched, Ring::VerticalDiameter, ""},
      {Centre::Untouched, Ring::HorizontalDiameter, ""},
      {Centre::Dot, Ring::None, s.LongCross() + s.Diagonals()},
      {Centre::Dot, Ring::None, s.Diagonals()},
      {Centre::Dot, Ring::None, s.LongCross()},
      {Centre::Dot, Ring::None, s.Diagonals() + s.Square()},
      {Centre::Dot, Ring::None, s.Square()},
      {Centre::Cleared, Ring::None, s.Square()},
      {Centre::Dot, Ring::None, s.Arms("ULDR") + s.Square()},
      {Centre::Dot, Ring::None, s.Arms("UD") + s.Square()},
      {Centre::Dot, Ring::None, s.Arms("LR") + s.Square()},
      {Centre::Cleared, Ring::None, s.TriangleDown()},
      {Centre::Dot, Ring::None, s.TriangleDown() + s.TriangleDownFilling()},
      {Centre::Cleared, Ring::None, s.TriangleDown() + s.Stem()},
      {Centre::Dot, Ring::None, s.TriangleDown() + s.Stem() + s.TriangleDownFilling()},
  }};
}

/// None for a number or a unit that has no shape.
const Shape* ShapeOf(SymbolNumber symbol, int unit) {
  // Built once, on the first call; the pointers handed out stay valid because the tables never
  // change afterwards.
  static const std::vector<Shapes> by_unit = [] {
    std::vector<Shapes> shapes;
    for (int each = 1; each <= kLargeUnit; ++each) shapes.push_back(MakeShapes(each));
    return shapes;
  }();
  const int number = static_cast<int>(symbol);
  if (number < 1 || number > kSymbolCount || unit < 1 || unit > kLargeUnit) return nullptr;
  return &by_unit[unit - 1][number - 1];
}

/// The radius of a ring, as a share of the width of the window.
double RingRadius(int unit) {
  // The division must be in floating point: unit 6 gives 1.5 times 0.0075, or 0.01125, where whole
  // numbers would give the normal radius.
  return 0.0075 * (unit / double{kNormalUnit});
}

int UnitOf(SymbolSize size) {
  return size == SymbolSize::Large ? kLargeUnit : kNormalUnit;
}

void DrawSymbolShape(Graphics& graphics, const WorldWindow& window, Point point,
                     SymbolNumber symbol, int unit, Graphics::Ink ink) {
  // Set before the lookup, so the window is left in place even when the symbol draws nothing.
  graphics.SetWindow(window);
  const Shape* const found = ShapeOf(symbol, unit);
  if (found == nullptr) return;
  const Shape& shape = *found;
  const double radius = RingRadius(unit) * (window.right - window.left);
  const auto [x, y] = point;

  if (shape.centre == Centre::Dot) graphics.Dot(point, ink);
  if (shape.centre == Centre::ForegroundDot) graphics.Dot(point);
  graphics.Turtle(point, shape.strokes, ink);
  if (shape.ring != Ring::None) graphics.Circle(point, radius, ink);
  if (shape.ring == Ring::HorizontalDiameter) graphics.Line({x - radius, y}, {x + radius, y}, ink);
  if (shape.ring == Ring::VerticalDiameter) graphics.Line({x, y - radius}, {x, y + radius}, ink);
  // Comes last, so that the black pixel stays on top of whatever the centre held.
  if (shape.centre == Centre::Cleared) graphics.Dot(point, Colour::Black);
}

}  // namespace

void PlotSymbol(Graphics& graphics, const WorldWindow& window, Point point, SymbolNumber symbol,
                Colour colour, SymbolSize size) {
  DrawSymbolShape(graphics, window, point, symbol, UnitOf(size), colour);
}

void PlotSymbolAtUnit(Graphics& graphics, const WorldWindow& window, Point point,
                      SymbolNumber symbol, Colour colour, int unit) {
  DrawSymbolShape(graphics, window, point, symbol, unit, colour);
}

double SymbolReach(SymbolNumber symbol, int unit) {
  const Shape* const shape = ShapeOf(symbol, unit);
  if (shape == nullptr) return 0;
  double reach = 0;  // the dot at the centre
  for (const auto [x, y] : shape->strokes.Offsets()) reach = std::max(reach, std::hypot(x, y));
  // Each pixel of a ring lies within half a pixel of the circle, across it.
  if (shape->ring != Ring::None) {
    // A ring's radius is a share of the window's width, which spans one pixel step fewer than the
    // screen has columns.
    reach = std::max(reach, RingRadius(unit) * (Screen::kWidth - 1) + 0.5);
  }
  return reach;
}

void PlotNetSymbol(Graphics& graphics, Direction direction, char code, SymbolSize size,
                   Colour colour, const SymbolTable& table) {
  // A code that the table does not hold gives None, for which only the window is set.
  PlotSymbol(graphics, kNetWindow, EqualAreaPoint(direction), table.SymbolOf(code), colour, size);
}

void PlotEditorSymbol(Graphics& graphics, const WorldWindow& window, Point point,
                      SymbolNumber symbol) {
  if (symbol != SymbolNumber::FilledTriangle) {
    return DrawSymbolShape(graphics, window, point, symbol, kNormalUnit, std::nullopt);
  }
  graphics.SetWindow(window);
  // Bypasses the shape table, and with it the centre dot of symbol 2.
  graphics.Turtle(point, Strokes(kNormalUnit).NarrowTriangle());
}

}  // namespace korvane
