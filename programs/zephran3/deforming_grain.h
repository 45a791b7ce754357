#pragma once

#include <optional>
#include <span>

#include "zephran3/model.h"

/// The models in which spherical grains are deformed, by uniaxial shortening into oblate spheroids
/// or by lengthening into prolate ones. Susceptibilities are intrinsic, in SI, and above -1.
namespace korvane::zephran3 {

/// The grains take the strain of the rock.
ModelCurve PassiveCurve(Strain strain, double susceptibility, std::span<const double> strains);

/// The grains are `viscosity_ratio` (positive) times as stiff as the matrix. The curve goes in
/// equal steps of the grain's own strain until the rock's would pass the maximum, or the grain's
/// axis has changed by the factor exp(4). None when that takes more than kMostCurvePoints.
std::optional<ModelCurve> DuctileCurve(Strain strain, double susceptibility, double viscosity_ratio,
                                       float maximum_strain);

}  // namespace korvane::zephran3
