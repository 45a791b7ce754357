/*
 * Reads the geological codes that a file must have and tests localities against them. The items of
 * anipool.sav have no labels, so their order alone gives them meaning. Stratigraphic codes are
 * turned into numbers by the scale, as their order cannot be told from the text. A locality has to
 * pass the three lists and, where the stratigraphy is limited, lie between two bounds. Codes in
 * the lists are compared with their padding, so both sides must have the same width.
 */
#include "harvo3/selection.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "platform/failure.h"
#include "text/numbers.h"
#include "text/strings.h"

namespace korvane::harvo3 {
namespace {

constexpr std::size_t kCodeWidth = 4;
constexpr int kMostCodes = 9;

/// Takes the items of "anipool.sav", one from each line.
class SelectionReader {
 public:
  explicit SelectionReader(std::vector<std::string> lines) : lines_(std::move(lines)) {}

  // Trimming first moves the code to the left: " AB" becomes "AB" with two blanks after it.
  std::string Code() { return FixedField(Trim(NextLine()), kCodeWidth); }

  std::vector<std::string> CountedCodes() {
    const std::string line = NextLine();
    // A blank line counts as 0, and then no code lines follow it; after a 3 the next three lines
    // are codes.
    const std::optional<int> count = IsBlankField(line) ? 0 : ParseWholeNumber(line);
    if (!count || *count < 0 || *count > kMostCodes) {
      // NextLine has already moved on, so taken_ is the number of the line just read, counted from
      // 1.
      throw Failure("Cannot use anipool.sav: Line " + std::to_string(taken_) +
                    " is not a number of codes from 0 to " + std::to_string(kMostCodes));
    }
    std::vector<std::string> codes(static_cast<std::size_t>(*count));
    for (std::string& code : codes) code = Code();
    return codes;
  }

 private:
  /// As it stands, blanks and all.
  std::string NextLine() {
    if (taken_ == lines_.size()) throw Failure("Cannot use anipool.sav: It ends too early");
    return lines_[taken_++];
  }

  std::vector<std::string> lines_;
  std::size_t taken_ = 0;
};

bool Admits(const std::vector<std::string>& wanted, const std::string& code) {
  return wanted.empty() || std::ranges::find(wanted, code) != wanted.end();
}

}  // namespace

StratigraphicScale::StratigraphicScale(std::span<const std::string> lines) {
  constexpr std::size_t kFieldWidth = 9;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    // Padding a short line to 18 characters keeps both substr calls within the string.
    const std::string fields = FixedField(lines[i], 2 * kFieldWidth);
    const std::string position = fields.substr(0, kFieldWidth);
    const std::optional<double> number = ParseNumberField(position);
    if (!number) {
      throw Failure("Cannot use anistrat.sav: The position " + Trim(Visible(position)) +
                    " in line " + std::to_string(i + 1) + " " + NumberFlaw(position));
    }
    // A code listed twice keeps its later position. The key is trimmed and in upper case, just as
    // the lookup makes it.
    positions_[Upper(Trim(fields.substr(kFieldWidth)))] = *number;
  }
}

double StratigraphicScale::LookupStratigraphicValue(std::string_view code) const {
  const auto found = positions_.find(Upper(Trim(code)));
  return found == positions_.end() ? 0 : found->second;
}

PoolingSelection ReadPoolingSelection(const Files& files) {
  SelectionReader reader(files.ReadLines("anipool.sav"));
  // The initialisers run in the order written, and each takes the next lines of the file. Changing
  // their order would assign lines to the wrong items.
  PoolingSelection selection{.lower_stratigraphy = reader.Code(),
                             .upper_stratigraphy = reader.Code(),
                             .lithostratigraphies = reader.CountedCodes(),
                             .rock_types = reader.CountedCodes(),
                             .regional_positions = reader.CountedCodes()};
  // Without a limit the scale stays empty, and anistrat.sav need not exist.
  if (selection.LimitsStratigraphy()) {
    selection.scale = StratigraphicScale(files.ReadLines("anistrat.sav"));
  }
  return selection;
}

bool MatchGeologicalSelection(const PoolingSelection& selection, const Locality& locality) {
  if (!Admits(selection.rock_types, locality.rock_type) ||
      !Admits(selection.lithostratigraphies, locality.lithostratigraphy) ||
      !Admits(selection.regional_positions, locality.regional_position)) {
    return false;
  }
  if (!selection.LimitsStratigraphy()) return true;
  const StratigraphicScale& scale = selection.scale;
  // Both bounds are included: from 10 to 20, a position of 20 passes and 21 does not. A unit that
  // is not on the scale is judged as standing at 0.
  const double position = scale.LookupStratigraphicValue(locality.stratigraphy);
  return scale.LookupStratigraphicValue(selection.lower_stratigraphy) <= position &&
         position <= scale.LookupStratigraphicValue(selection.upper_stratigraphy);
}

}  // namespace korvane::harvo3
