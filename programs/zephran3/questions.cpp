/*
 * Asks for menu choices, single numbers and lists, repeating a question until the answer is
 * acceptable. AskChoice redraws its whole menu through ShowAndAsk after a refusal, whereas
 * AskChecked repeats just the prompt. AskList is built on AskChecked and wraps the caller's check
 * so that an answer which ends the list is not judged.
 */
#include "zephran3/questions.h"

#include <cmath>
#include <string>

namespace korvane::zephran3 {
namespace {

float ShowAndAsk(Console& console, const Menu& menu, std::string_view first_line) {
  if (menu.place == Menu::Place::OwnScreen) {
    console.SetMode(ScreenMode::Text);
    console.Clear();
  }
  console.Line(first_line);
  for (const std::string_view line : menu.heading) console.Line(line);
  for (std::size_t i = 0; i < menu.choices.size(); ++i) {
    if (i > 0) console.Line();
    console.Write("[").Write(std::to_string(i + 1)).Write("] ").Write(menu.choices[i]);
  }
  if (menu.answer == Menu::Answer::OnNextLine) console.Line();
  return console.AskNumber();
}

}  // namespace

std::size_t AskChoice(Console& console, const Menu& menu) {
  for (std::string_view refusal;; refusal = "wrong input, repeat, please") {
    const float answer = ShowAndAsk(console, menu, refusal);
    // The lower bound tests the rounded answer, the upper one the answer as typed. With three
    // choices 0.5 gives the first and 2.4 the second, but 3.2 is refused. NaN fails both
    // comparisons.
    if (std::round(answer) >= 1 && answer <= static_cast<float>(menu.choices.size())) {
      return static_cast<std::size_t>(std::round(answer)) - 1;
    }
    console.Beep();
  }
}

float AskChecked(Console& console, std::string_view prompt, const Check& check) {
  for (;;) {
    const float answer = console.AskNumber(prompt);
    const Objection objection = check(answer);
    if (!objection) return answer;
    console.Beep();
    console.Line(*objection);
  }
}

std::vector<float> AskList(Console& console, std::string_view prompt, const Check& check,
                           std::optional<std::size_t> most) {
  std::vector<float> values;
  // Without `most` the size never equals it, so 0 alone ends the list.
  const auto ends_list = [&](float answer) { return answer == 0 || values.size() == most; };
  for (;;) {
    const float value = AskChecked(console, prompt, [&](float answer) {
      return ends_list(answer) ? Objection{} : check(answer);
    });
    // The ending answer is dropped: with `most` at 2, a third number is asked for but not stored.
    if (ends_list(value)) return values;
    values.push_back(value);
  }
}

}  // namespace korvane::zephran3
