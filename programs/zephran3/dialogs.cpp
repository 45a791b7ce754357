/*
 * Asks on the console for all that a model run needs, and later where its results should go.
 * AskModelParameters takes the model first, then hands one ModelParameters to the dialog of that
 * model, which fills in the fields that the model uses and leaves the others at their defaults.
 * The Check functions judge single answers and return an objection, empty when the answer is
 * sound. The maximum strain comes last in each dialog, because its check reads the answers given
 * before it.
 */
#include "zephran3/dialogs.h"

#include <algorithm>
#include <array>

#include "zephran3/deforming_grain.h"
#include "zephran3/questions.h"
#include "zephran3/strain_steps.h"

namespace korvane::zephran3 {
namespace {

constexpr std::array<std::string_view, 16> kHelp = {
    "The purpose of this procedure is modelling the development of magnetic",
    "anisotropy of a rock during its progressive deformation. The program",
    "is based on the 1974 (Tectonophysics) and Brenzik and co-author (1989,",
    "PEPI) theories as summarized by Brenzik (1993, PEPI). It considers",
    "the passive, ductile, line/plane, and viscous models. The model rock",
    "is considered to consist of matrix of zero susceptibility and a mono-",
    "mineralic fraction of ferromagnetic or paramagnetic mineral.",
    "The magnetic mineral grains are of the shapes of sphere",
    "(in passive and ductile models) and of ellipsoid of revolution",
    "(in viscous and line/plane models) before deformation. The strain",
    "affecting them is either the pure shear of the simple shear. The",
    "pure shear is considered in all models and is represented by uniaxial",
    "shortening or lenthening in passive and ductile models. The simple",
    "shear is considered only in viscous and line/plane models.",
    "The results can be displayed on screen, printed on printer or written",
    "to disk (file ANIMODEL.AMO).",
};

constexpr std::string_view kStrainHeading = "STRAIN SHOULD BE REPRESENTED BY:";
constexpr std::string_view kUniaxialMaximumPrompt = "MAXIMUM STRAIN (IN TERMS OF ln(S1/S3)";
// The prompts of the a/c and P lists state this limit in words, so they must change with it.
constexpr std::size_t kMostGrainValues = 10;

// The condition says what is sound, not what is wrong. As a comparison with NaN by > or <= is
// false, a range written this way refuses NaN as well.
Objection Unless(bool is_sound, std::string_view objection) {
  return is_sound ? Objection{} : objection;
}

Objection CheckPointCount(float count) {
  return Unless(count >= 1 && count <= 10'000, "The number of points must be from 1 to 10000");
}

// The bound itself is refused: -0.5 passes, -1 does not. In the passive dialog this judges a list
// whose prompt gives 0 as the end mark, so 0 could not be a value there in any case.
Objection CheckSusceptibility(float susceptibility) {
  return Unless(susceptibility > -1 && susceptibility != 0,
                "The susceptibility must be above -1, and not 0");
}

// DuctileCurve divides its steps by the ratio, so 0 has to be kept out. A ratio of 1 is allowed,
// unlike in the two checks below: the grain then simply takes the strain of the rock.
Objection CheckViscosityRatio(float ratio) {
  return Unless(ratio > 0, "The viscosity ratio must be positive");
}

// At 1 the grain would be a sphere, with no axis to tell its orientation by. Ratios on either
// side, such as 0.5 and 2, pass.
Objection CheckAxialRatio(float ratio) {
  return Unless(ratio > 0 && ratio != 1, "The a/c ratio must be positive, and not 1");
}

// A grain with P = 1 is isotropic, so turning it would leave no trace in the tensor.
Objection CheckGrainDegree(float degree) {
  return Unless(degree > 0 && degree != 1, "P must be positive, and not 1");
}

// Needs the model to be set, and with it either strain_points or, for the ductile model, the
// strain, the susceptibility and the list of ratios. The candidate comes as an argument because
// parameters.maximum_strain is not assigned until it has passed.
Objection CheckMaximumStrain(const ModelParameters& parameters, float maximum) {
  // Written as a negation so that NaN is refused too; maximum <= 0 would let it through.
  if (!(maximum > 0)) return "The maximum strain must be positive";
  if (parameters.model != Model::Ductile) {
    return Unless(StrainSteps(maximum, parameters.strain_points).has_value(),
                  "The maximum strain is too small for this number of points");
  }
  // The only way to learn the length of a ductile curve is to compute it, so each one is traced
  // here and thrown away. A stiffer grain takes smaller steps: its axial strain grows by 0.125 a
  // point at ratio 2, but by 0.025 at ratio 10. A high ratio therefore reaches the limit of points
  // at a lower maximum.
  const auto has_curve = [&](float ratio) {
    return DuctileCurve(parameters.strain, parameters.susceptibility, ratio, maximum).has_value();
  };
  return Unless(std::ranges::all_of(parameters.curve_values, has_curve),
                "The maximum strain is too large: a curve would have too many points");
}

/// The choices are the names of the values.
template <typename Enum>
Enum AskOneOf(Console& console, std::initializer_list<Enum> values, Menu menu) {
  // AskChoice returns an index from 0 into the choices, which is used on the values below. The
  // menu must therefore arrive without choices of its own, or the two would no longer match.
  for (const Enum value : values) menu.choices.push_back(NameOf(value));
  return values.begin()[AskChoice(console, menu)];
}

template <typename Enum>
Enum AskEither(Console& console, Enum first, Enum second,
               const std::vector<std::string_view>& heading = {}) {
  return AskOneOf(console, {first, second},
                  {.heading = heading, .answer = Menu::Answer::AfterLastChoice});
}

float AskAfterEmptyLine(Console& console, std::string_view prompt, const Check& check) {
  console.Line();
  return AskChecked(console, prompt, check);
}

void AskMaximumStrain(Console& console, ModelParameters& parameters, std::string_view prompt) {
  // The check holds the parameters by reference and sees the answers stored so far, so this must
  // be the last question of a dialog.
  parameters.maximum_strain = AskChecked(
      console, prompt, [&](float maximum) { return CheckMaximumStrain(parameters, maximum); });
}

void AskPassive(Console& console, ModelParameters& parameters) {
  console.Line().Line("INPUT INTRINSIC SUSCEPTIBILITIES [in SI]");
  console.Line("OF FERROMAGNETIC FRACTION (max 10 VALUES)").Line();
  // Each susceptibility gives a curve of its own, so the single susceptibility field stays unused
  // in this model.
  parameters.curve_values =
      AskList(console, "INTRINSIC SUSCEPTIBILITY ( 0->END)", CheckSusceptibility);
  parameters.strain = AskOneOf(console, {Strain::Shortening, Strain::Lengthening},
                               {.heading = {kStrainHeading, ""}});
  console.Line();
  AskMaximumStrain(console, parameters, kUniaxialMaximumPrompt);
}

void AskDuctile(Console& console, ModelParameters& parameters) {
  parameters.susceptibility = AskAfterEmptyLine(
      console, "INTRINSIC SUSCEPTIBILITY OF FERRO FRACTION (1 VALUE only)", CheckSusceptibility);
  console.Line().Line("INPUT FERROMAGNETIC GRAIN TO MATRIX VISCOSITY RATIO (max 10 values)").Line();
  parameters.curve_values =
      AskList(console, "GRAIN TO MATRIX VISCOSITY RATIO (0->END)", CheckViscosityRatio);
  // The direction of strain has to be known before the maximum is asked for, since it changes the
  // rock strain at each step and so the number of points.
  parameters.strain = AskEither(console, Strain::Shortening, Strain::Lengthening, {kStrainHeading});
  console.Line();
  AskMaximumStrain(console, parameters, kUniaxialMaximumPrompt);
}

// Reads the model and the kind of anisotropy, which must be set by now. Curves differ either by P
// alone or by a/c; with a/c, one more value is shared by all curves: the susceptibility for shape
// anisotropy, P for magnetocrystalline.
void AskGrainValues(Console& console, ModelParameters& parameters) {
  if (parameters.CurvesByGrainDegree()) {
    console.Line().Line("INPUT MAGNETOCRYSTALLINE P (max 10 values)").Line();
    parameters.curve_values =
        AskList(console, "MAGNETOCRYSTALLINE P (0->END)", CheckGrainDegree, kMostGrainValues);
    return;
  }
  console.Line().Line("INPUT a/c GRAIN SHAPE RATIOS (max 10 values)").Line();
  parameters.curve_values =
      AskList(console, "a/c RATIO (0->END)", CheckAxialRatio, kMostGrainValues);
  if (parameters.grain_anisotropy == GrainAnisotropy::Shape) {
    parameters.susceptibility =
        AskAfterEmptyLine(console, "INTRINSIC SUSCEPTIBILITY ", CheckSusceptibility);
  } else {
    parameters.grain_degree = AskAfterEmptyLine(console, "MAGNETOCRYSTALLINE P", CheckGrainDegree);
  }
}

void AskRotatingGrains(Console& console, ModelParameters& parameters) {
  parameters.grain_anisotropy =
      AskEither(console, GrainAnisotropy::Shape, GrainAnisotropy::Magnetocrystalline,
                {"DATA ON MAGNETIC MINERALS:"});
  parameters.grain_shape = AskEither(console, GrainShape::Oblate, GrainShape::Prolate);
  parameters.strain = AskEither(console, Strain::PureShear, Strain::SimpleShear, {kStrainHeading});
  AskGrainValues(console, parameters);
  console.Line().Line("MAXIMUM VALUE OF STRAIN:");
  AskMaximumStrain(console, parameters,
                   parameters.strain == Strain::SimpleShear ? "IN TERMS OF gamma (MAX 150)"
                                                            : "IN TERMS OF ln(S1/S3)");
}

}  // namespace

void ShowHelp(Console& console) {
  console.Clear().Line().Line("*** MODELLING OF AMS to STRAIN RELATIONSHIP ***").EmptyLines(2);
  for (const std::string_view line : kHelp) console.Line(line);
  console.Line();
  console.AskLine("Press CR to continue");
}

ModelParameters AskModelParameters(Console& console) {
  using enum Model;
  ModelParameters parameters;
  parameters.model =
      AskOneOf(console, {Passive, Ductile, LinePlane, Viscous},
               {.heading = {"SELECT MODEL", "", ""}, .place = Menu::Place::OwnScreen});
  // Asked before the model's own dialog, because the check of the maximum strain divides it into
  // this number of points. The ductile model leaves the count at 0.
  if (parameters.model != Ductile) {
    parameters.strain_points =
        AskAfterEmptyLine(console, "NUMBER OF STRAIN POINTS IN A CURVE", CheckPointCount);
  }
  switch (parameters.model) {
    case Passive: AskPassive(console, parameters); break;
    case Ductile: AskDuctile(console, parameters); break;
    case LinePlane:
    case Viscous: AskRotatingGrains(console, parameters); break;
  }
  return parameters;
}

// The answer is cast straight to Output, so the choices must stand in the order of its
// enumerators: index 0 is Draw and 3 is Terminate. AskOneOf has no such tie, as it looks the value
// up in its own list.
Output AskOutput(Console& console) {
  const Menu menu{.heading = {""},
                  .choices = {"DRAW RESULTS ON SCREEN", "WRITE DATA ON DISKETTE",
                              "PRINT DATA ON LINE PRINTER", "TERMINATE"},
                  .place = Menu::Place::OwnScreen};
  return static_cast<Output>(AskChoice(console, menu));
}

}  // namespace korvane::zephran3
