/*
 * Runs one pooling from the list to the stored file. The sources are read and the extension is
 * settled first; then the user is asked about fabric and, if the list says so, about each
 * specimen; what remains goes to the store together with the report. The pool is tested for
 * emptiness before the questions and again after them, and an empty one is never stored. The
 * report grows alongside: the selection heads it, and the counts follow once the specimens are
 * taken.
 */
#include "harvo3/flow.h"

#include <algorithm>
#include <chrono>
#include <span>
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
  // A plain enter rejects, as does anything else but P or p.
  return Upper(console.AskLine("POOL/REJECT (enter or P/R)")) == "P";
}

std::vector<AmsSpecimenRecord> TakeSpecimens(Console& console, const Source& source,
                                             PoolingList::Specimens mode,
                                             const FabricTreatment& treat_fabric) {
  std::vector<AmsSpecimenRecord> taken;
  for (const AmsSpecimenRecord& record : source.specimens) {
    // Whole files are taken without a question. A rejected specimen is skipped before the fabric
    // treatment, so no angles are asked for it.
    if (mode == PoolingList::Specimens::Individual && !AskToPool(console, record)) continue;
    // The treatment changes the new copy in the result, not the record of the source.
    treat_fabric(taken.emplace_back(record));
  }
  return taken;
}

bool HoldNoSpecimen(std::span<const Source> sources) {
  // This is also true when there are no sources at all, a case that DenyEmptyPool tells apart in
  // its message.
  return std::ranges::all_of(sources,
                             [](const Source& source) { return source.specimens.empty(); });
}

/// An empty pool would only be refused by every analysis.
void DenyEmptyPool(Console& console, std::span<const Source> sources) {
  console.Clear().Line();
  console.Line(sources.empty() ? "No data file matches the selection," : "No specimen is pooled,");
  console.Line("no file is written");
  console.Pause(std::chrono::seconds(3));
}

}  // namespace

void RunPooling(Platform& platform) {
  Console& console = platform.console.Clear();
  const PoolingList list = ReadPoolingList(platform.files);

  // Whatever may be wrong with the sources shows before the user has typed anything.
  TextReport report;
  std::vector<Source> sources = SelectSources(platform, list, report);
  const std::string extension = PooledExtension(sources);
  if (HoldNoSpecimen(sources)) return DenyEmptyPool(console, sources);

  const FabricTreatment treat_fabric = AskFabricTreatment(console, list.fabric);
  for (Source& source : sources) {
    // The old specimens are replaced only after the call has returned, since it reads them while
    // it builds the new list. A source left with none stays in the report with a count of 0.
    source.specimens = TakeSpecimens(console, source, list.specimens, treat_fabric);
  }
  if (HoldNoSpecimen(sources)) return DenyEmptyPool(console, sources);
  WriteSources(report, sources);

  StorePool(platform, sources, extension, report.Text());
}

}  // namespace korvane::harvo3
