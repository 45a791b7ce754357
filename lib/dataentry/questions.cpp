/*
 * Writes questions and refusals to the console and gathers the angles of a fabric set. Pose
 * returns the console, so that reading the answer can be chained to the question.
 */
#include "dataentry/questions.h"

#include <cstdint>
#include <tuple>

#include "text/strings.h"

namespace korvane {

Console& Pose(Console& console, std::string_view question, QuestionLayout layout) {
  if (layout == QuestionLayout::AboveAnswer) {
    console.Line().Line(question);
  } else {
    console.Write(question);
  }
  return console;
}

void SayInWholeWords(Console& console, std::string_view text) {
  for (const std::string& line : WholeWordLines(text, Screen::kColumns)) console.Line(line);
}

void RefuseAnswer(Console& console, std::string_view reason) {
  console.Beep();
  console.Line();
  SayInWholeWords(console, reason);
}

FabricSet AskFabricSet(Console& console, StructureCode code, const FabricQuestions& questions) {
  const auto ask_angles = [&](std::string_view question) {
    return Pose(console, question, questions.layout).AskValues<std::int16_t, std::int16_t>();
  };
  FabricSet set{code};
  std::tie(set.dip_azimuth, set.dip) = ask_angles(questions.foliation);
  if (code.lineation != StructureCode::kNone) {
    std::tie(set.trend, set.plunge) = ask_angles(questions.lineation);
  }
  // Without a lineation letter, trend and plunge are still zero here; a dip azimuth of 40 then
  // gives a trend of 310.
  return WithImpliedAngles(set);
}

}  // namespace korvane
