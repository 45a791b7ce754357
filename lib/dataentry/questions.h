#pragma once

#include <string>
#include <string_view>

#include "datafiles/ams_file.h"
#include "platform/console.h"

/// The questions with which data are typed in.
namespace korvane {

enum class QuestionLayout {
  BesideAnswer,  ///< the answer is typed on the question's line
  AboveAnswer,   ///< a blank line, the question, and the answer on a line of its own
};

/// Writes a question; whatever the console is asked for next is its answer.
///
///     const auto [l, p] = Pose(console, "L, P").AskValues<float, float>();
Console& Pose(Console& console, std::string_view question,
              QuestionLayout layout = QuestionLayout::AboveAnswer);

/// Writes a text in lines of whole words, and ends the last.
void SayInWholeWords(Console& console, std::string_view text);

/// Beeps and tells why an answer is not accepted, in lines of whole words.
void RefuseAnswer(Console& console, std::string_view reason);

struct FabricQuestions {
  std::string foliation;  ///< asks for the azimuth of dip and the dip
  std::string lineation;  ///< asks for the trend and the plunge
  QuestionLayout layout = QuestionLayout::BesideAnswer;
};

/// Asks for the angles of a set in whole degrees. A code that ends in "0" needs no lineation.
FabricSet AskFabricSet(Console& console, StructureCode code, const FabricQuestions& questions);

}  // namespace korvane
