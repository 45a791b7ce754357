#pragma once

#include <optional>
#include <vector>

#include "anisotropy/direction.h"
#include "zephran3/model.h"

/// The models in which grains keep their shape and only turn, in pure or simple shear of the
/// horizontal plane. An `amount` of strain is ln(S1/S3) in the first and gamma in the second.
namespace korvane::zephran3 {

/// The axes of symmetry of the grains, in the lower hemisphere.
using GrainFabric = std::vector<Direction>;

/// The 316 axes that make a square grid on the equal-area net, quadrant after quadrant from north.
GrainFabric GenerateIsotropicFabric();

/// Prolate grains turn like material lines, oblate ones like material planes.
GrainFabric LinePlaneModel(const GrainFabric& isotropic_fabric, Strain strain, double amount,
                           GrainShape shape);

/// Rigid grains turn in a viscous matrix, the faster the further their a/c ratio is from 1.
GrainFabric ViscousModel(const GrainFabric& isotropic_fabric, Strain strain, double amount,
                         GrainShape shape, double axial_ratio);

/// The P, at least 1, of the single grain in the curve of one of the parameters' curve values.
double GrainDegreeOf(const ModelParameters& parameters, double curve_value);

/// The mean tensor of grains with the degree of anisotropy `grain_degree`; its trace is 3.
Matrix3 CreateSusceptibilityTensor(const GrainFabric& fabric, double grain_degree,
                                   GrainShape shape);

/// ln P and T of a rock. None when they are not finite, as for an isotropic tensor.
std::optional<ModelPoint> PointOfTensor(double amount, const Matrix3& tensor);

}  // namespace korvane::zephran3
