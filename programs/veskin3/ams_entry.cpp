/*
 * Leads the user through typing an AMS file: the locality first, then specimen after specimen,
 * then the path to store them under. The answer to the first question picks the function that
 * fills in the tensor of every specimen, from components or from factors and directions. All
 * records are held in memory until the list is ended, and only then is a file touched.
 */
#include "veskin3/ams_entry.h"

#include <cmath>
#include <optional>

#include "datafiles/ams_file.h"
#include "datafiles/tensor_construction.h"
#include "platform/paths.h"
#include "veskin3/entry.h"

namespace korvane::veskin3 {
namespace {

struct Ratios {
  double lineation;  ///< L
  double degree;     ///< P
};

// The seven texts stand in the order of the locality's fields: AskLocality puts the answer to text
// i into Field(i), so moving a question would move its answer to another field.
Locality InputAmsLocality(Console& console) {
  return AskLocality(console, {{
                                   "NAME OF LOCALITY (max 16 characters)",
                                   "LOCALITY GEOGRAPHICAL LONGITUDE (DECADICAL EXPRESSION)",
                                   "LOCALITY GEOGRAPHICAL LATITUDE (DECADICAL EXPRESSION)",
                                   "ROCK TYPE (max 4 characters)",
                                   "STRATIGRAPHY (max 4 characters)",
                                   "LITHOSTRATIGRAPHY (max 4 characters)",
                                   "REGIONAL GEOLOGICAL POSITION (max 4 characters)",
                               },
                               "ORIENTATION PARAMETER p"});
}

void AskComponents(Console& console, AmsSpecimenRecord& record) {
  const auto [k11, k22, k33] = Pose(console, "K11, K22, K33").AskValues<float, float, float>();
  const auto [k12, k23, k13] = Pose(console, "K12, K23, K13").AskValues<float, float, float>();
  record.tensor = {k11, k22, k33, k12, k23, k13};
}

Ratios AskRatios(Console& console) {
  for (;;) {
    const auto [lineation, degree] =
        Pose(console, "Magnetic Lineation L, Anisotropy Degree P").AskValues<double, double>();
    // P / L is handed on below as a ratio of its own, and this check keeps it at 1 or more: L 1.02
    // and P 1.10 give about 1.078. It also rules out a division by zero.
    if (lineation >= 1 && degree >= lineation) return {lineation, degree};
    RefuseAnswer(console, "L must be at least 1, and P at least L");
  }
}

Direction AskDirection(Console& console, std::string_view question) {
  const auto [declination, inclination] = Pose(console, question).AskValues<double, double>();
  return {declination, inclination};
}

/// Factors have no sign. The tensor takes that of the characteristic; the norming factor has none.
void AskFactorsAndDirections(Console& console, AmsSpecimenRecord& record) {
  // Read from the record, so the characteristic must have been asked for already. With a norming
  // factor of -0.5 and a characteristic of -0.5, the factor becomes 0.5 and the characteristic
  // keeps its sign. A characteristic of 0 counts as not diamagnetic.
  const bool diamagnetic = record.characteristic < 0;
  if (diamagnetic) record.norming_factor = std::abs(record.norming_factor);
  // Asked once, outside the loop: parallel axes bring back only the two questions about
  // directions.
  const auto [lineation, degree] = AskRatios(console);
  for (;;) {
    const Direction k1_axis = AskDirection(console, "Declination, Inclination of K1");
    const Direction k3_axis = AskDirection(console, "Declination, Inclination of K3");
    const std::optional<Matrix3> tensor =
        diamagnetic ? DiamagneticTensor(k1_axis, k3_axis, degree, lineation)
                    : TensorFromPrincipalDirections(k1_axis, k3_axis, degree, degree / lineation);
    if (tensor) {
      record.tensor = ComponentsOf(*tensor);
      return;
    }
    RefuseAnswer(console, "K1 and K3 must not be parallel");
  }
}

StructureCode CodeOf(std::string_view typed) {
  return typed.empty() ? kNoFabric : StructureCode::From(typed);
}

std::array<FabricSet, 2> AskFabric(Console& console) {
  const StructureCode first_code = CodeOf(Upper(AskStructureCode(console, WhichSet::First)));
  // Neither of these codes leads to questions about planes and lines. A second set is not offered
  // either, and stays as FabricSet makes it by default.
  if (first_code == kNoFabric || first_code == kSpecimenSystem) return {FabricSet{first_code}};
  const FabricSet first = AskFabricSet(console, first_code, QuestionsFor(WhichSet::First));

  const StructureCode second_code = CodeOf(AskStructureCode(console, WhichSet::Second));
  if (second_code == kNoFabric) return {first};
  return {first, AskFabricSet(console, second_code, QuestionsFor(WhichSet::Second))};
}

AmsSpecimenRecord AskSpecimen(Console& console, const std::string& name,
                              void (*ask_tensor)(Console&, AmsSpecimenRecord&)) {
  // Starts from the name alone, so a repeated specimen is asked for every value again and keeps
  // nothing of the record it replaces.
  AmsSpecimenRecord record{name};
  // A norming factor left out would be 0, which spoils the specimen for good.
  const auto given = [](const std::optional<float>& factor) { return factor.has_value(); };
  record.norming_factor = *Pose(console, "Norming Factor (in case of AMS ABS(mean susc))")
                               .AskNumber<std::optional<float>>({}, given, "a number expected");
  record.characteristic =
      Pose(console, "Characteristics (in AMS mean susc, in ARM field, etc.)").AskNumber();
  // Has to follow both numbers: AskFactorsAndDirections reads the characteristic and may change
  // the norming factor.
  ask_tensor(console, record);
  record.fabric = AskFabric(console);
  return record;
}

std::string AskTarget(Console& console) {
  const std::string directory =
      Pose(console, "path (without FileName and EXT) for created file").AskLine();
  const std::string name = Pose(console, "FileName").AskLine();
  const std::string extension = Pose(console, "extension (permitted: RAN,ARE,EDT)").AskLine();
  // The dot is added here, so the extension is typed without one: FileName SITE and extension RAN
  // give SITE.RAN after the directory.
  return WithSeparator(directory) + name + "." + extension;
}

void StoreScratchFile(Platform& platform, const StandardAmsFile& typed) {
  // The path is asked for inside the callback, so each run of it can be given another path while
  // the typed records stay as they are.
  StoreUntilDone(platform.console, [&] {
    StoreTyped(platform, AskTarget(platform.console), typed, AmsTargetIn, EncodeAmsFile);
  });
}

}  // namespace

void TypeAmsFile(Platform& platform) {
  Console& console = platform.console;
  const std::string mode = Pose(console, "Input Tensor or Factors/Orientations (T/F)").AskLine();
  const auto ask_tensor = Upper(mode) == "T" ? AskComponents : AskFactorsAndDirections;

  StandardAmsFile typed;
  typed.header.locality = InputAmsLocality(console);
  typed.specimens = AskSpecimens<AmsSpecimenRecord>(
      console, "SPECIMEN NAME", kMostAmsSpecimens,
      [&](const std::string& name) { return AskSpecimen(console, name, ask_tensor); });
  StoreScratchFile(platform, typed);
}

}  // namespace korvane::veskin3
