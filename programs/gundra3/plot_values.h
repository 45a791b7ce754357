#pragma once

#include <span>
#include <string>
#include <variant>

#include "datafiles/ams_file.h"
#include "gundra3/plot_kinds.h"
#include "platform/graphics.h"

namespace korvane::gundra3 {

/// What is plotted.
struct PlotRequest {
  PlotKind kind;
  double unit_factor = 1;  ///< scales Km
  std::string reference;   ///< the letter of the reference foliation, as typed
};

/// Why a specimen has no point.
enum class Omission {
  Defective,
  NoValue,  ///< a quantity does not exist for it: mixed signs, say, or no reference foliation
  ContradictorySign,  ///< log Km is wanted of a positive tensor whose characteristic is not
                      ///< positive
};

/// The point of a specimen in the units of the plot kind; always finite.
std::variant<Point, Omission> ComputeSpecimenPlotValues(const AmsSpecimenRecord& record,
                                                        const PlotRequest& request);

struct Range {
  double minimum = 0;
  double maximum = 0;
};

/// Of one coordinate; 0 to 0 when there are no points.
Range RangeOf(std::span<const Point> points, double Point::*coordinate);

}  // namespace korvane::gundra3
