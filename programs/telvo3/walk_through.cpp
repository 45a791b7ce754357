/*
 * Runs rounds of marking and colouring on a net. In each round the specimen list calls back to
 * move the cursor, mark or unmark; then one colour is asked for and given to the fresh marks, and
 * the net is drawn again. The marks live in the caller's specimens, and both the list entries and
 * the net take their colours from them.
 */
#include "telvo3/walk_through.h"

#include <string>

#include "menus/specimen_list.h"
#include "text/numbers.h"
#include "text/strings.h"

namespace korvane::telvo3 {
namespace {

constexpr SpecimenListStyle kListStyle;
constexpr int kLastColour = static_cast<int>(Colour::White);

/// An unmarked specimen has the colour of the paper, and shows only under the cursor.
constexpr Colour kPaper = Colour::White;
constexpr Colour kUnderCursor = Colour::LightRed;
constexpr Colour kFreshlyMarked = Colour::LightGreen;

SpecimenListEntry EntryOf(const Specimen& specimen) {
  const auto [flag, colour] = specimen.mark;
  if (flag != Mark::Flag::Marked) return {specimen.record.name, Colour::LightGrey};
  // Black suits the net, but the list stands on black.
  return {specimen.record.name, colour == Colour::Black ? Colour::DarkGrey : colour};
}

class WalkThrough {
 public:
  WalkThrough(Platform& platform, const NetPlot& plot, std::span<Specimen> specimens)
      : console_(platform.console),
        graphics_(platform.graphics),
        plot_(plot),
        specimens_(specimens) {}

  void Run() {
    do {
      graphics_.Open();
      ReplotAllSpecimens();
      WalkThroughKeys();
      // Without a mark as the last change there is no group to colour, and the walk ends with no
      // further question. Past this line SetMark has run at least once, so the span is not empty
      // and last_visited_ can be used as an index.
      if (!marking_) return;
      plot_.PlotSpecimen(specimens_[last_visited_], Colour::Black);
      ColourMarkedSpecimens(AskColour());
      ReplotAllSpecimens();
    } while (WantsNextSelection());
  }

 private:
  /// Also the way to take a specimen off the net: painting over it in the colour of the paper would
  /// bite into the lines and the marked specimens below.
  void ReplotAllSpecimens() const {
    plot_.DrawStereonetFrame(Colour::Black, kPaper);
    for (const Specimen& specimen : specimens_) {
      if (specimen.mark.colour != kPaper) plot_.PlotSpecimen(specimen, specimen.mark.colour);
    }
  }

  void WalkThroughKeys() {
    const auto highlight = [&](std::size_t i) {
      last_visited_ = i;
      plot_.PlotSpecimen(specimens_[i], kUnderCursor);
    };
    WalkSpecimenList(console_, kListStyle,
                     {.count = specimens_.size(),
                      .entry = [&](std::size_t i) { return EntryOf(specimens_[i]); },
                      .highlight = highlight,
                      .restore = [&](std::size_t) { ReplotAllSpecimens(); },
                      .on_insert =
                          [&](std::size_t i) {
                            SetMark(i, {Mark::Flag::Marked, kFreshlyMarked});
                          },
                      .on_delete =
                          [&](std::size_t i) {
                            SetMark(i, {Mark::Flag::Unmarked, kPaper});
                          }});
  }

  // Replaces the whole mark, so inserting a specimen that already has a group colour makes it
  // fresh again, and it joins the current group.
  void SetMark(std::size_t i, Mark mark) {
    specimens_[i].mark = mark;
    marking_ = mark.flag == Mark::Flag::Marked;
  }

  void ShowPalette() const {
    constexpr WorldWindow kRowsWindow{0, 0, 10, 30};
    console_.SetForeground(Colour::LightGrey);
    for (int number = 1; number <= kLastColour; ++number) {
      console_.At(number + 1, 75).Write(StandardNumber(number));
      // In a window 30 high, 29.5 - number is the middle of text row number + 1: number 1 is
      // written in row 2, and its square stands at 28.5.
      PlotSymbol(graphics_, kRowsWindow, {9, 29.5 - number}, SymbolNumber::FilledSquare,
                 static_cast<Colour>(number));
    }
  }

  Colour AskColour() const {
    EraseSpecimenList(console_, kListStyle);
    ShowPalette();
    const auto on_palette = [](int colour) { return colour >= 0 && colour <= kLastColour; };
    const std::string expected = "0 to " + std::to_string(kLastColour) + " expected";
    const int number = console_.At(28, 65).AskNumber<int>("Color No.", on_palette, expected);
    console_.Blank(28, 65, 16);
    EraseSpecimenList(console_, kListStyle);
    return static_cast<Colour>(number);
  }

  void ColourMarkedSpecimens(Colour colour) {
    for (Specimen& specimen : specimens_) {
      // The colour, not the flag, tells the fresh marks. Earlier groups are Marked too, and a test
      // of the flag would recolour them all.
      if (specimen.mark.colour == kFreshlyMarked) specimen.mark.colour = colour;
    }
  }

  bool WantsNextSelection() const {
    console_.At(27, kSpecimenListColumn).Write("Next Select");
    // Any answer but Y or y ends the walk, an empty one included.
    return Upper(console_.At(28, kSpecimenListColumn).AskLine("(Y/N)")) == "Y";
  }

  Console& console_;
  Graphics& graphics_;
  const NetPlot& plot_;
  std::span<Specimen> specimens_;
  std::size_t last_visited_ = 0;
  bool marking_ = false;  ///< whether the last change, in this round or an earlier one, was a mark
};

}  // namespace

void WalkThroughSpecimens(Platform& platform, const NetPlot& plot, std::span<Specimen> specimens) {
  WalkThrough(platform, plot, specimens).Run();
}

}  // namespace korvane::telvo3
