#include "morvin6/raw_curve.h"

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

#include "platform/failure.h"
#include "text/numbers.h"
#include "text/strings.h"

namespace korvane::morvin6 {
namespace {

constexpr std::string_view kBlanks = " \t";
constexpr char kLineEnd = '\n';
constexpr std::string_view kBlanksAndLineEnds = " \t\n";
constexpr std::string_view kNumberEnds = ", \t\n";
constexpr char kEndOfFileMark = 26;

/// Items separated by commas or line ends; numbers also by blanks.
class Items {
 public:
  /// Whatever ends the lines of the file, a line feed ends them here.
  Items(std::string_view path, std::string_view text) : path_(path) {
    while (text.ends_with(kEndOfFileMark)) text.remove_suffix(1);
    for (const std::string& line : SplitLines(text)) text_.append(line) += kLineEnd;
  }

  bool AtEnd() {
    Skip(kBlanksAndLineEnds);
    return next_ == text_.size();
  }

  std::string Text() {
    // A line end directly after a comma closes an empty item.
    Skip(after_comma_ ? kBlanks : kBlanksAndLineEnds);
    return Trim(TakeUpTo(",\n"));
  }

  float Number() {
    if (AtEnd()) Fail("It ends where a number is expected");
    const std::optional<double> number = ParseNumber(TakeUpTo(kNumberEnds));
    if (number) return static_cast<float>(*number);
    Fail("A number is expected in line " + std::to_string(Line()));
  }

  /// The items from here to the end of the line; none when one of them is not a number.
  std::optional<std::vector<float>> NumbersOnLine() {
    std::vector<float> numbers;
    for (Skip(kBlanks); !AtLineEnd(); Skip(kBlanks)) {
      const std::optional<double> number = ParseNumber(TakeUpTo(kNumberEnds));
      if (!number) return std::nullopt;
      numbers.push_back(static_cast<float>(*number));
    }
    return numbers;
  }

  /// Of the item taken last.
  std::ptrdiff_t Line() const {
    return 1 + std::ranges::count(std::string_view(text_).substr(0, next_), kLineEnd);
  }

  [[noreturn]] void Fail(const std::string& cause) const {
    throw Failure("Cannot convert " + std::string(path_) + ": " + cause);
  }

 private:
  bool AtLineEnd() const { return next_ == text_.size() || text_[next_] == kLineEnd; }

  void Skip(std::string_view characters) {
    next_ = std::min(text_.find_first_not_of(characters, next_), text_.size());
  }

  std::string_view TakeUpTo(std::string_view separators) {
    const std::size_t start = next_;
    next_ = std::min(text_.find_first_of(separators, start), text_.size());
    const std::string_view item = std::string_view(text_).substr(start, next_ - start);
    Skip(kBlanks);
    after_comma_ = next_ < text_.size() && text_[next_] == ',';
    if (after_comma_) ++next_;
    return item;
  }

  std::string_view path_;
  std::string text_;
  std::size_t next_ = 0;
  bool after_comma_ = false;
};

/// Where parameters or the state are missing, the first points would pass for them and be lost. The
/// state is then the rest of a point's line, though a furnace too may be named "2024" or "12 2024".
bool LooksLikePoint(std::string_view state, bool directly_under_heading) {
  const auto is_number = [](const std::string& word) { return ParseNumber(word).has_value(); };
  std::string words(state);
  std::ranges::replace(words, '\t', ' ');
  return std::ranges::count_if(Split(words, ' '), is_number) > (directly_under_heading ? 2 : 1);
}

}  // namespace

bool IsRawCurve(std::string_view contents) {
  return Upper(TrimLeft(contents).substr(0, 4)) == "TIME";
}

RawCurveFile ParseRawCurve(std::string path, std::string_view contents) {
  RawCurveFile raw{std::move(path)};
  Items items(raw.path, contents);
  items.Text();  // the heading
  const std::ptrdiff_t second_line = items.Line() + 1;
  for (float& parameter : raw.parameters) parameter = items.Number();
  raw.state = items.Text();
  if (LooksLikePoint(raw.state, items.Line() == second_line)) {
    items.Fail("The line of five parameters and a state is missing or incomplete");
  }
  // Each point has a line of its own, so that a value too many or too few cannot shift the
  // columns of the points after it.
  constexpr std::size_t kPointNumbers = 4;
  while (!items.AtEnd()) {
    const std::optional<std::vector<float>> numbers = items.NumbersOnLine();
    if (!numbers || numbers->size() != kPointNumbers) {
      items.Fail("Line " + std::to_string(items.Line()) +
                 " does not hold the four numbers of a point");
    }
    const std::vector<float>& point = *numbers;
    raw.points.push_back({point[0], point[1], point[2], point[3]});
  }
  if (raw.points.empty()) items.Fail("It holds no points");
  return raw;
}

CurveFile ConvertRawCurveFile(const RawCurveFile& raw, Sample sample) {
  CurveFile file = CurveFile::WithPoints(raw.path, static_cast<int>(raw.points.size()));
  double corrected_sum = 0;
  for (int number = 1; const RawCurveFile::Point& point : raw.points) {
    file.Set(number, Column::Temperature, point.temperature);
    file.Set(number, Column::Measured, point.measured);
    file.Set(number, Column::Corrected, point.corrected);
    file.Set(number, Column::Time, point.time);
    corrected_sum += point.corrected;
    ++number;
  }

  std::array parameters = raw.parameters;
  float& correction = parameters.back();
  if (sample == Sample::FreeFurnace) {
    file.SetState(kFreeFurnaceState);
    correction = static_cast<float>(corrected_sum == 0 ? Correction::None : Correction::Smoothed);
  } else if (corrected_sum == 0) {
    file.SetState(kUncorrectedState);
    correction = static_cast<float>(Correction::None);
  } else {
    file.SetState(raw.state);
  }

  for (int number = 1; const float value : parameters) {
    // A parameter without a place reads as 0, so only a 0 can do without one.
    if (number <= file.PointCount() || value != 0) file.Set(CurveParameters{number}, value);
    ++number;
  }
  return file;
}

}  // namespace korvane::morvin6
