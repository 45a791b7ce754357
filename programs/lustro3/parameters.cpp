/*
 * Builds two lists that must run in step: the names of the parameters and the values of one
 * specimen. A place in the first is used as a place in the second, so a parameter added, dropped
 * or moved in one has to be treated alike in the other. The value list has full length whatever
 * the codes, while the name list may stop early but may not leave a gap.
 */
#include "lustro3/parameters.h"

#include "text/strings.h"

namespace korvane::lustro3 {
namespace {

using Names = std::vector<ParameterName>;

void NameFactors(Names& names, const FactorSelection& selection) {
  constexpr int kWholeName = 8;
  // With the blank that the export sets before each heading this makes seven places, as many as in
  // the patterns "###.###" and "#####.#".
  constexpr int kHeadingWidth = 6;
  for (int slot = 0; slot < kListedFactors; ++slot) {
    const FactorSlot& factor = selection.slots[slot];
    names.push_back(
        {factor.ShortName(slot < kListedFactors - 1 ? 5 : 4, kWholeName),
         AlignRight(factor.ShortName(slot == 0 ? 4 : 3, kHeadingWidth), kHeadingWidth)});
  }
}

void NameAngles(Names& names, const std::string& description, const std::string& heading) {
  names.push_back({"D of " + description, AlignRight("d" + heading, 6)});
  names.push_back({"I of " + description, AlignRight("i" + heading, 6)});
}

void NameAxes(Names& names, const std::string& system, const std::string& abbreviation) {
  for (const char* const axis : {"K1", "K2", "K3"}) {
    // The parentheses make a std::string first; two plain character pointers could not be added.
    NameAngles(names, axis + (" in " + system), axis + abbreviation);
  }
}

// Names 6 + 6 + 1 + 2 + 2 = 17 parameters, which must equal kParametersOfCode. The first character
// of the code marks the foliation and the last the lineation, so "AB" as set 1 gives "F1-A" and
// "L1-B".
void NameFabric(Names& names, const std::string& set, std::string_view code) {
  NameAxes(names, "PA" + set, "pa" + set);
  NameAxes(names, "TE" + set, "te" + set);
  names.push_back({"angle MF/mesoF" + set, "    f" + set});
  NameAngles(names, "mesoF" + set + " pole", "F" + set + "-" + FirstCharacters(code, 1));
  NameAngles(names, "mesoL" + set, "L" + set + "-" + LastCharacters(code, 1));
}

// Accepts any type that splits into two numbers, and so serves both planes and directions.
template <typename Angles>
void AddAngles(ParameterVector& parameters, const std::optional<Angles>& angles) {
  if (angles) {
    const auto [azimuth, plunge] = *angles;
    parameters.insert(parameters.end(), {azimuth, plunge});
  } else {
    // Two empty places stand in for missing angles. Without them the values that follow would
    // slide under the wrong headings.
    parameters.resize(parameters.size() + 2);
  }
}

void AddAxes(ParameterVector& parameters, const AxisDirections& axes) {
  for (const std::optional<Direction>& axis : axes) AddAngles(parameters, axis);
}

/// The angle between the magnetic foliation and the reference plane, which here lies level.
std::optional<double> FoliationAngle(const AxisDirections& palaeogeographic) {
  const std::optional<Direction>& pole = palaeogeographic[2];
  // The angle between two planes is that between their poles, and the pole of a level plane is
  // vertical. A pole inclined at 70 degrees thus gives 20, and a vertical one gives 0.
  return pole ? std::optional(90 - pole->inclination) : std::nullopt;
}

}  // namespace

std::vector<ParameterName> OfferedParameters(const FactorSelection& selection,
                                             const ReferenceCodes& codes) {
  Names names = {{"Km (mean) value", "        Km"},
                 {"K1 value", "        K1"},
                 {"K2 value", "        K2"},
                 {"K3 value", "        K3"}};
  NameFactors(names, selection);
  NameAxes(names, "GE", "geo");

  const auto& [first, second] = codes;
  // The first group is named here even if its code is not given, because the values of the second
  // start at place 33 in any case.
  if (IsGiven(second)) {
    NameFabric(names, "1", first);
    NameFabric(names, "2", second);
  } else if (IsGiven(first)) {
    // Two names can be dropped here because they are the last ones, leaving 16 + 17 - 2 = 31. With
    // a second group behind them, its names would shift against the values.
    NameFabric(names, "1", first);
    // The trend and plunge of a strike line say nothing that its plane has not said.
    if (first.ends_with(StructureCode::kNone)) names.resize(names.size() - 2);
  }
  return names;
}

ParameterVector ParametersOf(const OutprintValues& values) {
  ParameterVector parameters;
  parameters.reserve(kGeneralParameters + 2 * kParametersOfCode);
  const auto [k1, k2, k3] = values.principal_values;
  parameters.assign({values.mean, k1, k2, k3});
  parameters.insert(parameters.end(), values.factors.begin(), values.factors.end());
  AddAxes(parameters, values.geographic);
  // Runs over both sets even when they are empty, which brings the list to 16 + 2 * 17 = 50. The
  // order inside the loop is that of NameFabric.
  for (const FabricValues& fabric : values.fabric) {
    AddAxes(parameters, fabric.palaeogeographic);
    AddAxes(parameters, fabric.tectonic);
    parameters.push_back(FoliationAngle(fabric.palaeogeographic));
    AddAngles(parameters, fabric.plane);
    AddAngles(parameters, fabric.direction);
  }
  return parameters;
}

}  // namespace korvane::lustro3
