#pragma once

#include <chrono>
#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "platform/display.h"
#include "platform/screen.h"
#include "text/column_writer.h"

namespace korvane {

/// As the last value of Console::AskValues: all that is left of the answer, commas included.
struct RestOfAnswer {
  std::string text;
};

/// Text and keyboard, in the text mode and on the text grid of the graphics modes.
///
/// A line that is full goes on in the next, and the screen scrolls at its bottom. The user sees
/// the screen whenever the program waits.
class Console final : public ColumnWriter {
 public:
  Console(Screen& screen, Display& display) : screen_(screen), display_(display) {}

  /// A change of mode gives an empty screen in that mode's own colours: grey on black for text,
  /// white on black for graphics. Asking for the current mode changes nothing.
  void SetMode(ScreenMode mode);

  /// Paints the screen in the background colour and goes to its first row and column.
  Console& Clear();

  Console& SetColours(TextColours colours);
  /// In the graphics modes this is also the colour of whatever is drawn without one.
  Console& SetForeground(Colour colour);
  TextColours Colours() const { return colours_; }

  /// Goes to a place, or as near to it as the screen allows.
  Console& At(int row, int column);
  int Row() const { return position_.row; }
  int Column() const override { return position_.column; }

  /// Writes blanks from a place on, at most to the end of its row, and goes back to that place.
  Console& Blank(int row, int column, int count);

  /// The next key; a letter comes in upper case.
  Key WaitKey();
  /// The same for a list beside a plot, whose cursor stands in this row.
  Key WaitKeyAt(int focus_row);
  void Beep() { display_.Beep(); }
  void Pause(std::chrono::milliseconds duration);

  /// For long work: shows the screen, unless it was shown a moment ago. Cheap to call often.
  void ShowProgress();

  /// Writes the prompt and "? ", and reads one line. Blanks around the answer are dropped. On a
  /// graphics screen an answer stays in its row, where a long one shows only its end.
  std::string AskLine(std::string_view prompt = {});

  /// Asks for a number and hands it back as it was typed, for a label that shows it so. An empty
  /// answer, or `word` in either case (such as "E" for the end of a list), is taken too.
  std::string AskNumberText(std::string_view prompt, std::string_view word = {});

  /// Asks for values separated by commas: float, double, int, std::int16_t, std::string or
  /// RestOfAnswer. Numbers are finite, whole numbers are rounded, and an empty answer gives zeros
  /// and empty texts; but a number left out of an answer that holds others, as in "1,,1", is
  /// missing. An optional float or double is none where nothing was typed for it. Any answer that
  /// does not fit is refused and asked for again in its place.
  ///
  ///     const auto [trend, plunge] = console.AskValues<float, float>("Lineation");
  template <typename... Values>
  std::tuple<Values...> AskValues(std::string_view prompt = {}) {
    return AskValues<Values...>(prompt, [](const Values&...) { return true; }, {});
  }

  /// The same, but values that `takes` refuses are asked for again too, after `hint`: a few words
  /// on what the question expects, shown where the console's own hints are.
  ///
  ///     const auto up_to_9 = [](int count) { return count >= 0 && count <= 9; };
  ///     const int count = console.AskNumber<int>("Count", up_to_9, "0 to 9 expected");
  template <typename... Values>
  std::tuple<Values...> AskValues(std::string_view prompt,
                                  const std::predicate<const Values&...> auto& takes,
                                  std::string_view hint) {
    return AskCheckedValues<Values...>(prompt, [&](const Values&... values) {
      return takes(values...) ? std::nullopt : std::optional<std::string>(hint);
    });
  }

  /// The same, where `flaw_of` gives the hint for values that it refuses, and none for the others.
  template <typename... Values>
  std::tuple<Values...> AskCheckedValues(std::string_view prompt, const auto& flaw_of) {
    std::tuple<Values...> values;
    const Position question = position_;
    Write(prompt).Write("? ");
    for (std::string shown_hint;;) {
      const std::u32string answer = ReadAnswer(shown_hint, question);
      Fields fields(answer, sizeof...(Values));
      std::apply([&](auto&... value) { (fields.Take(value) && ...); }, values);
      std::optional<std::string> flaw = fields.Flaw();
      if (!flaw) flaw = std::apply(flaw_of, values);
      if (!flaw) {
        Line();
        return values;
      }
      shown_hint = " " + *flaw;
      Refuse();
    }
  }

  template <typename Number = float>
  Number AskNumber(std::string_view prompt = {}) {
    return std::get<0>(AskValues<Number>(prompt));
  }

  template <typename Number = float>
  Number AskNumber(std::string_view prompt, const std::predicate<const Number&> auto& takes,
                   std::string_view hint) {
    return std::get<0>(AskValues<Number>(prompt, takes, hint));
  }

 private:
  /// The comma-separated fields of an answer, taken one by one until one does not fit.
  class Fields {
   public:
    Fields(std::u32string_view answer, std::size_t value_count);
    bool Take(std::string& text);
    bool Take(RestOfAnswer& rest);
    bool Take(double& number);
    bool Take(float& number);
    bool Take(int& number);
    bool Take(std::int16_t& number);
    bool Take(std::optional<double>& number);
    bool Take(std::optional<float>& number);

    /// What is wrong with the answer, in a few words; none when every value was taken and
    /// nothing is left.
    std::optional<std::string> Flaw() const;

   private:
    enum class Problem { None, Count, Missing, NotANumber, OutOfRange };

    template <typename Integer>
    bool TakeInteger(Integer& number);
    bool Fail(Problem problem);

    std::optional<std::string> rest_;
    bool blank_;
    std::size_t value_count_;
    std::size_t taken_ = 0;
    Problem problem_ = Problem::None;
  };

  void Put(std::string_view text) override;
  void EndLine() override;
  void PutCharacter(char32_t character);
  void RubOut();
  void Present();

  /// The hint stands until the first key where the answer goes. Where it does not fit, it stands
  /// in place of the question that began at `question`, or at the end of the row.
  std::u32string ReadAnswer(std::string_view hint, Position question);
  /// Shows a text in place of what was shown of the answer so far.
  void Echo(std::u32string_view text);
  void Refuse();

  Screen& screen_;
  Display& display_;
  Position position_;  ///< the column is 81 after a full line, until more is written
  TextColours colours_;
  std::size_t echoed_ = 0;  ///< the characters of the answer that are on the screen
  std::chrono::steady_clock::time_point presented_;
};

}  // namespace korvane
