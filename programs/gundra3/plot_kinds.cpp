/*
 * Holds the fixed table of plots and finds an entry by its number. An entry joins two axes, each
 * with a name, a quantity, a scale and sometimes a transform, to a layout.
 */
#include "gundra3/plot_kinds.h"

#include <array>

namespace korvane::gundra3 {
namespace {

using enum Quantity;
using enum Scale;
using enum Transform;
using enum Layout;

constexpr PlotAxis kP{"P", P, FromOne};
constexpr PlotAxis kT{"T", T, Symmetric};
constexpr PlotAxis kQ{"q", Q, Ratio};
constexpr PlotAxis kKm{"Km", Km, Engineering};
constexpr PlotAxis kLogKm{"Km", Km, PowersOfTen, DecimalLog};
// On a vertical axis the dialog appends the reference foliation to this name, as in "f(A)".
constexpr PlotAxis kAngle{"f", FoliationAngle, Angle};

// The vertical axis comes first in an entry. Position decides the number, so inserting or moving
// an entry renumbers those after it.
constexpr std::array<PlotKind, 18> kPlotKinds = {{
    {{"L", L, FromOne}, {"F", F, FromOne}, BoxWithDiagonal},
    {{"ln L", L, FromZero, NaturalLog}, {"ln F", F, FromZero, NaturalLog}, BoxWithDiagonal},
    {{"log L", L, FromZero, DecimalLog}, {"log F", F, FromZero, DecimalLog}, BoxWithDiagonal},
    {kT, kP, TAgainstP},
    {kT, {"P'", CorrectedP, FromOne}, TAgainstP},
    {kT, {"ln P", P, FromZero, NaturalLog}, TAgainstP},
    {kT, {"log P", P, FromZero, DecimalLog}, TAgainstP},
    {kT, {"ln P'", CorrectedP, FromZero, NaturalLog}, TAgainstP},
    {kT, {"log P'", CorrectedP, FromZero, DecimalLog}, TAgainstP},
    {kP, kKm},
    {kT, kKm},
    {kP, kLogKm},
    {kT, kLogKm},
    {kAngle, kP},
    {kAngle, kT},
    {kQ, {"Beta", FoliationAngle, Angle}},
    {{"U", U, Symmetric}, kKm},
    {kQ, kKm},
}};

}  // namespace

std::optional<PlotKind> FindPlotKind(int number) {
  // Numbers start at 1: 4 gives index 3, T against P, while 0 and 19 give none.
  if (number < 1 || number > std::ssize(kPlotKinds)) return std::nullopt;
  return kPlotKinds[number - 1];
}

}  // namespace korvane::gundra3
