/*
 * Turns a turtle string into the strokes it draws, starting from a pen at the origin. TraceTurtle
 * works through the string once: Commands removes each prefix, heading and number from the front
 * as it recognises them, while the pen and the turn carry over from one command to the next. An
 * unknown command throws, so no partial list comes back.
 */
#include "platform/turtle.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>
#include <string>

#include "text/numbers.h"
#include "text/strings.h"

namespace korvane {
namespace {

class Commands {
 public:
  explicit Commands(std::string_view text) : rest_(Upper(text)) {
    std::erase_if(rest_, [](char letter) { return letter == ' ' || letter == ';'; });
  }

  bool AtEnd() const { return rest_.empty(); }

  bool Accept(std::string_view word) {
    if (!rest_.starts_with(word)) return false;
    rest_.erase(0, word.size());
    return true;
  }

  double Number() {
    // E is a heading too, so it ends a number: "R5E3" is two moves, not an exponent. A missing or
    // unreadable number counts as 1.
    const std::size_t length = std::min(rest_.find_first_not_of("+-.0123456789"), rest_.size());
    const double number = ParseNumber(rest_.substr(0, length)).value_or(1);
    rest_.erase(0, length);
    return number;
  }

  Point Move() {
    if (Accept("M")) {
      const double x = Number();
      if (!Accept(",")) throw std::invalid_argument("A turtle's M needs two numbers");
      return {x, Number()};
    }
    struct Heading {
      std::string_view letter;
      Point step;
    };
    for (const auto& [letter, step] :
         {Heading{"U", {0, -1}}, Heading{"D", {0, 1}}, Heading{"L", {-1, 0}}, Heading{"R", {1, 0}},
          Heading{"E", {1, -1}}, Heading{"F", {1, 1}}, Heading{"G", {-1, 1}},
          Heading{"H", {-1, -1}}}) {
      if (Accept(letter)) {
        const double length = Number();
        return {step.x * length, step.y * length};
      }
    }
    throw std::invalid_argument("Unknown turtle command: " + rest_);
  }

 private:
  std::string rest_;
};

}  // namespace

std::vector<Stroke> TraceTurtle(std::string_view commands) {
  std::vector<Stroke> strokes;
  Point pen;
  double turn = 0;
  for (Commands input(commands); !input.AtEnd();) {
    if (input.Accept("TA")) {
      turn = input.Number() * std::numbers::pi / 180;
      continue;
    }
    bool returning = input.Accept("N");
    const bool blank = input.Accept("B");
    // N may stand on either side of B, so "NBU4" and "BNU4" mean the same.
    returning = input.Accept("N") || returning;
    const Point move = input.Move();
    // With y growing downwards a positive turn is anticlockwise on the screen: after "TA90", "U4"
    // leads from (0, 0) to (-4, 0).
    const Point end{pen.x + move.x * std::cos(turn) + move.y * std::sin(turn),
                    pen.y - move.x * std::sin(turn) + move.y * std::cos(turn)};
    if (!blank) strokes.push_back({pen, end});
    if (!returning) pen = end;
  }
  return strokes;
}

}  // namespace korvane
