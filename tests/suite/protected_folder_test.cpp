// Where no file can be written, results are still seen, and the failure only after them.

#include <gmock/gmock.h>

#include "steps.h"

namespace korvane::test {
namespace {

using enum Key;

TEST(ProtectedFolder, ResultsComeBeforeTheFailure) {
  const auto refused = [](const std::string& name) { return Sees("Cannot write " + name); };
  const Step any_key = Type(" ");
  const Step main_menu = Sees("KORVANE (ver. 3.1)");
  // Each case keeps its start apart from its steps, because the limit on file size is set between
  // the two. In the steps, a result stands before the first refusal that concerns it, and a key
  // leads from each message to the next.
  const std::vector<std::pair<Step, Steps>> cases = {
      {StartOn("korvane3"), {Choose("INFO"), Sees("Instruction Manual")}},
      {StartOn("telvo3", "SLATE.RAN", 1),
       {Type("\n"), Press(Insert), Press(Enter), Sees("N = 24"), any_key, refused("anitelvo.sav"),
        any_key, refused("scratch1.ran"), any_key, refused("C:\\SLATE.AS1"), any_key, main_menu}},
      {StartOn("krimbel3", "SLATE.RAN"),
       {Type("\n\n320\ny\n"), Sees("MFP in GEO"), any_key, refused("scratch.aaa"), any_key,
        main_menu}},
      {StartOn("zephran3"),
       {Type("\n1\n10\n1\n0\n1\n1\n2\n"), refused("animodel.amo"), any_key, Type("1\n"),
        Sees("PASSIVE MODEL")}},
      {StartOn("morvin6"),
       {Type("2"), Choose("BASALT.CUR"), Type("S\n"), Sees("Ktot"), any_key, refused("filecur.sav"),
        any_key, refused("C:\\BASALT.CUR")}},
  };
  for (const auto& [start, steps] : cases) {
    Suite suite;
    suite.folder.CopyExamples();
    start(suite);
    // Taken before the steps, which may lead on to the main menu, so a failure names the program
    // the case began with.
    SCOPED_TRACE(suite.Program());
    // From here on, even one byte written to a file exceeds the limit.
    suite.LimitFileSize(0);
    for (const Step& step : steps) step(suite);
  }
}

}  // namespace
}  // namespace korvane::test
