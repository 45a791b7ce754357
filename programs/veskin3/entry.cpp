/*
 * Asks the questions shared by both kinds of typed file. AskLocality fills the text fields in the
 * order of the questions and then the orientation parameters, while the other two functions supply
 * the wording for a first or second fabric set.
 */
#include "veskin3/entry.h"

#include "text/numbers.h"

namespace korvane::veskin3 {

Locality AskLocality(Console& console, const LocalityQuestions& questions) {
  console.Line().Line("Inputting locality data").Line();
  Locality locality;
  for (std::size_t i = 0; i < questions.texts.size(); ++i) {
    console.Line(questions.texts[i]);
    locality.Field(i) = console.AskLine();
  }
  // Cut to its field, a parameter would be another number; text would turn no specimen.
  constexpr std::size_t kWidth = Locality::kWidths.back();
  // Judges the answer as typed, because the text itself is stored and not the parsed number. One
  // width serves all the parameters, so their fields must stay equally wide.
  const auto fits = [](const RestOfAnswer& answer) {
    return answer.text.size() <= kWidth && ParseNumberField(answer.text);
  };
  const std::string width = std::to_string(kWidth);
  const std::string hint = "a number of at most " + width + " characters expected";
  for (std::size_t i = 0; i < locality.orientation.size(); ++i) {
    const std::string question = std::string(questions.orientation_parameter) +
                                 std::to_string(i + 1) + " (max " + width + " characters)";
    locality.orientation[i] =
        std::get<0>(console.AskValues<RestOfAnswer>(question, fits, hint)).text;
  }
  return locality;
}

std::string AskStructureCode(Console& console, WhichSet set) {
  const std::string_view question =
      set == WhichSet::First ? "Code for First Foliation and Lineation (ENTER -> no input)"
                             : "Code for Second Foliation and Lineation (ENTER-> no input)";
  return Pose(console, question).AskLine();
}

FabricQuestions QuestionsFor(WhichSet set) {
  // The enumerators' values are shown to the user, so First has to stay 1 and Second 2.
  const std::string number = std::to_string(static_cast<int>(set));
  return {"Azimuth of Dip and Dip of Foliation " + number,
          "Trend and Plunge of Lineation " + number, QuestionLayout::AboveAnswer};
}

}  // namespace korvane::veskin3
