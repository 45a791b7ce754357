#include "veskin3/entry.h"

namespace korvane::veskin3 {

Locality AskLocality(Console& console, const LocalityQuestions& questions) {
  console.Line().Line("Inputting locality data").Line();
  Locality locality;
  for (std::size_t i = 0; i < questions.texts.size(); ++i) {
    console.Line(questions.texts[i]);
    locality.Field(i) = console.AskLine();
  }
  for (std::size_t i = 0; i < locality.orientation.size(); ++i) {
    console.Write(questions.orientation_parameter);
    locality.orientation[i] = console.AskLine(std::to_string(i + 1));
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
  const std::string number = std::to_string(static_cast<int>(set));
  return {"Azimuth of Dip and Dip of Foliation " + number,
          "Trend and Plunge of Lineation " + number, QuestionLayout::AboveAnswer};
}

}  // namespace korvane::veskin3
