/*
 * Brings data from the GED file into the AMS file of the same base name: either rotated tensors
 * with the locality, or the locality alone. Both operations change a copy in memory and write it
 * with a single Replace near the end, so a failure or refusal before that leaves the AMS file as
 * it was. A transformation first checks the counts, the orientation parameters and the partners,
 * then asks the user if need be, and only then turns the first tensor.
 */
#include "veskin3/partner_flow.h"

#include <algorithm>
#include <array>
#include <chrono>

#include "dataentry/questions.h"
#include "platform/paths.h"
#include "text/strings.h"
#include "veskin3/transformation.h"

namespace korvane::veskin3 {
namespace {

using namespace std::chrono_literals;

// Only the extension is exchanged, so the partner is sought in the directory of the AMS file.
FileSnapshot ReadPartnerFile(const Files& files, std::string_view ams_path) {
  return files.Snapshot(WithExtension(ams_path, "GED"));
}

/// Were the line of D10 lost or not counted, that specimen would be turned by the line of D1, or
/// by none. Only the counted specimens are turned, so only they need lines.
void RequireCountedLines(const GeologicalFile& geology, const std::string& path,
                         const StandardAmsFile& file, const Partners& partners) {
  const std::string refusal = "Cannot use " + path + ": ";
  // Tests the geological file as a whole first, since the count that the loop below relies on must
  // itself be credible.
  if (LacksCountedSpecimens(geology)) {
    throw Failure(refusal + "Line 1 counts more specimens than the file holds");
  }
  for (const AmsSpecimenRecord& specimen : file.specimens) {
    if (partners.LiesBeyondCount(specimen.name)) {
      throw Failure(refusal + CountStatement(geology) + "; line " +
                    std::to_string(partners.LineFor(specimen.name)) + ", the line for specimen " +
                    Trim(specimen.name) + ", lies beyond it");
    }
  }
}

// The result points into file.specimens and holds only until that vector changes. Null means that
// no counted specimen has the flaw, which is also the answer for an empty file.
const AmsSpecimenRecord* FirstCountedWith(const StandardAmsFile& file, const auto& flaw) {
  const auto found = std::ranges::find_if(file.specimens, flaw);
  return found != file.specimens.end() ? &*found : nullptr;
}

bool AllHavePartners(Console& console, const StandardAmsFile& file, const Partners& partners) {
  // Only the first specimen without a partner is named; others come to light one by one in later
  // runs.
  const AmsSpecimenRecord* const orphan = FirstCountedWith(
      file, [&](const AmsSpecimenRecord& record) { return partners.Of(record.name) == nullptr; });
  if (orphan == nullptr) return true;
  console.Write("Specimen ").Write(orphan->name).Line(" has no Geological (Angle) Data");
  console.Line("Transformation Supressed");
  // Leaves time to read the message, as RunEditor clears the screen on return.
  console.Pause(5s);
  return false;
}

/// A tensor that is rotated twice is wrong, so a file that looks transformed needs the user's word.
bool MayRotate(Console& console, const StandardAmsFile& file) {
  const auto looks_transformed = [](const AmsSpecimenRecord& record) {
    // Only the first of the two codes is examined, and one specimen with another code is enough to
    // raise the question.
    return record.fabric[0].code != kSpecimenSystem;
  };
  if (FirstCountedWith(file, looks_transformed) == nullptr) return true;
  console.Line("At Least one Specimen has not First Code SS Indicating");
  console.Line("Specimen Coordinate System").Line();
  return Upper(console.AskLine("Ignore/Supress Transformation (I/S)")) == "I";
}

/// The records beyond the count are shown by the viewer, but the analyses would not read them.
void TellWhatWasTurned(Console& console, const StandardAmsFile& file) {
  console.Line(Counted(file.specimens.size(), "specimen was", "specimens were") +
               " turned into geographic coordinates");
  if (!file.uncounted.empty()) {
    console.Line(Counted(file.uncounted.size(), "record beyond the count was not turned",
                         "records beyond the count were not turned") +
                 ": no analysis reads " + (file.uncounted.size() == 1 ? "it" : "them"));
  }
  if (const auto note = file.CountSetNote()) SayInWholeWords(console, *note);
}

}  // namespace

void TransformFile(Platform& platform, std::string_view ams_path) {
  Console& console = platform.console;
  // The snapshot is kept for Replace, which is to refuse if the file has been changed elsewhere in
  // the meantime.
  FileSnapshot stored = platform.files.Snapshot(ams_path);
  StandardAmsFile file = AmsFileIn(stored);
  const FileSnapshot partner_file = ReadPartnerFile(platform.files, ams_path);
  const GeologicalFile geology = GeologicalFileIn(partner_file);
  const Partners partners(geology);
  RequireCountedLines(geology, partner_file.path, file, partners);
  std::array<double, 4> parameters{};
  try {
    parameters = OrientationParametersOf(geology);
  } catch (const Failure& failure) {
    // The path is added here so that the user can tell which of the two files is at fault.
    throw Failure("Cannot use " + partner_file.path + ": " + failure.what());
  }
  // The partners come first: if one is missing, the user is not asked about a rotation that cannot
  // take place.
  if (!AllHavePartners(console, file, partners) || !MayRotate(console, file)) return;

  for (AmsSpecimenRecord& specimen : file.specimens) {
    try {
      // Of cannot give null here, because AllHavePartners has just looked up these same names.
      // Should the fifth specimen fail, the four already turned exist only in memory and are
      // dropped with it.
      specimen = InGeographicSystem(specimen, *partners.Of(specimen.name), geology, parameters);
    } catch (const Failure& failure) {
      throw Failure("Cannot transform specimen " +
                    Trim(specimen.name).append(" of ").append(ams_path) + ": " + failure.what());
    }
  }
  file.header.locality = geology.header.locality;
  // The partner file may have changed while the user was thinking about the question. Checking
  // right before the write keeps tensors turned by outdated angles out of the AMS file.
  platform.files.RequireUnchanged(partner_file);
  platform.files.Replace(stored, EncodeAmsFile(file));
  console.Line().Line("Transformation completed");
  TellWhatWasTurned(console, file);
  console.Pause(2s);
}

void CopyLocality(Platform& platform, std::string_view ams_path) {
  FileSnapshot stored = platform.files.Snapshot(ams_path);
  StandardAmsFile file = AmsFileIn(stored);
  // No counts or partners are checked, since nothing but the locality is taken from the geological
  // file.
  file.header.locality =
      GeologicalFileIn(ReadPartnerFile(platform.files, ams_path)).header.locality;
  platform.files.Replace(stored, EncodeAmsFile(file));
  platform.console.Line().Line("Copying Completed");
  if (const auto note = file.CountSetNote()) SayInWholeWords(platform.console, *note);
  platform.console.Pause(2s);
}

}  // namespace korvane::veskin3
