/*
 * Drives the main menu korvane3 by keys and entry names, and checks the screen and the small files
 * it leaves for the next program. Choosing an entry and a file writes anifile.sav with directory,
 * file and operation or, for pooling, anilist.sav, and then starts the program concerned. That
 * start fails here, so the written file can be read and the menu comes back. animenu.sav carries
 * the place of the bar into the next start.
 */
#include <gmock/gmock.h>

#include <filesystem>

#include "support/suite.h"

namespace korvane {
namespace {

using enum Key;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

constexpr TextColours kBar{Colour::White, Colour::LightBlue};

/// The main menu installed alone, so that every start fails and leaves the hand-off to be read.
class MainMenu : public testing::Test {
 protected:
  MainMenu() {
    namespace fs = std::filesystem;
    suite.installation = {prefix.Path()};
    fs::create_directory(suite.installation.Programs());
    fs::copy(test::BuildTree().Programs() / "korvane3", suite.installation.Programs());
    fs::create_directory_symlink(test::BuildTree().prefix / "share", prefix.Path() / "share");
    for (const char* name : {"A.RAN", "b.are", "G.GED", "T.LIF"}) suite.folder.Write(name, "");
  }

  // Finds the bar by its colours: slots 1 to 20 fill rows 4 to 23 from column 1, slots 21 to 40
  // the same rows from column 40. Slot 31 is at row 30 % 20 + 4 = 14 on the right. Without a bar
  // the result is 0.
  int HighlightedSlot() const {
    for (int slot = 1; slot <= 40; ++slot) {
      const Position place{(slot - 1) % 20 + 4, slot <= 20 ? 1 : 40};
      if (suite.Shown().CellAt(place).colours == kBar) return slot;
    }
    return 0;
  }

