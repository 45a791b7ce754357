#pragma once

#include "anisotropy/direction.h"
#include "anisotropy/matrix.h"

/// The rotations between the coordinate systems. All angles are in degrees.
namespace korvane {

inline constexpr Vector3 kDown = {0, 0, 1};

/// Turns a vector about a unit axis by the right-hand rule: about kDown, north turns to east.
Matrix3 AxisRotationMatrix(const Vector3& axis, double angle);

/// How the specimens of a locality were marked in the field.
struct OrientationParameters {
  double p1 = 6;  ///< the turn about the specimen's axis 3, in steps of 30 degrees; 6 is none
  double p2 = 0;  ///< not 0 when the dip was measured from the vertical
  double p3 = 6;  ///< the turn of the measured azimuth, counted like p1
};

/// Turns specimen coordinates into geographic ones: column j is specimen axis j. With the default
/// parameters axis 1 points to the azimuth and plunges by the dip, and axis 2 is horizontal.
Matrix3 OrientationMatrix(OrientationParameters parameters, double azimuth, double dip);

/// Brings a plane back to the horizontal about its strike. When the fold axis plunges, a turn about
/// the vertical follows, so that the axis keeps its trend.
Matrix3 TectonicCorrectionMatrix(double dip_azimuth, double dip, Direction fold_axis);

}  // namespace korvane
