#include "harvo3/flow.h"

#include <vector>

#include "harvo3/fabric_dialog.h"
#include "harvo3/report.h"
#include "harvo3/sources.h"
#include "harvo3/store.h"
#include "text/strings.h"

namespace korvane::harvo3 {
namespace {

/// Also heads the report with the way in which they were selected.
std::vector<Source> SelectSources(Platform& platform, const PoolingList& list, TextReport& report) {
  if (list.source == PoolingList::Source::FilesByName) {
    WriteModes(report, list);
    return ReadNamedSources(platform, list.paths);
  }
  const PoolingSelection selection = ReadPoolingSelection(platform.files);
  WriteSelection(report, selection);
  return ReadMatchingSources(platform, list.paths, selection);
}

bool AskToPool(Console& console, const AmsSpecimenRecord& record) {
  console.Write("SPECIMEN: ").Line(record.name);
  return Upper(console.AskLine("POOL/REJECT (enter or P/R)")) == "P";
}

std::vector<AmsSpecimenRecord> TakeSpecimens(Console& console, const Source& source,
                                             PoolingList::Specimens mode,
                                             const FabricTreatment& treat_fabric) {
  std::vector<AmsSpecimenRecord> taken;
  for (const AmsSpecimenRecord& record : source.specimens) {
    if (mode == PoolingList::Specimens::Individual && !AskToPool(console, record)) continue;
    treat_fabric(taken.emplace_back(record));
  }
  return taken;
}

}  // namespace

void RunPooling(Platform& platform) {
  Console& console = platform.console.Clear();
  const PoolingList list = ReadPoolingList(platform.files);

  // Whatever may be wrong with the sources shows before the user has typed anything.
  TextReport report;
  std::vector<Source> sources = SelectSources(platform, list, report);
  const std::string extension = PooledExtension(sources);

  const FabricTreatment treat_fabric = AskFabricTreatment(console, list.fabric);
  for (Source& source : sources) {
    source.specimens = TakeSpecimens(console, source, list.specimens, treat_fabric);
  }
  WriteSources(report, sources);

  StorePool(platform, sources, extension, report.Text());
}

}  // namespace korvane::harvo3
