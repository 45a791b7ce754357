/*
 * Builds a geological file from typed answers: the locality first, then the specimens, and last
 * the name and path to store it under. The whole file stays in memory until StoreGeologicalFile,
 * so nothing is on disk while specimens are still being typed. Each specimen takes its own angles
 * and up to two fabric sets.
 */
#include "veskin3/geological_entry.h"

#include <tuple>
#include <utility>

#include "datafiles/geological_file.h"
#include "platform/paths.h"
#include "veskin3/entry.h"

namespace korvane::veskin3 {
namespace {

Locality InputGeologicalLocality(Console& console) {
  return AskLocality(console, {{
                                   "Name of locality (max 16 characters)",
                                   "locality geographical longitude (decadical expression)",
                                   "locality geographical latitude (decadical expression)",
                                   "rock type (max 4 characters)",
                                   "stratigraphy (max 4 characters)",
                                   "lithostratigraphy (max 4 characters)",
                                   "regional geological position (max 4 characters)",
                               },
                               "orientation parameter p"});
}

// One answer holds both angles. They are returned as text in the order azimuth, dip, which the
// callers rely on when they tie the pair to two fields.
std::pair<std::string, std::string> AskAngles(Console& console, std::string_view question) {
  const auto [azimuth, dip] = Pose(console, question).AskValues<float, float>();
  return {FormatAngle4(azimuth), FormatAngle4(dip)};
}

/// A strike line is not filled in here: it depends on p4, which may yet be corrected.
GeologicalFabricSet AskMeasuredSet(Console& console, const std::string& code, WhichSet which) {
  const FabricQuestions questions = QuestionsFor(which);
  // The code is stored in capitals however it was typed.
  GeologicalFabricSet set{Upper(code)};
  std::tie(set.dip_azimuth, set.dip) = AskAngles(console, questions.foliation);
  // Without a lineation in the code there is no question for one, and trend and plunge stay as the
  // constructor left them.
  if (StructureCode::From(code).lineation != StructureCode::kNone) {
    std::tie(set.trend, set.plunge) = AskAngles(console, questions.lineation);
  }
  return set;
}

GeologicalSpecimenRecord AskSpecimen(Console& console, const std::string& name) {
  GeologicalSpecimenRecord record{name};
  std::tie(record.azimuth, record.dip) = AskAngles(console, "Azimuth, Dip/Plunge of Specimen");

  const std::string first_code = AskStructureCode(console, WhichSet::First);
  // An empty first code ends the specimen before the second is asked for, so no typed record has a
  // second set without a first.
  if (first_code.empty()) return record;
  record.fabric[0] = AskMeasuredSet(console, first_code, WhichSet::First);

  const std::string second_code = AskStructureCode(console, WhichSet::Second);
  if (second_code.empty()) return record;
  record.fabric[1] = AskMeasuredSet(console, second_code, WhichSet::Second);
  return record;
}

void StoreGeologicalFile(Platform& platform, const GeologicalFile& typed) {
  Console& console = platform.console;
  // Name and path are asked for inside the lambda, so each call asks for both anew, while the
  // typed data is only read and stays the same for a further attempt.
  StoreUntilDone(console, [&] {
    const std::string name = Pose(console, "File Name for the Created File").AskLine();
    console.Line();
    // The extension is added to whatever is typed: K1 becomes K1.GED, but K1.GED would become
    // K1.GED.GED. The viewer, the dump and the search for a partner file go by this extension.
    const std::string path = WithSeparator(console.AskLine("Path")) + name + ".GED";
    StoreTyped<GeologicalFile>(platform, path, typed, GeologicalTargetIn, EncodeGeologicalFile);
  });
}

}  // namespace

void TypeGeologicalFile(Platform& platform) {
  Console& console = platform.console;
  GeologicalFile typed;
  typed.header.locality = InputGeologicalLocality(console);
  typed.specimens = AskSpecimens<GeologicalSpecimenRecord>(
      console, "Specimen Name", kMostGeologicalSpecimens,
      [&](const std::string& name) { return AskSpecimen(console, name); });
  StoreGeologicalFile(platform, typed);
}

}  // namespace korvane::veskin3
