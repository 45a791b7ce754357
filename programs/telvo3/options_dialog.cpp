/*
 * Asks for up to two reference codes, then shows one check list and turns its answers into the
 * options of a plot. The list is built in fixed blocks, systems first, then remembered choices,
 * then fabric elements, and the answers are found again by position, so building and reading must
 * keep the same order. The remembered choices are read from disk before the screen and written
 * back after it.
 */
#include "telvo3/options_dialog.h"

#include <algorithm>
#include <span>

#include "menus/options_screen.h"
#include "text/strings.h"

namespace korvane::telvo3 {
namespace {

constexpr std::string_view kPlottingOptionsFile = "anitelvo.sav";
constexpr std::string_view kTitle =
    "PLOTTING OPTIONS (Press INSERT to Activate, press ESC to Return)";
constexpr int kLabelWidth = 47;

/// The list has five lines for the systems, then the remembered options, then the fabric elements.
constexpr std::size_t kSystemLines = 5;
// The saved file has its answers in this order, and `PlottingOptionsDialog` takes the first as
// `regions` and the other three as `axes`. Moving a label here alone would give saved answers a
// new meaning.
constexpr std::array<std::string_view, 4> kRememberedLabels = {
    " Ellipses of Confidence", " K1 Maximum Susceptibility Direction",
    " K2 Intermediate Susceptibility Direction", " K3 Minimum Susceptibility Direction"};
constexpr std::size_t kFirstFabricLine = kSystemLines + kRememberedLabels.size();

enum class FabricStyle { Pole, Circle, Lineation };

// Keeps letter and style beside the line because the screen works on a copy of `option`. Here
// `option.yes` is just the starting value; the user's answer has to be read from the list.
struct FabricLine {
  char letter;
  FabricStyle style;
  YesNoOption option;
};

/// A text that is too long gives way to the ending, which tells two lines apart.
std::string Label(std::string_view text, std::string_view ending = {}) {
  // The ending " - circle" takes 9 of the 47 columns, so the text before it is cut to 38.
  return AlignLeft(FirstCharacters(text, kLabelWidth - Width(ending)).append(ending), kLabelWidth);
}

// Two codes give 1 + 2 * 2 = 5 systems, in the order default, PA1, TE1, PA2, TE2, which just fills
// the `kSystemLines` lines. A third code would make 7 and run past them.
std::vector<CoordinateSystem> SystemsOf(const std::vector<std::string>& codes) {
  std::vector<CoordinateSystem> systems(1);
  for (std::size_t i = 0; i < codes.size(); ++i) {
    const std::string number = std::to_string(i + 1);
    systems.push_back({CoordinateSystem::Kind::Palaeogeographic, "PA" + number, codes[i]});
    systems.push_back({CoordinateSystem::Kind::Tectonic, "TE" + number, codes[i]});
  }
  return systems;
}

YesNoOption SystemOption(const CoordinateSystem& system) {
  if (system.kind == CoordinateSystem::Kind::Geographic) {
    return {Label(" Geographic Coordinate System"), true};
  }
  const std::string kind =
      system.kind == CoordinateSystem::Kind::Tectonic ? " Tectonic" : " Palaeogeographic";
  return {Label(kind + " Coordinate System " + system.code), false};
}

// A letter gets its lines once for every description in the symbol table, and none if it has no
// description. Poles and lineations start at yes, circles at no.
std::vector<FabricLine> FabricLinesOf(const StructureLetters& letters, const SymbolTable& symbols) {
  std::vector<FabricLine> lines;
  for (const LetterCount& foliation : letters.foliations) {
    for (const std::string& description : symbols.DescriptionsOf(foliation.letter)) {
      const std::string text = " " + foliation.Text() + " " + description;
      lines.push_back({foliation.letter, FabricStyle::Pole, {Label(text, " - pole"), true}});
      lines.push_back({foliation.letter, FabricStyle::Circle, {Label(text, " - circle"), false}});
    }
  }
  for (const LetterCount& lineation : letters.lineations) {
    for (const std::string& description : symbols.DescriptionsOf(lineation.letter)) {
      const std::string text = " " + lineation.Text() + " " + description;
      lines.push_back({lineation.letter, FabricStyle::Lineation, {Label(text), true}});
    }
  }
  return lines;
}

// Line ends and commas both part the values, so "Y,N,Y,Y" on one line reads like four lines.
// Values after the fourth are ignored, and whatever is not exactly "Y" after trimming, such as
// "y", counts as no.
std::vector<YesNoOption> ReadRememberedOptions(const Files& files) {
  std::vector<std::string> values;
  for (const std::string& line : SplitLines(files.ReadSupplied(kPlottingOptionsFile))) {
    for (const std::string& item : Split(line, ',')) values.push_back(Trim(item));
  }
  if (values.size() < kRememberedLabels.size()) {
    throw Failure("Cannot use " + std::string(kPlottingOptionsFile) +
                  ": It has fewer than 4 lines");
  }
  std::vector<YesNoOption> options;
  for (std::size_t i = 0; i < kRememberedLabels.size(); ++i) {
    options.push_back({Label(kRememberedLabels[i]), values[i] == "Y"});
  }
  return options;
}

void WriteRememberedOptions(const Files& files, std::span<const YesNoOption> options) {
  TextReport text;
  for (const YesNoOption& option : options) text.Line(option.yes ? "Y" : "N");
  files.Write(kPlottingOptionsFile, text.Text());
}

/// The system whose line is at "Y"; none when the user leaves with Esc. The arrow can rest on the
/// empty line of a code that was not given, but that is no system.
std::optional<CoordinateSystem> AskUntilSystemIsChosen(Console& console,
                                                       std::span<const CoordinateSystem> systems,
                                                       std::span<YesNoOption> list) {
  while (YesNoOptionsScreen(console, kTitle, list)) {
    for (std::size_t i = 0; i < systems.size(); ++i) {
      // The first system at yes wins, even if lines further down are at yes too.
      if (list[i].yes) return systems[i];
    }
    console.Beep();
  }
  return std::nullopt;
}

void AddFabricElement(PlottingOptions& options, const FabricLine& line) {
  if (line.style == FabricStyle::Pole) options.poles += line.letter;
  if (line.style == FabricStyle::Circle) options.circles += line.letter;
  // Where one letter serves a foliation and a lineation, any of its lines shows the lineation.
  options.lineations += line.letter;
}

}  // namespace

std::vector<std::string> AskSystemCodes(Console& console, std::string_view title,
                                        const StructureLetters& letters,
                                        const SymbolTable& symbols) {
  std::vector<std::string> codes;
  if (letters.foliations.empty()) return codes;
  console.Clear().Write(" File: ").Line(title).Line();
  WriteLetterTable(console, letters, letters.foliations.size(), symbols);
  for (const std::string_view prompt : {" CODE for PALEO1 and TECTO1 (ENTER -> no calculation)",
                                        " CODE for PALEO2 and TECTO2 (ENTER -> no calculation)"}) {
    console.Line();
    const std::string code = Upper(console.AskLine(prompt));
    // An empty first answer ends the questions, so a second code never comes without a first and
    // the numbers given in `SystemsOf` match the prompts.
    if (code.empty()) break;
    codes.push_back(code);
  }
  return codes;
}

std::optional<PlottingOptions> PlottingOptionsDialog(Platform& platform,
                                                     const std::vector<std::string>& codes,
                                                     const StructureLetters& letters,
                                                     const SymbolTable& symbols) {
  const std::vector<CoordinateSystem> systems = SystemsOf(codes);
  const std::vector<FabricLine> fabric = FabricLinesOf(letters, symbols);
  // All five lines exist even without codes, so the remembered options start at index 5 whatever
  // the number of systems.
  std::vector<YesNoOption> list(kSystemLines);
  std::ranges::transform(systems, list.begin(), SystemOption);
  for (const YesNoOption& option : ReadRememberedOptions(platform.files)) list.push_back(option);
  for (const FabricLine& line : fabric) list.push_back(line.option);

  const std::optional<CoordinateSystem> system =
      AskUntilSystemIsChosen(platform.console, systems, list);
  // This is a view into `list`, so it holds the answers left by the screen; `list` must not grow
  // while it is in use.
  const auto remembered = std::span(list).subspan(kSystemLines, kRememberedLabels.size());
  // Comes before the return for Esc, or the choices would not be kept when the user leaves that
  // way.
  platform.WriteAside([&] { WriteRememberedOptions(platform.files, remembered); });
  if (!system) return std::nullopt;

  PlottingOptions options{.system = *system,
                          .regions = remembered[0].yes,
                          .axes = {remembered[1].yes, remembered[2].yes, remembered[3].yes}};
  if (system->kind != CoordinateSystem::Kind::Geographic) return options;
  for (std::size_t i = 0; i < fabric.size(); ++i) {
    if (list[kFirstFabricLine + i].yes) AddFabricElement(options, fabric[i]);
  }
  return options;
}

}  // namespace korvane::telvo3
