/*
 * Runs a modelling session from the help screen to the last output. The answers become one
 * ModelParameters, from which either DeformGrains or RotateGrains computes a curve for each curve
 * value. The curves and parameters then go together to OfferOutputs, which can draw, write or
 * print them repeatedly without computing again. A model without a result ends the session with a
 * Failure, whereas a failed output only leads back to the menu.
 */
#include "zephran3/flow.h"

#include <chrono>

#include "text/numbers.h"
#include "zephran3/deforming_grain.h"
#include "zephran3/dialogs.h"
#include "zephran3/plots.h"
#include "zephran3/rotating_grains.h"
#include "zephran3/strain_steps.h"
#include "zephran3/tables.h"

namespace korvane::zephran3 {
namespace {

/// The dialogs refuse the answers that they can tell will have no result; this stops the rest.
template <typename Result>
Result Require(std::optional<Result> result, float curve_value) {
  if (result) return std::move(*result);
  throw Failure("The model has no finite result for the curve of the value" +
                NumberText(curve_value));
}

// The strains are the same for all curves; the curve value serves only to name the curve in a
// failure.
std::vector<double> StrainsOf(const ModelParameters& parameters, float curve_value) {
  return Require(StrainSteps(parameters.maximum_strain, parameters.strain_points), curve_value);
}

// The curve value is the susceptibility in the passive model, but the viscosity ratio in the
// ductile one, where the susceptibility is shared.
std::vector<ModelCurve> DeformGrains(const ModelParameters& parameters) {
  std::vector<ModelCurve> curves;
  for (const float value : parameters.curve_values) {
    if (parameters.model == Model::Passive) {
      curves.push_back(PassiveCurve(parameters.strain, value, StrainsOf(parameters, value)));
    } else {
      curves.push_back(Require(DuctileCurve(parameters.strain, parameters.susceptibility, value,
                                            parameters.maximum_strain),
                               value));
    }
  }
  return curves;
}

/// Turns the undeformed grains by one amount of strain and shows where they have gone.
ModelPoint RotateToPoint(Platform& platform, const ModelParameters& parameters,
                         const GrainFabric& isotropic_fabric, float curve_value, double amount) {
  Console& console = platform.console;
  const GrainShape shape = parameters.grain_shape;
  console.Write("*** ").Write(NameOf(parameters.model)).Line(" ***");
  console.ShowProgress();
  // Each point starts again from the undeformed grains, so the amount is the total strain and not
  // a step from the point before. The line/plane model takes no curve value here; there it can act
  // only through the grain degree below.
  const GrainFabric fabric =
      parameters.model == Model::Viscous
          ? ViscousModel(isotropic_fabric, parameters.strain, amount, shape, curve_value)
          : LinePlaneModel(isotropic_fabric, parameters.strain, amount, shape);
  ShowGrainFabric(platform, fabric);

  console.Line("*** SUSCEPTIBILITY TENSOR CREATION ***");
  const Matrix3 tensor =
      CreateSusceptibilityTensor(fabric, GrainDegreeOf(parameters, curve_value), shape);
  console.Line("*** EXECUTION OF JACOBI PROCEDURE ***");
  return Require(PointOfTensor(amount, tensor), curve_value);
}

std::vector<ModelCurve> RotateGrains(Platform& platform, const ModelParameters& parameters) {
  Console& console = platform.console;
  console.Line("*** GENERATION OF ISOTROPIC FABRIC ***");
  console.ShowProgress();
  // Generated once and only read afterwards, so that all points of all curves start from the same
  // grains.
  const GrainFabric isotropic_fabric = GenerateIsotropicFabric();
  ShowGrainFabric(platform, isotropic_fabric);

  std::vector<ModelCurve> curves;
  for (const float value : parameters.curve_values) {
    // The reference stays valid because the vector does not grow again until the next curve. The
    // new curve is already counted, so curves.size() below is its number from 1, while the point
    // needs + 1 as it is not stored yet.
    ModelCurve& curve = curves.emplace_back();
    for (const double amount : StrainsOf(parameters, value)) {
      console.Line().Write("POINT ON CURVE").Line(StandardNumber(curve.size() + 1));
      curve.push_back(RotateToPoint(platform, parameters, isotropic_fabric, value, amount));
      console.Write("CURVE NUMBER").Line(StandardNumber(curves.size()));
    }
  }
  return curves;
}

void OfferOutputs(Platform& platform, const ModelResults& results) {
  for (;;) {
    try {
      // A break leaves only the switch, and the menu comes again; the return is the way out of the
      // loop.
      switch (AskOutput(platform.console)) {
        case Output::Draw: DrawModelResults(platform, results); break;
        case Output::Write: WriteModelFile(platform.files, results); break;
        case Output::Print: PrintModelResults(platform.printer, results); break;
        case Output::Terminate: return;
      }
    } catch (const Failure& failure) {
      ReportFailure(platform.console, failure);  // the results can still go another way
    }
  }
}

}  // namespace

void RunStrainModelling(Platform& platform) {
  Console& console = platform.console;
  // Comes before the questions, so that a refusal here costs the user no answers.
  platform.RequireFonts();
  ShowHelp(console);
  const ModelParameters parameters = AskModelParameters(console);
  const bool grains_deform =
      parameters.model == Model::Passive || parameters.model == Model::Ductile;
  // The curves are complete before the output menu appears, and only the chosen one of the two
  // computations runs.
  OfferOutputs(platform, {parameters, grains_deform ? DeformGrains(parameters)
                                                    : RotateGrains(platform, parameters)});
  console.Line("PROCEDURE TERMINATED");
  console.Pause(std::chrono::seconds(3));
}

}  // namespace korvane::zephran3
