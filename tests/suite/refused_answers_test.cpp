// Questions whose programs check the range of an answer themselves: a refusal says what the
// question takes, as the console's own refusals do.

#include <gmock/gmock.h>

#include "steps.h"
#include "text/strings.h"

namespace korvane::test {
namespace {

using enum Key;

TEST(RefusedAnswers, AreToldWhatTheQuestionTakesUntilTheNextKey) {
  struct Case {
    std::string program;
    Steps to_question;
    std::string answer;
    int row;
    std::string hinted;  ///< the row of the question after the refusal
    std::string asked;   ///< and after the next key, a 1
  };
  const Step slate = Choose("SLATE.RAN");
  const Steps smoothing = {Choose("Contour Diagram"), slate, Type("\n\n3")};
  const Steps colour = {Choose("Dravost"), slate,       Type("\n"),    Press(Insert),
                        Press(Insert),     Press(Down), Press(Insert), Press(End)};
  const Steps factors = {Choose("Auxiliary"), Type("1y1\n")};
  const Steps fit = {
      Type("1"),     Choose("FURNACE.CUR"), Type("F\n2Y\n\n3"), Type("1"), Choose("BASALT.CUR"),
      Type("S\n62"), Choose("FURNACE.CUR"), Type("2")};
  const std::string fit_prompt = Blanks(9) + "Lower, Upper Temperature for Hyperbola Fitting";
  // Where the hint does not fit after the question, it stands in its place.
  for (const auto& [program, to_question, answer, row, hinted, asked] : {
           Case{"korvane3", smoothing, "0", 6, Blanks(59) + " 1 to 70 expected",
                Blanks(59) + "(1 to 70)? 1"},
           Case{"korvane3", smoothing, "90", 6, Blanks(59) + " 1 to 70 expected",
                Blanks(59) + "(1 to 70)? 1"},
           Case{"korvane3", colour, "16", 28, Blanks(63) + " 0 to 15 expected",
                Blanks(64) + "Color No.? 1"},
           Case{"korvane3", factors, "39,X", 23, "?  1 to 38 expected", "? 1"},
           Case{"korvane3", factors, "-1,X", 23, "?  1 to 38 expected", "? 1"},
           Case{"morvin6", fit, "350,220", 1, Blanks(9) + " lower, upper expected",
                fit_prompt + " (0,0->NO)? 1"},
       }) {
    SCOPED_TRACE(answer);
    Suite suite;
    suite.folder.CopyExamples();
    suite.Start(program);
    for (const Step& step : to_question) step(suite);
    suite.TakeBeeps();
    EXPECT_EQ(suite.Answer(answer).Row(row), hinted);
    EXPECT_EQ(suite.TakeBeeps(), 1);
    EXPECT_EQ(suite.Type("1").Row(row), asked);
  }
}

}  // namespace
}  // namespace korvane::test
