#include "faskor3/orientation_tensor.h"

#include "anisotropy/tensor.h"

namespace korvane::faskor3 {
namespace {

/// A part that is zero in truth, as QI is for one or two lines, comes out as rounding noise, and a
/// ratio to it would be a number of any size and either sign.
std::optional<double> Ratio(double numerator, double part) {
  constexpr double kNoise = 1e-6;
  return part > kNoise ? std::optional(numerator / part) : std::nullopt;
}

/// From the tensor of poles to that of their planes: what a pole lacks of an axis, its plane has.
PrincipalAxes OfPlanes(const PrincipalAxes& poles) {
  const auto [t1, t2, t3] = poles.values;
  const Matrix3& axes = poles.vectors;
  return {{(1 - t3) / 2, (1 - t2) / 2, (1 - t1) / 2},
          Matrix3::FromColumns({axes.Column(2), axes.Column(1), axes.Column(0)})};
}

}  // namespace

OrientationTensor OrientationTensorOf(Element element, std::span<const Vector3> directions) {
  if (directions.empty()) return {};
  const PrincipalAxes of_lines = PrincipalAxesOf(MeanOuterProduct(directions));
  const PrincipalAxes axes = element == Element::Foliation ? OfPlanes(of_lines) : of_lines;

  const auto [t1, t2, t3] = axes.values;
  const auto [first, second, third] = axes.Directions();
  const double linear = t1 - t2;
  const double planar = 2 * (t2 - t3);
  const double random = 3 * t3;
  return {.count = directions.size(),
          .values = {t1, t2, t3},
          .axes = {first, second, third},
          .linear = linear,
          .planar = planar,
          .random = random,
          .shape = Ratio(planar - linear, linear + planar),
          .strength = Ratio(linear + planar, random)};
}

}  // namespace korvane::faskor3
