#include "menus/file_dialog.h"

#include <gmock/gmock.h>

#include "support/desk.h"

namespace korvane {
namespace {

using enum Key;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

class FileDialog : public testing::Test {
 protected:
  std::optional<std::string> Select(ExtensionGroup group = ExtensionGroup::StandardAms) {
    return SelectDataFile(desk.platform, group, "Title", start);
  }
  std::string Row(int row) const { return desk.display.shown.RowText(row); }

  test::Desk desk;
  DialogStart start;
};

TEST_F(FileDialog, ListsItsGroupByNameInUpperCaseWithoutScratchFiles) {
  for (const char* name : {"žula, north.ran", "B.POO", "a very long name of a locality.Ran",
                           "old.x/C.RAN", "B.GED", "scratch.ran", "scratch1.ran"}) {
    desk.folder.Write(name, "");
  }
  desk.Press(Right, Right, Right, Right, Escape, Enter);
  EXPECT_EQ(Select(), "žula, north.ran");
  EXPECT_THAT(test::RowsOf(desk.display.shown),
              ElementsAre("Title", "", "DIRECTORY C:",
                          "A VERY LONG NAM.RAN B.POO               OLD.X <DIR>         "
                          "ŽULA, NORTH.RAN",
                          "CH DRIVE            RETURN"));
  desk.Press(Enter);
  EXPECT_EQ(Select(ExtensionGroup::Geological), "B.GED");
}

TEST_F(FileDialog, StartsOnTheDefaultAndAnExactNameWins) {
  for (const char* name : {"A.RAN", "SITE.RAN", "site.ran"}) desk.folder.Write(name, "");
  for (const auto& [wanted, picked] :
       {std::pair("site.ran", "site.ran"), std::pair("SITE.ran", "SITE.RAN"),
        std::pair("x", "A.RAN")}) {
    start.file_name = wanted;
    desk.Press(Enter);
    EXPECT_EQ(Select(), picked);
  }
}

TEST_F(FileDialog, WalksThroughDirectoriesAndDrives) {
  desk.folder.Write("Alps/$(west)/S.RAN", "");
  desk.Press(Enter, Right, Enter, Enter, End, Enter);
  EXPECT_EQ(Select(), std::nullopt);
  EXPECT_EQ(start.directory, "C:\\Alps\\");
  EXPECT_EQ(Row(4), "  ..                $(WEST) <DIR>       CH DRIVE            RETURN");

  desk.Press(End, Left, Enter).Type("a\n").Press(End, Enter);
  EXPECT_EQ(Select(), std::nullopt);
  EXPECT_EQ(Row(3), "DIRECTORY A:");
  EXPECT_EQ(Row(4), "CH DRIVE            RETURN");

  desk.Press(Enter).Type((desk.folder.Path() / "alps/$(west)\n").native()).Press(Right, Enter);
  EXPECT_EQ(Select(), "S.RAN");
  EXPECT_THAT(start.directory, StartsWith("Z:\\"));
  EXPECT_TRUE(desk.platform.files.Exists(start.directory + "S.RAN"));
}

TEST_F(FileDialog, PagesOverlapSoThatEveryFileIsReached) {
  for (int i = 101; i <= 260; ++i) desk.folder.Write("D/" + std::to_string(i) + ".RAN", "");
  start.directory = "C:\\D";
  desk.Press(End, Left, Enter);
  Select();
  EXPECT_EQ(Row(23), "176.RAN             CH DRIVE            RETURN              CONTINUE");

  desk.Press(End, Enter, End, Enter, Right, Enter);
  EXPECT_EQ(Select(), "251.RAN");
  EXPECT_THAT(Row(6), HasSubstr("260.RAN"));

  desk.Press(End, Enter, End, Enter, Enter, Right, Enter);
  EXPECT_EQ(Select(), "176.RAN");
}

}  // namespace
}  // namespace korvane
