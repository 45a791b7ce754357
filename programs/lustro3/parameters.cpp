#include "lustro3/parameters.h"

#include "aaaaaa/factors.h"
#include "text/strings.h"

namespace korvane::lustro3 {
namespace {

using Names = std::vector<ParameterName>;

/// A factor's name without its first characters, which are blanks in a right-aligned name. A short
/// name that is stored left-aligned would vanish, and is taken whole.
std::string Shortened(std::string_view name, int dropped) {
  const std::string rest = LastCharacters(name, Width(name) - dropped);
  return Trim(rest).empty() ? Trim(name) : rest;
}

void NameFactors(Names& names, const FactorSelection& selection) {
  for (int slot = 0; slot < kListedFactors; ++slot) {
    const std::string& name = selection.slots[slot].name;
    names.push_back({Shortened(name, slot < kListedFactors - 1 ? 3 : 4),
                     AlignRight(Shortened(name, slot == 0 ? 4 : 5), 6)});
  }
}

void NameAngles(Names& names, const std::string& description, const std::string& heading) {
  names.push_back({"D of " + description, AlignRight("d" + heading, 6)});
  names.push_back({"I of " + description, AlignRight("i" + heading, 6)});
}

void NameAxes(Names& names, const std::string& system, const std::string& abbreviation) {
  for (const char* const axis : {"K1", "K2", "K3"}) {
    NameAngles(names, axis + (" in " + system), axis + abbreviation);
  }
}

void NameFabric(Names& names, const std::string& set, std::string_view code) {
  NameAxes(names, "PA" + set, "pa" + set);
  NameAxes(names, "TE" + set, "te" + set);
  names.push_back({"angle MF/mesoF" + set, "    f" + set});
  NameAngles(names, "mesoF" + set + " pole", "F" + set + "-" + FirstCharacters(code, 1));
  NameAngles(names, "mesoL" + set, "L" + set + "-" + LastCharacters(code, 1));
}

template <typename Angles>
void AddAngles(ParameterVector& parameters, const std::optional<Angles>& angles) {
  if (angles) {
    const auto [azimuth, plunge] = *angles;
    parameters.insert(parameters.end(), {azimuth, plunge});
  } else {
    parameters.resize(parameters.size() + 2);
  }
}

void AddAxes(ParameterVector& parameters, const AxisDirections& axes) {
  for (const std::optional<Direction>& axis : axes) AddAngles(parameters, axis);
}

/// The angle between the magnetic foliation and the reference plane, which here lies level.
std::optional<double> FoliationAngle(const AxisDirections& palaeogeographic) {
  const std::optional<Direction>& pole = palaeogeographic[2];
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
  if (IsGiven(second)) {
    NameFabric(names, "1", first);
    NameFabric(names, "2", second);
  } else if (IsGiven(first)) {
    NameFabric(names, "1", first);
    // The trend and plunge of a strike line say nothing that its plane has not said.
    if (first.ends_with(StructureCode::kNone)) names.resize(names.size() - 2);
  }
  return names;
}

ParameterVector ParametersOf(const OutprintValues& values, const FactorSelection& selection) {
  ParameterVector parameters;
  parameters.reserve(kGeneralParameters + 2 * kParametersOfCode);
  const auto [k1, k2, k3] = values.principal_values;
  parameters.assign({values.mean, k1, k2, k3});
  for (int slot = 0; slot < kListedFactors; ++slot) {
    const float factor = values.factors[slot].value_or(kFactorNotComputable);
    parameters.push_back(selection.slots[slot].number != 0 ? std::optional(factor) : std::nullopt);
  }
  AddAxes(parameters, values.geographic);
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
