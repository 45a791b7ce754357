/*
 * Runs one scatter plot from the file and plot number that were handed over. The records are read,
 * a reference foliation is settled if the plot needs one, and each specimen is turned into a point
 * or left without one. The points then guide the axis dialog, whose result fixes the frame, and
 * only after that is anything drawn. A scratch file is cleared up on the way out, but only if it
 * passes a test of ownership.
 */
#include "gundra3/flow.h"

#include <utility>

#include "datafiles/handoff.h"
#include "datafiles/screening.h"
#include "fabric/letters.h"
#include "gundra3/axis_dialogs.h"
#include "gundra3/plot_values.h"
#include "gundra3/scatter_plot.h"
#include "text/numbers.h"
#include "text/strings.h"

namespace korvane::gundra3 {
namespace {

constexpr std::string_view kScratchFile = "scratch.ran";
constexpr int kPanelColumn = 65;
// Enough to blank the longer prompt, "Ins - scanning", with its 14 characters.
constexpr int kPanelWidth = 15;

// Throws for a number outside the table of plots, before any specimen is read.
PlotRequest RequestOf(const SelectedFileHandoff& handoff) {
  const std::optional<PlotKind> kind = FindPlotKind(handoff.operation);
  if (!kind)
    throw Failure("Cannot use anifile.sav: There is no plot" + NumberText(handoff.operation));
  // Separated tensors are plotted in the units of their file.
  const bool in_si = handoff.Extension() == "RAN" || handoff.Extension() == "POO";
  return {*kind, in_si ? 1e-6 : 1};
}

/// Not when someone keeps specimens under that name. Nor beside "scratch1.ran": by this companion
/// the direction statistics tell that file from a user's.
bool IsScratchFileOurs(const Files& files) {
  // An absent scratch file is decoded as empty text rather than treated as a failure.
  return !files.ReadScratch("scratch1.ran") &&
         DecodeAmsFile(files.ReadScratch(kScratchFile).value_or("")).specimens.empty();
}

/// None when the file has no foliations.
std::optional<std::string> ChooseReferenceFoliation(Platform& platform,
                                                    std::span<const AmsSpecimenRecord> specimens) {
  const std::vector<LetterCount> letters = CollectStructureCodes(specimens).foliations;
  if (letters.empty()) return std::nullopt;
  // A single foliation leaves nothing to choose, so the user is not asked.
  if (letters.size() == 1) return letters.front().Text();

  const SymbolTable symbols = ReadSymbolTable(platform.files);
  Console& console = platform.console;
  console.Line().Write("Code").Tab(6).Write("Foliation").Tab(31).Line("N");
  for (const LetterCount& letter : letters) {
    WriteLetter(console, letter, symbols, 30);
    console.Line();
  }
  console.Line();
  return Upper(console.AskLine("Code of Reference Foliation"));
}

void DenyWithoutFoliation(Platform& platform) {
  platform.console.Line().Line("No Reference Foliation Exists");
  platform.console.Line("Computing and Plotting Supressed");
  platform.console.Pause(std::chrono::seconds(5));
  // The file is emptied here, whereas a finished plot removes it, so the two endings leave
  // different traces.
  if (IsScratchFileOurs(platform.files)) platform.files.WriteScratch(kScratchFile, "");
}

/// Tells the user of a specimen that is faulty.
std::optional<Point> Locate(Console& console, const AmsSpecimenRecord& record,
                            const PlotRequest& request) {
  const std::variant<Point, Omission> values = ComputeSpecimenPlotValues(record, request);
  if (const Point* const point = std::get_if<Point>(&values)) return *point;
  const Omission omission = std::get<Omission>(values);
  // Any other omission passes without a message; the specimen merely gets no point.
  if (omission == Omission::Defective) {
    console.Write(record.name).Line(" - Defective Record (plotting denied)");
  } else if (omission == Omission::ContradictorySign) {
    console.Line();
    AnnounceDefective(console, record);
  }
  return std::nullopt;
}

ScatterPlot PreparePlot(Platform& platform, std::span<const AmsSpecimenRecord> records,
                        const PlotRequest& request, const std::string& title) {
  platform.console.Clear();
  std::vector<PlotPointRecord> specimens;
  std::vector<Point> points;
  for (const AmsSpecimenRecord& record : records) {
    const std::optional<Point> point = Locate(platform.console, record, request);
    // A specimen without a point stays in this list, while `points` holds only the values that set
    // the ranges shown in the axis dialog.
    specimens.push_back({record.name, point});
    if (point) points.push_back(*point);
  }
  // The axes have to wait for the loop above, because the dialog tells how far all points reach.
  // Messages about faulty specimens therefore appear before its questions.
  Frame frame(request.kind, PrepareAxes(platform.console, request, points), title);
  return {platform, std::move(frame), std::move(specimens)};
}

bool AskWhetherToScan(Console& console) {
  console.At(1, kPanelColumn).Write("Ins - scanning");
  console.At(2, kPanelColumn).Write("CR - clearing");
  Key key = console.WaitKey();
  while (key != Key::Insert && key != Key::Enter) key = console.WaitKey();
  // Takes the prompts off the screen again, whichever key was pressed, so that they do not stay
  // beside the plot.
  console.Blank(1, kPanelColumn, kPanelWidth).Blank(2, kPanelColumn, kPanelWidth);
  return key == Key::Insert;
}

}  // namespace

void RunParameterPlot(Platform& platform) {
  platform.RequireFonts("no fonts avaiable");
  const SelectedFileHandoff handoff = ReadFileHandoff(platform.files);
  PlotRequest request = RequestOf(handoff);
  const std::vector<AmsSpecimenRecord> records =
      ReadAmsFile(platform.files, handoff.Path()).specimens;
  if (request.kind.NeedsReferenceFoliation()) {
    const std::optional<std::string> letter = ChooseReferenceFoliation(platform, records);
    if (!letter) return DenyWithoutFoliation(platform);
    // Must be set before PreparePlot, which needs it for the specimens' values and for the name of
    // a y axis that shows the angle.
    request.reference = *letter;
  }

  ScatterPlot plot = PreparePlot(platform, records, request, Upper(handoff.BaseName()));
  plot.Draw();
  if (AskWhetherToScan(platform.console)) plot.ScanPlottedPoints();
  if (IsScratchFileOurs(platform.files)) platform.files.RemoveScratch(kScratchFile);
  // Keeps the finished plot in view until a key is pressed, since the next step leaves its screen
  // mode.
  platform.console.WaitKey();
  platform.console.SetMode(ScreenMode::Text);
}

}  // namespace korvane::gundra3
