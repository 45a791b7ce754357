/*
 * Settles, before the first specimen, how each one gets its fabric sets, and returns that as a
 * function to call on each record. Common angles and tectonic codes are asked for once and kept
 * inside the function. Individual angles are asked for at every call, so the console must outlive
 * the function. Any other mode or answer leaves the sets as they are.
 */
#include "harvo3/fabric_dialog.h"

#include "dataentry/questions.h"
#include "harvo3/tectonic_codes.h"
#include "text/strings.h"

namespace korvane::harvo3 {
namespace {

void KeepFabric(AmsSpecimenRecord& /*record*/) {}

StructureCode AskCode(Console& console, std::string_view question) {
  return StructureCode::From(Upper(console.AskLine(question)));
}

void AskIndividualTectonicAngles(Console& console, AmsSpecimenRecord& record) {
  console.Write("SPECIMEN NAME:").Line(record.name);
  const StructureCode code = AskCode(console, "Code");
  record.fabric = {AskFabricSet(
      console, code, {"Azimuth of Dip and Dip of Foliation", "Trend and Plunge of Lineation"})};
}

void ApplyCommonTectonicAngles(const FabricSet& common, AmsSpecimenRecord& record) {
  record.fabric = {common};
}

FabricTreatment AskNewAngles(Console& console) {
  console.Clear().Line();
  const std::string answer = Upper(console.AskLine("New Tectonic Angles: Individual/Common (I/C)"));
  // bind_front would store a copy of the console; the reference wrapper makes it keep the console
  // itself.
  if (answer == "I") return std::bind_front(AskIndividualTectonicAngles, std::ref(console));
  if (answer != "C") return KeepFabric;
  const StructureCode code = AskCode(console, "Common Code");
  // AskFabricSet runs now, while its result is being bound, so all specimens receive the same set.
  return std::bind_front(
      ApplyCommonTectonicAngles,
      AskFabricSet(console, code, {"Foliation:  azim, dip", "Lineation: trend, plunge"}));
}

FabricTreatment AskTectonicCodes(Console& console) {
  console.Line();
  const StructureCode first = AskCode(console, "Code for Foliation 1 and Lineation 1");
  StructureCode second =
      AskCode(console, "Code for Foliation 2 and Lineation 2 (ENTER -> NO CODE)");
  // Enter alone gives the empty code, which is replaced to say that no second set is wanted.
  if (second == StructureCode::From("")) second = kNoFabric;
  return [first, second](AmsSpecimenRecord& record) {
    record.fabric = SelectByTectonicCodes(record.fabric, {first, second});
  };
}

}  // namespace

FabricTreatment AskFabricTreatment(Console& console, PoolingList::Fabric mode) {
  if (mode == PoolingList::Fabric::NewAngles) return AskNewAngles(console);
  if (mode == PoolingList::Fabric::ChosenByCodes) return AskTectonicCodes(console);
  return KeepFabric;
}

}  // namespace korvane::harvo3
