#pragma once

#include <string_view>
#include <vector>

/// What the user asks to have modelled, and what comes of it.
namespace korvane::zephran3 {

enum class Model { Passive, Ductile, LinePlane, Viscous };

/// The uniaxial ones belong to the passive and ductile models, the others to the other two.
enum class Strain { Shortening, Lengthening, PureShear, SimpleShear };

enum class GrainAnisotropy { Shape, Magnetocrystalline };
enum class GrainShape { Oblate, Prolate };

std::string_view NameOf(Model model);
std::string_view NameOf(Strain strain);
std::string_view NameOf(GrainAnisotropy anisotropy);
std::string_view NameOf(GrainShape shape);

/// Stands on plots and printouts where those of measured data have the name of their file.
inline constexpr std::string_view kResultLabel = "ANIMODEL";

struct ModelParameters {
  Model model = Model::Passive;
  Strain strain = Strain::Shortening;
  float maximum_strain = 0;  ///< ln(S1/S3), or gamma in simple shear
  float strain_points = 0;   ///< in a curve; the ductile model has steps of its own

  /// One for each curve: intrinsic susceptibilities (passive), grain to matrix viscosity ratios
  /// (ductile), and otherwise a/c ratios, or the P of the grains where CurvesByGrainDegree.
  std::vector<float> curve_values;

  float susceptibility = 0;  ///< intrinsic, in SI, where all curves have the same
  float grain_degree = 0;    ///< the magnetocrystalline P, where all curves have the same
  GrainAnisotropy grain_anisotropy = GrainAnisotropy::Shape;
  GrainShape grain_shape = GrainShape::Oblate;

  /// Lines and planes turn alike whatever the a/c ratio, so then only the P of the grains matters.
  bool CurvesByGrainDegree() const {
    return model == Model::LinePlane && grain_anisotropy == GrainAnisotropy::Magnetocrystalline;
  }
};

struct ModelPoint {
  double strain = 0;      ///< in the terms of the maximum strain
  double log_degree = 0;  ///< ln P
  double shape = 0;       ///< T
};

/// In the order of growing strain, without the undeformed rock. It may be empty.
using ModelCurve = std::vector<ModelPoint>;

struct ModelResults {
  ModelParameters parameters;
  std::vector<ModelCurve> curves;  ///< one for each of the curve values
};

}  // namespace korvane::zephran3
