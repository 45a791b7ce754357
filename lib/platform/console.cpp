/*
 * Writes text into a Screen held in memory, which reaches the display only through Present: before
 * a wait or a pause, or from ShowProgress. Answers are typed and echoed in ReadAnswer, then cut at
 * their commas by Fields, whose Take overloads convert one value after another. The first Take
 * that fails records a problem, which Flaw puts into words.
 */
#include "platform/console.h"

#include <algorithm>
#include <utility>

#include "text/numbers.h"
#include "text/strings.h"

namespace korvane {
namespace {

constexpr std::chrono::milliseconds kProgressInterval{40};
constexpr std::size_t kLongestAnswer = 1000;
constexpr int kTabWidth = 8;

}  // namespace

void Console::SetMode(ScreenMode mode) {
  if (mode == screen_.Mode()) return;
  screen_ = Screen(mode);
  // The colours are set first because Clear fills the screen with them.
  SetColours(screen_.IsGraphics() ? kWhiteOnBlack : kGreyOnBlack).Clear();
}

Console& Console::Clear() {
  screen_.Clear(colours_);
  return At(1, 1);
}

Console& Console::SetColours(TextColours colours) {
  colours_ = colours;
  return *this;
}

Console& Console::SetForeground(Colour colour) {
  return SetColours({colour, colours_.background});
}

Console& Console::At(int row, int column) {
  position_ = {std::clamp(row, 1, screen_.Rows()), std::clamp(column, 1, Screen::kColumns)};
  return *this;
}

Console& Console::Blank(int row, int column, int count) {
  // Cut at the right edge, as further blanks would wrap into the next row.
  At(row, column).Write(Blanks(std::min(count, Screen::kColumns + 1 - column)));
  return At(row, column);
}

Key Console::WaitKey() {
  Present();
  const Key key = display_.WaitKey();
  // Letters arrive in upper case, so menus need to compare only one form. ReadAnswer asks the
  // display directly and keeps the case as typed.
  return IsPrintable(key) ? KeyOf(Upper(CharacterOf(key))) : key;
}

Key Console::WaitKeyAt(int focus_row) {
  screen_.SetFocusRow(focus_row);
  const Key key = WaitKey();
  screen_.SetFocusRow(std::nullopt);
  return key;
}

void Console::Pause(std::chrono::milliseconds duration) {
  Present();
  display_.Pause(duration);
}

void Console::ShowProgress() {
  // Skips the picture when the last one is less than 40 ms old, so a long calculation may call
  // this often.
  if (std::chrono::steady_clock::now() - presented_ >= kProgressInterval) Present();
}

std::string Console::AskLine(std::string_view prompt) {
  return std::get<0>(AskValues<RestOfAnswer>(prompt)).text;
}

std::string Console::AskNumberText(std::string_view prompt, std::string_view word) {
  const auto flaw_of = [&](const RestOfAnswer& answer) -> std::optional<std::string> {
    const std::string& text = answer.text;
    if (text.empty() || ParseNumber(text) || (!word.empty() && Upper(text) == Upper(word))) {
      return std::nullopt;
    }
    if (IsBeyondSinglePrecision(text)) return "out of range";
    return word.empty() ? "not a number" : "a number or " + std::string(word) + " expected";
  };
  return std::get<0>(AskCheckedValues<RestOfAnswer>(prompt, flaw_of)).text;
}

void Console::Put(std::string_view text) {
  for (const char32_t character : DecodeUtf8(text)) {
    do {
      PutCharacter(character);
    } while (character == U'\t' && position_.column % kTabWidth != 1);
  }
}

void Console::EndLine() {
  // After scrolling, At clamps the row beyond the end back to the last one.
  if (position_.row == screen_.Rows()) screen_.ScrollUp(colours_);
  At(position_.row + 1, 1);
}

void Console::PutCharacter(char32_t character) {
  // The column may stand one past the edge after a full row. The line ends only when another
  // character follows, so filling the last row does not scroll by itself.
  if (position_.column > Screen::kColumns) EndLine();
  screen_.Put(position_, {character, colours_});
  ++position_.column;
}

void Console::RubOut() {
  if (position_.column > 1) {
    --position_.column;
  } else {
    At(position_.row - 1, Screen::kColumns);
  }
  screen_.Put(position_, {U' ', colours_});
}

void Console::Present() {
  display_.Present(screen_);
  presented_ = std::chrono::steady_clock::now();
}

// The hint stands at the place of the answer until the first key, whichever it is; the saved
// screen then comes back before anything is echoed.
std::u32string Console::ReadAnswer(std::string_view hint, Position question) {
  const Position start = position_;
  // What the hint covers comes back, the drawing too.
  std::optional<Screen> unhinted = hint.empty() ? std::nullopt : std::optional<Screen>(screen_);
  if (start.column + Width(hint) <= Screen::kColumns + 1) {
    Write(hint);
  } else {
    // A hint too long for the rest of the row starts further left, over the question if need be.
    // With 80 columns, one of 20 characters starts in column 61 at the latest.
    const int column = std::min(question.row == start.row ? question.column : start.column,
                                Screen::kColumns + 1 - Width(hint));
    At(start.row, column).Write(AlignLeft(hint, Screen::kColumns + 1 - column));
  }
  position_ = start;

  // In the next row an answer would erase the drawing.
  const std::size_t room =
      screen_.IsGraphics() ? Screen::kColumns + 1 - start.column : kLongestAnswer;
  echoed_ = 0;
  for (std::u32string answer;;) {
    // The position may be one past the edge, where no cursor can be shown.
    screen_.SetCursor(Position{position_.row, std::min(position_.column, Screen::kColumns)});
    Present();
    // The exchange further down empties the saved copy, so later keys do not undo the echo.
    const Key key = display_.WaitKey();
    screen_.SetCursor(std::nullopt);
    if (unhinted) screen_ = *std::exchange(unhinted, std::nullopt);

    if (key == Key::Enter) return answer;
    if (key == Key::Backspace && !answer.empty()) {
      answer.pop_back();
    } else if (IsPrintable(key) && answer.size() < kLongestAnswer) {
      answer += CharacterOf(key);
    }
    // Shows only the tail that fits in room, while answer keeps all that was typed.
    Echo(answer.substr(answer.size() - std::min(answer.size(), room)));
  }
}

void Console::Echo(std::u32string_view text) {
  // Rubs out the whole previous echo, which brings the position back to its start. The count is
  // kept for Refuse, which wipes the answer in the same way.
  for (; echoed_ > 0; --echoed_) RubOut();
  for (const char32_t character : text) PutCharacter(character);
  echoed_ = text.size();
}

void Console::Refuse() {
  Beep();
  Echo({});
}

// The check for blank reads rest_, so rest_ must be declared before blank_ in the class.
Console::Fields::Fields(std::u32string_view answer, std::size_t value_count)
    : rest_(Trim(EncodeUtf8(answer))), blank_(rest_->empty()), value_count_(value_count) {}

// Meant to be asked after the last Take, as text still left over counts as too many values. For
// two numbers, "3,x" gives "value 2 is not a number", and "1,2,3" gives "two values expected, with
// a comma".
std::optional<std::string> Console::Fields::Flaw() const {
  if (problem_ == Problem::None && (!rest_ || blank_)) return std::nullopt;
  if (problem_ == Problem::Missing && value_count_ == 1) return "a number expected";
  if (problem_ != Problem::None && problem_ != Problem::Count) {
    const std::string what = problem_ == Problem::Missing      ? "missing"
                             : problem_ == Problem::NotANumber ? "not a number"
                                                               : "out of range";
    return value_count_ == 1 ? what : "value " + std::to_string(taken_) + " is " + what;
  }
  switch (value_count_) {
    case 1: return "one value expected";
    case 2: return "two values expected, with a comma";
    default: return std::to_string(value_count_) + " values expected, with commas";
  }
}

bool Console::Fields::Fail(Problem problem) {
  problem_ = problem;
  return false;
}

// The numeric overloads end up here, so taken_ counts a value once. No rest_ means that the answer
// is used up, whereas an empty one still holds an empty value: after "5," a second value is
// missing, after "5" the count is wrong. A blank answer is never used up here and gives an empty
// text to each field.
bool Console::Fields::Take(std::string& text) {
  if (!rest_) return Fail(Problem::Count);
  ++taken_;
  const std::size_t comma = rest_->find(',');
  text = Trim(rest_->substr(0, comma));
  if (comma != std::string::npos) {
    rest_->erase(0, comma + 1);
  } else if (!blank_) {
    rest_.reset();
  }
  return true;
}

// Takes the commas too and leaves nothing, so it has to be the last field.
bool Console::Fields::Take(RestOfAnswer& rest) {
  if (!rest_) return Fail(Problem::Count);
  ++taken_;
  rest.text = Trim(*std::exchange(rest_, std::nullopt));
  return true;
}

bool Console::Fields::Take(std::optional<double>& number) {
  std::string text;
  number.reset();
  if (!Take(text)) return false;
  if (text.empty()) return true;
  number = ParseNumber(text);
  if (number) return true;
  return Fail(IsBeyondSinglePrecision(text) ? Problem::OutOfRange : Problem::NotANumber);
}

bool Console::Fields::Take(std::optional<float>& number) {
  std::optional<double> wide;
  const bool taken = Take(wide);
  number = wide ? std::optional<float>(static_cast<float>(*wide)) : std::nullopt;
  return taken;
}

bool Console::Fields::Take(double& number) {
  std::optional<double> typed;
  const bool taken = Take(typed);
  number = typed.value_or(0);
  if (!taken) return false;
  // A gap passes only when the whole answer is blank, and the value is then 0.
  return typed || blank_ ? true : Fail(Problem::Missing);
}

bool Console::Fields::Take(float& number) {
  double wide = 0;
  const bool taken = Take(wide);
  number = static_cast<float>(wide);
  return taken;
}

template <typename Integer>
bool Console::Fields::TakeInteger(Integer& number) {
  double real = 0;
  if (!Take(real)) return false;
  const std::optional<Integer> whole = RoundToInteger<Integer>(real);
  number = whole.value_or(0);
  // A value that does not fit, such as 40000 for std::int16_t, leaves 0 in the field and is
  // reported as out of range.
  return whole ? true : Fail(Problem::OutOfRange);
}

bool Console::Fields::Take(int& number) {
  return TakeInteger(number);
}

bool Console::Fields::Take(std::int16_t& number) {
  return TakeInteger(number);
}

}  // namespace korvane