  // Declared ahead of suite, so that the installation's directory is removed after the suite has
  // gone.
  test::Folder prefix;
  test::Suite suite;
};

TEST_F(MainMenu, ShowsItsEntriesAndEndsTheSuiteWithoutWritingAnything) {
  suite.Start();
  EXPECT_EQ(suite.Row(1), "KORVANE (ver. 3.1) - Advanced Processing of Magnetic Anisotropy Data");
  EXPECT_EQ(suite.Row(2), "                     Use ↑, ↓, ←, →, PgUp, PgDwn, Home, End, CR");
  EXPECT_EQ(suite.Row(4), " INFO                                   Concise Outprint     on Screen");
  EXPECT_EQ(suite.Row(23), " Only Statistics  on Disk (LIF)         Program Termination");
  suite.Press(End, Enter);
  EXPECT_EQ(suite.ExitStatus(), 0);
  EXPECT_THAT(suite.folder.Names(), ElementsAre("A.RAN", "G.GED", "T.LIF", "b.are"));
}

TEST_F(MainMenu, HandsEachEntryToItsProgram) {
  struct Case {
    std::string_view entry;
    std::string_view keys;
    std::string program;
    std::string_view file;
    std::string_view operation;
  };
  for (const auto& [entry, keys, program, file, operation] :
       std::vector<Case>{{"Quick View", "\n", "brask3", "A.RAN", " 0 "},
                         {"P - log Km", "\n", "gundra3", "A.RAN", " 12 "},
                         {"Complete Offer", "h\n", "gundra3", "A.RAN", " 18 "},
                         {"Constable", "\n", "telvo3", "A.RAN", " 3 "},
                         {"Contour", "\n", "krimbel3", "A.RAN", " 4 "},
                         {"on Disk (LIF)", "\n", "nebrik3", "A.RAN", " 5 "},
                         {"ASCII Export", "\n", "lustro3", "A.RAN", " 3 "},
                         {"Tensor on Printer", "\n", "faskor3", "A.RAN", " 2 "},
                         {"Geol File Printer", "\n", "veskin3", "G.GED", " 2 "},
                         {"File Creating", "", "veskin3", "NJ33DEM.ran", " 4 "},
                         {"Additional", "0\n\n", "veskin3", "A.RAN", " 5 "},
                         {"Auxiliary", "05p\n\n", "tambro3", "A.RAN", " 2 "}}) {
    // The keys after the entry answer its submenus and accept the first fitting file, so the
    // geological printer gets G.GED.
    suite.Start().Choose(entry).Type(keys);
    EXPECT_THAT(suite.Row(2), StartsWith("Cannot start the program " + program)) << entry;
    EXPECT_THAT(suite.folder.Lines("anifile.sav"), ElementsAre("C:\\", file, operation));
    EXPECT_THAT(suite.Type(" ").Row(1), StartsWith("KORVANE"));
  }
}

TEST_F(MainMenu, TheRemanenceFileIsHandedOverWithItsExtensionAsShown) {
  EXPECT_EQ(suite.Start().Choose("Auxiliary").Type("6").Row(1), "Open File with extension ARE");
  suite.Choose("B.ARE");
  // The name keeps the case it has on disk, b, while the extension is the one shown, ARE. In
  // anilist.sav the same file appears as b.are.
  EXPECT_EQ(suite.folder.Read("anifile.sav"), "C:\\\r\nb.ARE\r\n 6 \r\n");
}

TEST_F(MainMenu, ReopensOnTheLastChoiceButAnAbandonedEntryLeavesTheBarWhereItWas) {
  suite.folder.Write("animenu.sav", " 11 \r\n");
  suite.Start().Choose("AMS File Viewing").Choose("RETURN");
  EXPECT_EQ(HighlightedSlot(), 11);
  EXPECT_FALSE(suite.folder.Has("anifile.sav"));
  // The abandoned entry still decides the next start: the bar is on 31, although it went back to
  // 11 within the session.
  suite.Start();
  EXPECT_EQ(HighlightedSlot(), 31);

  // Unusable text puts the bar on slot 1. Lying within 1 to 40 is not enough, as 2 shows, and 1E30
  // is too large for an int.
  for (const char* unusable : {"", "nonsense", "2", "41", "1E30"}) {
    suite.folder.Write("animenu.sav", unusable);
    suite.Start();
    EXPECT_EQ(HighlightedSlot(), 1) << unusable;
  }
}

TEST_F(MainMenu, AHandOffThatCannotBeWrittenIsReported) {
  suite.Start().LimitFileSize(0).Choose("Quick View").Choose("A.RAN");
  EXPECT_THAT(suite.Row(2), StartsWith("Cannot write anifile.sav: "));
}

TEST_F(MainMenu, PoolingCollectsFilesUntilReturn) {
  // RETURN with no file collected goes back to the menu instead of starting the pooling.
  suite.Start().Choose("Pooling Standard").Choose("RETURN");
  EXPECT_THAT(suite.Row(1), StartsWith("KORVANE"));

  // The typed 03 and 02 supply the last two digits of 132; the leading 1 stands for a list of
  // files.
  suite.Choose("Complete Pooling").Type("0302").Choose("B.ARE").Choose("A.RAN");
  EXPECT_EQ(suite.Row(1), "File to be Pooled ( 2 File(s) Already Pooled)");
  EXPECT_THAT(suite.Choose("RETURN").Text(), HasSubstr("harvo3"));
  EXPECT_THAT(suite.folder.Lines("anilist.sav"), ElementsAre("132", "C:\\b.are", "C:\\A.RAN"));
}

TEST_F(MainMenu, PoolingKeepsItsFilesWhenContinuePassesTheLastPage) {
  for (int file = 1; file <= 100; ++file)
    suite.folder.Write("N" + std::to_string(file) + ".RAN", "");
  suite.Start().Choose("Pooling Standard").Choose("A.RAN");
  // The second CONTINUE leaves the last page, and A.RAN, chosen before it, has to stay collected.
  suite.Choose("CONTINUE").Choose("CONTINUE").Choose("N99.RAN");
  EXPECT_EQ(suite.Row(1), "File to be Pooled ( 2 File(s) Already Pooled)");
  EXPECT_THAT(suite.Choose("RETURN").Text(), HasSubstr("harvo3"));
  EXPECT_THAT(suite.folder.Lines("anilist.sav"), ElementsAre("111", "C:\\A.RAN", "C:\\N99.RAN"));
}

TEST_F(MainMenu, TheSymbolEditorWritesItsTableToTheWorkingDirectory) {
  suite.Start().Choose("Auxiliary").Choose("Symbols");
  EXPECT_EQ(suite.Row(6), "( 4 )         B  Bedding");
  EXPECT_EQ(test::CountPixels(suite.Shown(), Colour::White, {60, 32, 90, 47}), 81);

  // Entry 3 gets its symbol in capitals and its label without the blanks around it, and the part
  // after the next comma is dropped. 19 is above the 18 entries and earns the one beep.
  suite.Answer("y", "3, x,  foliation  , primary", "y", "19,Q,nothing");
  EXPECT_EQ(suite.TakeBeeps(), 1);
  EXPECT_EQ(suite.Row(5), "( 3 )         X  foliation");
  EXPECT_THAT(suite.Answer("n").Text(), HasSubstr("AUXILIARY PROCEDURES:"));
  const std::vector<std::string> lines = suite.folder.Lines("anisymb.sav");
  ASSERT_EQ(lines.size(), 18);
  EXPECT_EQ(lines[2], "X    foliation");
  EXPECT_EQ(lines[3], "B    Bedding");
}

TEST_F(MainMenu, ShowsTheHelpTexts) {
  suite.Start().Choose("Auxiliary").Choose("List of Extensions");
  EXPECT_THAT(suite.Text(), HasSubstr("RAN"));
  EXPECT_THAT(suite.Text(), testing::EndsWith("\n\nPress CR to Return?\n"));

  // The text in the working directory is the one shown, without its first line. Two lines leave
  // nothing to scroll, so Down beeps.
  suite.folder.Write("anistruc.sav", "never shown\nsecond\nthird\n");
  suite.Answer("").Choose("Structures");
  EXPECT_EQ(suite.TakeBeeps(), 0);
  EXPECT_THAT(suite.Press(Down).Text(), StartsWith("second\nthird\n\n"));
  EXPECT_EQ(suite.Row(23), "↑, ↓,  ESC (Return to Main Menu)");
  EXPECT_EQ(suite.TakeBeeps(), 1);
  suite.Press(Escape);
  EXPECT_EQ(HighlightedSlot(), 39);
}

}  // namespace
}  // namespace korvane
