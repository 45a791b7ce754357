/*
 * Separates the ferromagnetic and paramagnetic parts of specimen tensors, pairing the records of a
 * remanence file with those of a susceptibility file by name. The files are read and the targets
 * checked before the user types anything; then each usable pair asks for one mean value. Results
 * gather in two lists in memory, and only after the last specimen are they put into the ASP and
 * ASF files beside the input.
 */
#include "quintel3/flow.h"

#include <chrono>
#include <map>

#include "datafiles/handoff.h"
#include "datafiles/screening.h"
#include "platform/paths.h"
#include "quintel3/separation.h"
#include "text/strings.h"

namespace korvane::quintel3 {
namespace {

using namespace std::chrono_literals;

// The size must follow the text: with fewer strings than 13, the rest would be empty views, which
// ShowHelp prints as blank lines.
constexpr std::array<std::string_view, 13> kHelp = {
    "The procedure calculates the paramagnetic susceptibility tensor through",
    "separating the ferromagnetic component of AMS determined via AMR from",
    "the total AMS using the methods developed by Dravost (1993, Travaux",
    "Geophysique and Brenzik (Tectonophysics, submitted 2001). The input data",
    "are read from standard anisotropy files, the results being written also",
    "into standard anisotropy files. The input standard AMS file must have",
    "the extension RAN, while the standard AMR file must have the extension ARE.",
    "Both files must have the same names except extensions located in the same",
    "directory. Mean separated susceptibilities (e.g. using VQ-3 and MZV-3 devices",
    "and Brenzik's method (1994, GJI)) are input manually.",
    "The output standard anisotropy files have also the same names,",
    "with the extensions being ASF (ferromagnetic susceptibility tensor)",
    "and ASP (paramagnetic susceptiblity tensor).",
};

using SpecimensByName = std::map<std::string, AmsSpecimenRecord>;

void ShowHelp(Console& console) {
  console.Clear().EmptyLines(2).Line(" ***  QUINTEL  ***").Line();
  for (const std::string_view line : kHelp) console.Line(line);
  console.Line();
  console.AskLine("Press CR to continue");
}

void DenyOtherFile(Console& console) {
  console.Line().Line("The input file is not the AMR file,").Line("processing denied.");
  console.Pause(3s);
}

/// Of two specimens with one name, the later counts.
SpecimensByName ByName(const StandardAmsFile& file) {
  SpecimensByName by_name;
  // Names are trimmed here and again at the lookup, so padding in either file does not prevent a
  // match.
  for (const AmsSpecimenRecord& record : file.specimens) by_name[Trim(record.name)] = record;
  return by_name;
}

/// The dialogue about one specimen. None when it is left out, by the user or with a message.
std::optional<Components> SeparateSpecimen(Console& console, const AmsSpecimenRecord& remanence,
                                           const SpecimensByName& susceptibilities) {
  const std::string name = Trim(remanence.name);
  // Shows the reason for 5 seconds and yields nullopt, so each caller can return it directly as
  // its own result.
  const auto skip = [&](std::string_view reason) {
    console.Write("Specimen ").Write(name).Line(reason);
    console.Pause(5s);
    return std::nullopt;
  };

  const auto match = susceptibilities.find(name);
  // Specimens are taken from the remanence file, so one that only the susceptibility file has is
  // passed over without a message.
  if (match == susceptibilities.end()) return skip(" has no susc data");
  const AmsSpecimenRecord& total = match->second;
  // Both records are checked before a tensor is loaded from either, since the separation needs the
  // two of them.
  if (remanence.IsDefective() || total.IsDefective()) {
    AnnounceDefective(console, remanence);
    return std::nullopt;
  }
  const std::optional<Matrix3> shape = FerroShapeTensor(LoadTensorFromRecord(remanence));
  // Checked before the prompt, so the user is not asked for a mean that could not be used.
  if (!shape) return skip(" has a principal remanence that is not positive (skipped)");

  console.Line(name);
  const float ferro_mean = console.AskNumber("Mean Susc Ferro Component (in 10-6) (0->avoid)");
  // Zero leaves the specimen out without a message. A negative mean is not stopped here and goes
  // on to the separation.
  if (ferro_mean == 0) return std::nullopt;
  std::optional<Components> components = SeparateComponents(total, *shape, ferro_mean);
  if (!components) return skip(" leaves a paramagnetic tensor that cannot be normed (skipped)");
  return components;
}

PendingFile PrepareOverwrite(const Files& files, const std::string& path,
                             const StandardAmsFile& fresh) {
  // A target that does not exist yet is read as an empty snapshot, so new and existing files take
  // the same route. The result is only prepared; replacing the target is left to the caller's
  // Commit.
  StandardAmsFile file = AmsTargetIn(files, files.SnapshotOrEmpty(path));
  file.Overwrite(fresh);
  return files.Prepare(path, EncodeAmsFile(file));
}

/// The records of the two files go in pairs, so neither is replaced before both are on disk.
void WriteComponents(const Files& files, const std::string& remanence_path,
                     const StandardAmsFile& para, const StandardAmsFile& ferro) {
  PendingFile para_file = PrepareOverwrite(files, WithExtension(remanence_path, "ASP"), para);
  PendingFile ferro_file = PrepareOverwrite(files, WithExtension(remanence_path, "ASF"), ferro);
  para_file.Commit();
  ferro_file.Commit();
}

}  // namespace

void RunParaFerroSeparation(Platform& platform) {
  Console& console = platform.console;
  const Files& files = platform.files;
  ShowHelp(console);
  const std::string path = ReadFileHandoff(files).Path();
  // The extension alone decides, and the check comes before any file of records is opened.
  if (ExtensionOf(path) != "ARE") return DenyOtherFile(console);

  console.Clear();
  const StandardAmsFile remanences = ReadAmsFile(files, path);
  // The susceptibility file is found by its name: for dir/a.ARE it is dir/a.RAN.
  const StandardAmsFile totals = ReadAmsFile(files, WithExtension(path, "RAN"));
  const SpecimensByName susceptibilities = ByName(totals);
  // Found only when storing, a target that cannot take the components would waste what is typed.
  for (const char* extension : {"ASP", "ASF"}) {
    // The returned target is dropped; the call matters only because it can throw. PrepareOverwrite
    // reads the target anew after the dialogue.
    AmsTargetIn(files, files.SnapshotOrEmpty(WithExtension(path, extension)));
  }

  // Both outputs start with the header of the susceptibility file, whose records are also the base
  // of the components.
  StandardAmsFile para{totals.header};
  StandardAmsFile ferro{totals.header};
  for (const AmsSpecimenRecord& remanence : remanences.specimens) {
    if (const auto components = SeparateSpecimen(console, remanence, susceptibilities)) {
      // Both parts are added together or not at all, so the same index in the two lists belongs to
      // the same specimen.
      para.specimens.push_back(components->para);
      ferro.specimens.push_back(components->ferro);
    }
  }
  // An exception during the dialogue skips this call, so the targets stay untouched but the values
  // typed so far are lost.
  WriteComponents(files, path, para, ferro);

  console.Clear().Line().Line("Separation Terminated");
  console.Pause(3s);
}

}  // namespace korvane::quintel3
