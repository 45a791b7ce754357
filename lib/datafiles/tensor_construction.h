#pragma once

#include <optional>

#include "anisotropy/direction.h"
#include "anisotropy/matrix.h"

namespace korvane {

/// The tensor with the given K1 and K3 axes whose principal values have the product 1.
///
/// `degree` is P = K1/K3. `foliation` is F = K2/K3, or the shape parameter T when it is below 1.
/// With a `root` other than 1 the principal values are those roots of the ones the ratios describe.
///
/// Axes typed in whole degrees are never quite perpendicular, and a skew frame would distort the
/// tensor by far more than the anisotropy of a rock. So K1 is held and K3 is turned in their common
/// plane until they are. None when the axes are parallel or P is not positive.
std::optional<Matrix3> TensorFromPrincipalDirections(Direction k1_axis, Direction k3_axis,
                                                     double degree, double foliation,
                                                     double root = 1);

/// The negative tensor of a diamagnetic specimen with the lineation L and the degree P, otherwise
/// as above. Its K1 is the value nearest to zero, and L and P are ratios of the magnitudes.
std::optional<Matrix3> DiamagneticTensor(Direction k1_axis, Direction k3_axis, double degree,
                                         double lineation);

}  // namespace korvane
