#pragma once

#include <optional>
#include <string_view>

namespace korvane::gundra3 {

enum class Quantity {
  L,
  F,
  P,
  CorrectedP,
  T,
  Q,
  U,
  Km,
  FoliationAngle,  ///< between K3 and the pole of the reference foliation, in degrees
};

enum class Transform { None, NaturalLog, DecimalLog };

/// How an axis gets its ends and marks.
enum class Scale {
  FromOne,      ///< the user types the maximum and the marks
  FromZero,     ///< likewise
  Engineering,  ///< the user types the minimum too; labels in engineering notation
  PowersOfTen,  ///< likewise, as exponents
  Symmetric,    ///< -1 to 1
  Angle,        ///< 0 to 90
  Ratio,        ///< 0 to 2
};

struct PlotAxis {
  std::string_view name;
  Quantity quantity;
  Scale scale;
  Transform transform = Transform::None;
};

enum class Layout {
  Box,
  BoxWithDiagonal,  ///< a dashed line where x equals y
  TAgainstP,        ///< the x axis runs along T = 0
};

struct PlotKind {
  PlotAxis y;
  PlotAxis x;
  Layout layout = Layout::Box;

  bool NeedsReferenceFoliation() const {
    return x.quantity == Quantity::FoliationAngle || y.quantity == Quantity::FoliationAngle;
  }
};

/// By the operation number, 1 to 18, that the main menu hands over.
std::optional<PlotKind> FindPlotKind(int number);

}  // namespace korvane::gundra3
