#include <gmock/gmock.h>

#include "support/desk.h"
#include "support/setting.h"

namespace korvane::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class PrinterTest : public testing::Test, public Desk {
 protected:
  void Print(std::string_view line) {
    TextReport job;
    job.Line(line);
    platform.printer.Print(job);
  }

  /// An lp that notes its arguments and its input beside itself.
  void InstallLp(int exit_status) const {
    // "$0" is the script's own path, which puts the log beside it as lp.log. cat needs its full
    // path because PATH does not lead to it.
    tools_.Write("lp",
                 "#!/bin/sh\nprintf '%s\\n' \"$@\" >\"$0.log\"\n/bin/cat >>\"$0.log\"\nexit " +
                     std::to_string(exit_status));
    std::filesystem::permissions(tools_.Path() / "lp", std::filesystem::perms::owner_all);
  }

  std::vector<std::string> LpLog() const { return tools_.Lines("lp.log"); }

 private:
  Folder tools_;
  // Declared after tools_, since members are initialised in order and this one needs the folder's
  // path.
  Setting path_{"PATH", tools_.Path()};
};

TEST_F(PrinterTest, WithoutAQueueJobsAreAddedToTheFile) {
  const Setting queue("KORVANE_PRINTER", "");
  Print("first");
  Print("second");
  EXPECT_EQ(folder.Read("printer.txt"), "first\r\nsecond\r\n");
}

TEST_F(PrinterTest, AQueueGetsTheJobAndItsNameReachesNoShell) {
  // A shell would end the command at the semicolon and expand $HOME.
  const Setting queue("KORVANE_PRINTER", "lab; $HOME");
  InstallLp(0);
  Print("job");
  EXPECT_THAT(LpLog(), ElementsAre("-d", "lab; $HOME", "job"));
  EXPECT_FALSE(folder.Has("printer.txt"));
}

TEST_F(PrinterTest, OnlyAQueueIsSparedTheLastFormFeedAndStrayBytes) {
  InstallLp(0);
  for (const char* name : {"lab", ""}) {
    const Setting queue("KORVANE_PRINTER", name);
    // The lone byte F6 is not valid UTF-8, so the queue gets "?" in its place while the file keeps
    // it. The form feed between the pages stays in both.
    Print("K\xF6ln\tŽulová\r\n\f\r\nsecond page\r\n\f");
  }
  EXPECT_THAT(LpLog(), ElementsAre("-d", "lab", "K?ln\tŽulová", "\f", "second page"));
  EXPECT_THAT(folder.Lines("printer.txt"),
              ElementsAre("K\xF6ln\tŽulová", "\f", "second page", "\f"));
}

TEST_F(PrinterTest, WhenTheQueueFailsTheJobGoesToTheFileAndTheUserIsTold) {
  const Setting queue("KORVANE_PRINTER", "lab");
  // One Enter for each of the two failures: first lp is not found, then it exits with 1.
  Press(Key::Enter, Key::Enter);
  Print("no lp");
  InstallLp(1);
  Print("refused");
  EXPECT_THAT(folder.Lines("printer.txt"), ElementsAre("no lp", "refused"));
  EXPECT_THAT(TextOf(display.shown), HasSubstr("Cannot print on lab"));
  EXPECT_TRUE(display.keys.empty());
}

}  // namespace
}  // namespace korvane::test
