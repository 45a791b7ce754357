/*
 * Packs user actions and expectations into closures that own their arguments, so nothing happens
 * until a step is called with a suite. Steps act on that one suite and must run in the order of
 * the dialogue.
 */
#include "steps.h"

#include <gmock/gmock.h>

#include <utility>

#include "text/strings.h"

namespace korvane::test {

Step StartOn(std::string program, std::string file_name, int operation) {
  return [program = std::move(program), file_name = std::move(file_name), operation](Suite& suite) {
    suite.StartOn(program, file_name, operation);
  };
}

Step Choose(std::string entry) {
  return [entry = std::move(entry)](Suite& suite) { suite.Choose(entry); };
}

Step Type(std::string text) {
  return [text = std::move(text)](Suite& suite) { suite.Type(text); };
}

Step Press(Key key) {
  return [key](Suite& suite) { suite.Press(key); };
}

Step Sees(std::string text) {
  return [text = std::move(text)](Suite& suite) {
    EXPECT_THAT(TakeAllSeen(suite), testing::HasSubstr(text));
  };
}

Step FileHolds(std::string name, std::string text) {
  return [name = std::move(name), text = std::move(text)](Suite& suite) {
    EXPECT_THAT(suite.folder.Read(name), testing::HasSubstr(text));
  };
}

std::string TakeAllSeen(Suite& suite) {
  std::string seen;
  // Taking the pauses empties the suite's list, so a text shown only during a pause satisfies the
  // first Sees after it and not a second one.
  for (const Paused& pause : suite.TakePauses()) seen += pause.Text();
  return seen + suite.Text() + JoinLines(suite.Labels());
}

}  // namespace korvane::test
