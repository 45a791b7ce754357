#pragma once

#include <array>
#include <optional>
#include <span>

#include "anisotropy/direction.h"

namespace korvane::faskor3 {

/// A foliation is given by its pole, a lineation by itself.
enum class Element { Foliation, Lineation };

/// How a set of lines or planes is ordered. For lines, axis 1 is their mean and axis 3 the pole of
/// their girdle; for planes, axis 3 is their mean pole and axis 1 the line that they share best.
/// An empty set has no values at all.
struct OrientationTensor {
  std::size_t count = 0;
  std::array<std::optional<double>, 3> values;   ///< T1 >= T2 >= T3, which add up to 1
  std::array<std::optional<Direction>, 3> axes;  ///< in the lower hemisphere

  /// These three add up to 1.
  std::optional<double> linear;  ///< QL
  std::optional<double> planar;  ///< QF
  std::optional<double> random;  ///< QI

  std::optional<double> shape;     ///< QT, from -1 to 1; none when all is random
  std::optional<double> strength;  ///< QP; none when nothing is random
};

/// Of unit vectors, whose sense does not matter.
OrientationTensor OrientationTensorOf(Element element, std::span<const Vector3> directions);

}  // namespace korvane::faskor3
