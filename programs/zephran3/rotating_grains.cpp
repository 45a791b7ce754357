/*
 * Computes how the axes of an assembly of grains turn with strain, and the mean susceptibility
 * tensor that results. GenerateIsotropicFabric makes the starting axes, LinePlaneModel or
 * ViscousModel turns them, CreateSusceptibilityTensor averages the grains and PointOfTensor
 * reduces the average to ln P and T. Both models apply the whole strain to the fabric they are
 * given and return a new one. ViscousModel also depends on the order in which the starting axes
 * were generated.
 */
#include "zephran3/rotating_grains.h"

#include <algorithm>
#include <cmath>

#include "anisotropy/eigen.h"
#include "anisotropy/tensor.h"
#include "zephran3/spheroid.h"

namespace korvane::zephran3 {
namespace {

double Square(double x) {
  return x * x;
}

/// The angle of an axis from east towards north, in radians.
double AngleFromEast(Direction axis) {
  return Radians(90 - axis.declination);
}

// Inverse of AngleFromEast, for results in radians.
Direction AxisAt(double angle_from_east, double inclination) {
  return {90 - Degrees(angle_from_east), Degrees(inclination)};
}

Direction TurnedInPureShear(Direction axis, double amount, GrainShape shape, double axial_ratio) {
  const double inclination = Radians(axis.inclination);
  // The square of the grain's axial ratio as it is seen in the plane of the strain.
  double ratio = 1 / (1 - (1 - 1 / Square(axial_ratio)) * Square(std::cos(inclination)));
  // A horizontal axis with an axial ratio of 2 has 4 here if prolate and 1/4 if oblate. The
  // exponent below is then 0.6 or -0.6 times the amount, so the two shapes turn in opposite
  // senses, towards north and towards east.
  if (shape == GrainShape::Oblate) ratio = 1 / ratio;

  const double before = AngleFromEast(axis);
  const double after = std::atan(std::tan(before) * std::exp(amount * (ratio - 1) / (ratio + 1)));
  // Due north or due east this would be 0/0. The generated fabric has no axis there.
  const double flattening = std::sqrt(std::sin(2 * after) / std::sin(2 * before));
  return AxisAt(after, std::atan(flattening * std::tan(inclination)));
}

// The axis goes round a closed orbit, at a phase that grows evenly with gamma.
Direction TurnedInSimpleShear(Direction axis, double gamma, GrainShape shape, double axial_ratio) {
  const double ratio = shape == GrainShape::Oblate ? 1 / axial_ratio : axial_ratio;
  const auto orbit = [&](double angle) {
    return ratio * Square(std::cos(angle)) + Square(std::sin(angle)) / ratio;
  };
  const double before = AngleFromEast(axis);
  // With a ratio of 2 the phase gains 0.4 per unit of gamma, so an axis pointing east is at atan(2
  // * tan(0.4)), about 40 degrees, when gamma is 1.
  const double phase = std::atan(std::tan(before) / ratio) + ratio * gamma / (Square(ratio) + 1);
  // The arctangent folds an axis that has passed north back into the eastern half. As ViscousModel
  // stores the opposite declination too, the pair remains the same.
  const double after = std::atan(ratio * std::tan(phase));
  // Keeps tan(inclination) / sqrt(orbit) constant along the path.
  const double steepening = std::sqrt(orbit(after) / orbit(before));
  return AxisAt(after, std::atan(steepening * std::tan(Radians(axis.inclination))));
}

}  // namespace

GrainFabric GenerateIsotropicFabric() {
  constexpr int kGridLines = 10;
  GrainFabric fabric;
  for (const double quadrant : {0, 90, 180, 270}) {
    for (int row = 0; row < kGridLines; ++row) {
      for (int column = 0; column < kGridLines; ++column) {
        // Cell centres are used, which keeps the axes off due north and due east and away from the
        // vertical.
        const double north = (row + 0.5) / kGridLines;
        const double east = (column + 0.5) / kGridLines;
        // On a net of radius 1 the squared distance from the centre is 1 - sin(inclination), so
        // this is the sine. The first cell, 0.05 by 0.05, gives 0.995 or about 84 degrees.
        const double down = 1 - Square(north) - Square(east);
        // East grows along the row, so the remaining cells lie outside the net as well.
        if (down < 0) break;
        fabric.push_back({quadrant + Degrees(std::atan2(east, north)), Degrees(std::asin(down))});
      }
    }
  }
  return fabric;
}

GrainFabric LinePlaneModel(const GrainFabric& isotropic_fabric, Strain strain, double amount,
                           GrainShape shape) {
  const bool prolate = shape == GrainShape::Prolate;
  const auto deformed = [&](const Vector3& axis) -> Vector3 {
    const auto [north, east, down] = axis;
    if (strain == Strain::SimpleShear) {
      return prolate ? Vector3{north + amount * east, east, down}
                     : Vector3{north, east + amount * north, down};
    }
    // The pole of a plane moves towards the direction of shortening, hence the opposite sign for
    // oblate grains. Halving the amount makes the ratio of the two horizontal stretches
    // exp(amount).
    const double stretch = std::exp((prolate ? amount : -amount) / 2);
    return {north * stretch, east / stretch, down};
  };
  GrainFabric fabric;
  for (const Direction axis : isotropic_fabric) {
    fabric.push_back(DirectionOf(deformed(UnitVector(axis))));
  }
  return fabric;
}

// The formulas hold for the eastern half of the net; the western half is its image in the centre.
GrainFabric ViscousModel(const GrainFabric& isotropic_fabric, Strain strain, double amount,
                         GrainShape shape, double axial_ratio) {
  const auto turned = strain == Strain::SimpleShear ? TurnedInSimpleShear : TurnedInPureShear;
  // Requires the quadrant order of GenerateIsotropicFabric: the axis at half + i is the one at i
  // turned by 180 degrees. The eastern half must come first because the arctangents yield angles
  // between south and north through east.
  const std::size_t half = isotropic_fabric.size() / 2;
  GrainFabric fabric(isotropic_fabric.size());
  for (std::size_t i = 0; i < half; ++i) {
    fabric[i] = turned(isotropic_fabric[i], amount, shape, axial_ratio);
    fabric[half + i] = {fabric[i].declination + 180, fabric[i].inclination};
  }
  return fabric;
}

double GrainDegreeOf(const ModelParameters& parameters, double curve_value) {
  if (parameters.grain_anisotropy == GrainAnisotropy::Shape) {
    return GrainAnisotropyDegree(std::log(curve_value), parameters.susceptibility);
  }
  const double degree = parameters.CurvesByGrainDegree() ? curve_value : parameters.grain_degree;
  // A degree typed as 0.8 counts as 1.25; the shape of the grain decides which direction is the
  // larger.
  return std::max(degree, 1 / degree);
}

Matrix3 CreateSusceptibilityTensor(const GrainFabric& fabric, double grain_degree,
                                   GrainShape shape) {
  const double along_over_across = shape == GrainShape::Prolate ? grain_degree : 1 / grain_degree;
  // Makes along + 2 * across equal to 3. For a degree of 4, prolate grains get 0.5 across and 2
  // along, oblate ones 4/3 across and 1/3 along.
  const double across = 3 / (along_over_across + 2);
  const double along = along_over_across * across;
  std::vector<Vector3> axes;
  for (const Direction axis : fabric) axes.push_back(UnitVector(axis));
  return Matrix3::Identity() * across + MeanOuterProduct(axes) * (along - across);
}

std::optional<ModelPoint> PointOfTensor(double amount, const Matrix3& tensor) {
  // An infinite grain degree leads to NaN in the tensor, which must not reach the eigenvalue
  // iteration.
  if (!std::isfinite(tensor.Trace())) return std::nullopt;
  const auto [k1, k2, k3] = JacobiEigen(tensor).values;
  const double log_degree = std::log(k1 / k3);
  // Runs from -1 when k2 equals k3 to 1 when k2 equals k1; values of 4, 2 and 1 give 0.
  const double shape = 2 * std::log(k2 / k3) / log_degree - 1;
  if (!std::isfinite(log_degree) || !std::isfinite(shape)) return std::nullopt;
  return ModelPoint{amount, log_degree, shape};
}

}  // namespace korvane::zephran3
