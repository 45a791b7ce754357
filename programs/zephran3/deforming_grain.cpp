#include "zephran3/deforming_grain.h"

#include <cmath>

#include "zephran3/spheroid.h"
#include "zephran3/strain_steps.h"

namespace korvane::zephran3 {
namespace {

/// Of the change in length of the axis.
double SignOf(Strain strain) {
  return strain == Strain::Shortening ? -1 : 1;
}

/// Both strains are ln(S1/S3).
ModelPoint PointOf(Strain strain, double susceptibility, double rock_strain, double grain_strain) {
  const double degree = GrainAnisotropyDegree(SignOf(strain) * grain_strain, susceptibility);
  return {.strain = rock_strain, .log_degree = std::log(degree), .shape = -SignOf(strain)};
}

}  // namespace

ModelCurve PassiveCurve(Strain strain, double susceptibility, std::span<const double> strains) {
  ModelCurve curve;
  for (const double amount : strains) {
    curve.push_back(PointOf(strain, susceptibility, amount, amount));
  }
  return curve;
}

// The rock's natural strain along the axis exceeds the grain's by (ratio - 1)(1/3 - N): the flow
// round a viscous spheroid depends on the same integral N as its demagnetising field.
std::optional<ModelCurve> DuctileCurve(Strain strain, double susceptibility, double viscosity_ratio,
                                       float maximum_strain) {
  constexpr float kLargestAxialStrain = 4;
  constexpr double kRatioPerAxialStrain = 1.5;  // at constant volume the width takes half, reversed
  ModelCurve curve;
  for (std::size_t i = 0; i <= kMostCurvePoints; ++i) {
    const double axial = (0.1 + 0.25 * static_cast<double>(i)) / viscosity_ratio;
    const double grain_strain = kRatioPerAxialStrain * axial;
    const double deficit = std::abs(DemagnetisingDeficit(SignOf(strain) * grain_strain));
    const double rock_strain = kRatioPerAxialStrain * (axial + (viscosity_ratio - 1) * deficit);
    if (IsBeyond(axial, kLargestAxialStrain) || IsBeyond(rock_strain, maximum_strain)) return curve;
    curve.push_back(PointOf(strain, susceptibility, rock_strain, grain_strain));
  }
  return std::nullopt;
}

}  // namespace korvane::zephran3
