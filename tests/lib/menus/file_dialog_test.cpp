/*
 * Plays scripted key presses to the file dialog and compares the name it returns, the rows it
 * showed and the directory it leaves behind. Keys are queued before the call, since the dialog
 * runs until a choice is made or the queue is empty, which ends it with Shutdown. The desk's
 * folder serves as drive C:. Row 2 of the screen carries a message, row 3 the directory, and the
 * cells, 20 columns wide, begin in row 4.
 */
#include "menus/file_dialog.h"

#include <gmock/gmock.h>
#include <unistd.h>

#include <filesystem>

#include "support/desk.h"
#include "text/strings.h"

namespace korvane {
namespace {

using enum Key;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

// `start` goes into the dialog and comes back changed, so a further Select in the same test
// continues from the directory where the last one ended.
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
  // These keys end on the fourth cell of the first row, the name with Ž; Escape does not leave the
  // dialog.
  desk.Press(Right, Right, Right, Right, Escape, Enter);
  EXPECT_EQ(Select(), "žula, north.ran");
  EXPECT_THAT(test::RowsOf(desk.display.shown),
              ElementsAre("Title", "", "DIRECTORY C:",
                          "A VERY ~OCALITY.RAN B.POO               OLD.X <DIR>         "
                          "ŽULA, NORTH.RAN",
                          "CH DRIVE            RETURN"));
  desk.Press(Enter);
  EXPECT_EQ(Select(ExtensionGroup::Geological), "B.GED");
}

// A cell takes 19 characters and a blank. The cut normally leaves equal ends, as in 7 + ~ + 7 +
// .RAN, but moves where that would hide the difference: the two granite names part at their ninth
// letter, so 9 are kept in front and 5 behind. A directory gives six characters to its <DIR>, and
// names that differ by extension alone keep the even cut.
TEST_F(FileDialog, ALongNameKeepsWhatTellsItFromTheOthersInItsCell) {
  struct Case {
    std::vector<std::string> names;
    std::vector<std::string> cells;
  };
  for (const auto& [names, cells] : {
           Case{{"averyveryverylongname_one.ran", "averyveryverylongname_two.ran"},
                {"AVERYVE~AME_ONE.RAN", "AVERYVE~AME_TWO.RAN"}},
           Case{{"granite_north_2019_cores.ran", "granite_south_2019_cores.ran"},
                {"GRANITE_N~CORES.RAN", "GRANITE_S~CORES.RAN"}},
           Case{{"site_2023_april_A_raw.ran", "site_2023_april_B_raw.ran", "site_2023_may.ran"},
                {"SITE_20~L_A_RAW.RAN", "SITE_20~L_B_RAW.RAN", "SITE_2023_MAY.RAN"}},
           Case{{"averyveryverylongdirectory1/", "averyveryverylongdirectory2/"},
                {"AVERYV~CTORY1 <DIR>", "AVERYV~CTORY2 <DIR>"}},
           Case{{"averyveryverylongname_one.poo", "averyveryverylongname_one.ran"},
                {"AVERYVE~AME_ONE.POO", "AVERYVE~AME_ONE.RAN"}},
       }) {
    test::Desk fresh;
    for (const std::string& name : names) {
      // A name with a slash at its end stands for a directory, which comes into being through a
      // file inside it.
      fresh.folder.Write(name + (name.ends_with('/') ? "x.txt" : ""), "");
    }
    fresh.Press(End, Enter);
    SelectDataFile(fresh.platform, ExtensionGroup::StandardAms, "Title", start);
    std::string shown;
    // RowText drops the blanks at the end of a row, so one is put back to make a row of four full
    // cells 80 columns wide again.
    for (int row = 4; row <= 5; ++row) shown += fresh.display.shown.RowText(row) + " ";
    std::string wanted;
    for (const std::string& cell : cells) wanted += cell + std::string(20 - cell.size(), ' ');
    EXPECT_THAT(shown, StartsWith(wanted)) << names[0];
  }
}

TEST_F(FileDialog, StartsOnTheDefaultAndAnExactNameWins) {
  for (const char* name : {"A.RAN", "SITE.RAN", "site.ran"}) desk.folder.Write(name, "");
  // SITE.ran is spelled like neither file and takes SITE.RAN, the first that matches in any case;
  // x matches nothing and leaves the bar on the first cell.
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
  // Enter opens Alps, Right and Enter open $(west), Enter on ".." climbs back to Alps, and End and
  // Enter choose RETURN. No name comes back, yet `start` keeps the directory that was reached.
  desk.Press(Enter, Right, Enter, Enter, End, Enter);
  EXPECT_EQ(Select(), std::nullopt);
  EXPECT_EQ(start.directory, "C:\\Alps\\");
  EXPECT_EQ(Row(4), "  ..                $(WEST) <DIR>       CH DRIVE            RETURN");

  // Left of RETURN stands CH DRIVE, which asks for a drive or a path. Drive A: has neither files
  // nor "..", so CH DRIVE is the first cell there, and the Enter of the next call reaches it at
  // once.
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
  // Rows 4 to 23 give 80 cells. In a subfolder "..", CH DRIVE, RETURN and CONTINUE take four,
  // which leaves 76 files to a page: 101 to 176, then 176 to 251, then 251 to 260.
  for (int i = 101; i <= 260; ++i) desk.folder.Write("D/" + std::to_string(i) + ".RAN", "");
  start.directory = "C:\\D";
  desk.Press(End, Left, Enter);
  Select();
  EXPECT_EQ(Row(23), "176.RAN             CH DRIVE            RETURN              CONTINUE");

  desk.Press(End, Enter, End, Enter, Right, Enter);
  EXPECT_EQ(Select(), "251.RAN");
  EXPECT_THAT(Row(6), HasSubstr("260.RAN"));

  // On a later page ".." goes one page back instead of up a directory, so the file to its right is
  // then 176, the first of the second page.
  desk.Press(End, Enter, End, Enter, Enter, Right, Enter);
  EXPECT_EQ(Select(), "176.RAN");
}

TEST_F(FileDialog, SaysWhenADirectoryCannotBeReadAndLeadsOutOfIt) {
  namespace fs = std::filesystem;
  desk.folder.Write("A.RAN", "");
  fs::create_directory_symlink("loop", desk.folder.Path() / "loop");
  // A link loop or a lack of rights earns a message; a missing directory, or a plain file in its
  // place, is shown as an empty one, with ".." to leave by.
  std::vector<std::pair<std::string, std::string>> cases = {
      {"loop", "Cannot read this directory: Too many levels of symbolic links"},
      {"not there", ""},
      {"A.RAN", ""},
  };
  // A superuser reads the directory all the same.
  if (geteuid() != 0) {
    desk.folder.Write("locked/B.RAN", "");
    fs::permissions(desk.folder.Path() / "locked", fs::perms::none);
    cases.emplace_back("locked", "Cannot read this directory: Permission denied");
  }
  for (const auto& [directory, said] : cases) {
    start.directory = directory;
    desk.Press(End, Enter);
    EXPECT_EQ(Select(), std::nullopt);
    EXPECT_EQ(Row(2), said) << directory;
    EXPECT_EQ(Row(4), "  ..                CH DRIVE            RETURN") << directory;

    // The first Enter takes ".." up to C:, where the second picks A.RAN; the message must be gone
    // by then.
    desk.Press(Enter, Enter);
    EXPECT_EQ(Select(), "A.RAN") << directory;
    EXPECT_EQ(Row(2), "") << directory;
  }
  // Without its rights back, an ordinary user could not empty the directory.
  if (geteuid() != 0) fs::permissions(desk.folder.Path() / "locked", fs::perms::owner_all);
}

/// The texts of the filled cells, row by row.
std::vector<std::string> CellsOf(const Screen& screen) {
  std::vector<std::string> cells;
  for (int row = 4; row <= screen.Rows(); ++row) {
    const std::string text = screen.RowText(row);
    for (std::size_t column = 0; column < text.size(); column += 20) {
      // The text is cut by bytes, which agrees with columns as long as the names are ASCII, like
      // the numbered ones below.
      if (const std::string cell = Trim(text.substr(column, 20)); !cell.empty()) {
        cells.push_back(cell);
      }
    }
  }
  return cells;
}

TEST(FileDialogPages, EveryEntryIsReachedAndTheLastContinueKeepsTheLastPage) {
  struct Case {
    int entries;
    bool in_subfolder;
    std::vector<std::pair<int, int>> pages;  ///< the first and the last entry that each shows
  };
  // Up to 76 entries fit without CONTINUE. Beyond that, a first page in C: itself has no ".." and
  // holds 77, while later pages and those of a subfolder hold 76. Pages start at 1, 76 and 151, so
  // the second repeats two entries of a first page of 77, but one of a first page of 76. With 151
  // entries the third page shows the last one alone.
  for (const Case& listing : {
           Case{76, false, {{1, 76}}},
           Case{77, false, {{1, 77}, {76, 77}}},
           Case{78, false, {{1, 77}, {76, 78}}},
           Case{100, false, {{1, 77}, {76, 100}}},
           Case{151, false, {{1, 77}, {76, 151}, {151, 151}}},
           Case{152, false, {{1, 77}, {76, 151}, {151, 152}}},
           Case{153, false, {{1, 77}, {76, 151}, {151, 153}}},
           Case{76, true, {{1, 76}}},
           Case{77, true, {{1, 76}, {76, 77}}},
           Case{78, true, {{1, 76}, {76, 78}}},
           Case{151, true, {{1, 76}, {76, 151}, {151, 151}}},
           Case{152, true, {{1, 76}, {76, 151}, {151, 152}}},
           Case{153, true, {{1, 76}, {76, 151}, {151, 153}}},
       }) {
    const auto name = [](int entry) {
      const std::string number = std::to_string(entry);
      // Leading zeros make the order by name the order by number: 7 becomes 007.RAN.
      return std::string(3 - number.size(), '0') + number + ".RAN";
    };
    const std::string folder = listing.in_subfolder ? "D/" : "";
    const bool continues = listing.entries > 76;
    const auto page = [&](std::size_t index) {
      const auto [first, last] = listing.pages[index];
      std::vector<std::string> cells;
      if (listing.in_subfolder || index > 0) cells.emplace_back("..");
      for (int entry = first; entry <= last; ++entry) cells.push_back(name(entry));
      cells.insert(cells.end(), {"CH DRIVE", "RETURN"});
      if (continues) cells.emplace_back("CONTINUE");
      return cells;
    };
    const std::string where =
        std::to_string(listing.entries) + (listing.in_subfolder ? " in a subfolder" : "");

    // CONTINUE is the last cell, and ".." the first.
    const auto shown = [&](std::size_t continued, bool then_back) {
      test::Desk desk;
      for (int entry = 1; entry <= listing.entries; ++entry)
        desk.folder.Write(folder + name(entry), "");
      for (std::size_t times = 0; times < continued; ++times) desk.Press(End, Enter);
      if (then_back) desk.Press(Home, Enter);
      DialogStart start{.directory = "C:\\" + folder};
      // The keys run out while the dialog waits, so it ends by exception with the page in question
      // still on the display.
      EXPECT_THROW(SelectDataFile(desk.platform, ExtensionGroup::StandardAms, "", start), Shutdown)
          << where;
      return CellsOf(desk.display.shown);
    };
    for (std::size_t continued = 0; continued < listing.pages.size(); ++continued) {
      EXPECT_EQ(shown(continued, false), page(continued)) << where << ", page " << continued + 1;
    }
    // On a single page End leads to RETURN, so there is no further page to ask for.
    if (!continues) continue;
    // Once more on the last page shows it again, with the page before it one step back.
    EXPECT_EQ(shown(listing.pages.size(), false), page(listing.pages.size() - 1)) << where;
    EXPECT_EQ(shown(listing.pages.size(), true), page(listing.pages.size() - 2)) << where;
  }
}

}  // namespace
}  // namespace korvane
