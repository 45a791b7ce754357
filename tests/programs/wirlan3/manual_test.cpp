/*
 * Checks the on-screen manual: that menu entries lead to their chapters and that paging keeps to
 * the records of the text. The first test reads the supplied manual through the main menu; the
 * others write their own aniinfo.sav of numbered records, which must happen before wirlan3 starts,
 * and then compare screen rows with record numbers.
 */
#include <gmock/gmock.h>

#include <algorithm>

#include "support/suite.h"
#include "text/strings.h"

namespace korvane {
namespace {

using enum Key;
using testing::ContainsRegex;

TEST(Manual, EveryEntryOpensOnTheHeadingOfItsChapter) {
  test::Suite suite;
  suite.Start().Choose("INFO");
  EXPECT_EQ(suite.Row(1), "KORVANE3 (ver. 3.1) - Instruction Manual");
  for (const auto& [entry, heading] : std::vector<std::pair<std::string, std::string>>{
           {"Introduction", "INTRODUCTION"},
           {"Quick View", "QUICK VIEW"},
           {"Complete Offer", "PLOTS"},
           {"Boot Strap", "STATISTICS"},
           {"Only Statistics", "LISTING"},
           {"ASCII Export", "OUTPRINT"},
           {"Complete Pooling", "POOLING"},
           {"Orientation Tensor", "ORIENTATION TENSOR"},
           {"AMS File Viewing", "AMS FILE VIEWING"},
           {"AMS File Printer", "AMS FILE PRINTER"},
           {"File Creating", "CREATING"},
           {"Geol File Viewing", "GEOL.* VIEWING"},
           {"Geol File Printer", "GEOL.* PRINTER"},
           {"Additional", "ADDITIONAL"},
           {"ASCII File Viewing", "ASCII FILE"},
           {"Auxiliary", "AUXILIARY"}}) {
    EXPECT_THAT(Upper(suite.Choose(entry).Row(1)), ContainsRegex(heading));
    // Leaves the chapter for the menu, where the next entry is chosen.
    suite.Press(Escape);
  }
  EXPECT_EQ(suite.TakeBeeps(), 0);
  EXPECT_EQ(suite.Choose("INFO Termination").Program(), "korvane3");
}

TEST(Manual, PagesStayInsideTheFileWhateverEndsItsLines) {
  std::vector<std::string> records;
  for (int record = 1; record <= 460; ++record) {
    // The bar in column 80 makes each record fill the row, so a lost or shifted column shows up.
    records.push_back(AlignLeft(std::to_string(record), 79) + "|");
  }
  for (const std::string_view line_end : {"\r\n", "\r"}) {
    SCOPED_TRACE(Visible(line_end));
    test::Suite suite;
    std::string manual;
    for (const std::string& record : records) manual.append(record).append(line_end);
    suite.folder.Write("aniinfo.sav", manual);
    // Expects records first to last, counted from 1, at the top of the screen. Shorter pages are
    // filled up to 22 rows with empty ones, so 2 to 20 means 19 records and 3 blanks, and the key
    // line stands in row 23.
    const auto shows = [&](int first, int last, int beeps) {
      std::vector<std::string> rows(records.begin() + first - 1, records.begin() + last);
      rows.resize(22);
      rows.emplace_back("↑, ↓, PgUp, PgDwn, ESC (Return)");
      EXPECT_EQ(suite.Rows(), rows);
      EXPECT_EQ(suite.TakeBeeps(), beeps);
    };
    suite.Start("wirlan3").Choose("Dravost").Press(PageDown, Up);
    shows(104, 124, 0);
    suite.Press(Home);
    shows(2, 20, 0);
    suite.Press(PageUp);
    // Paging up from the first page goes nowhere and beeps once.
    shows(2, 22, 1);
    suite.Press(Escape).Choose("Auxiliary");
    // The last page ends with record 460 and is full: 439 to 460 are 22 records.
    shows(439, 460, 1);
  }
}

// Odd records hold a lone CR while CR LF ends the records. Were the CR taken for a line end,
// record 3 would fill two rows and push record 4 out of row 3.
TEST(Manual, ARecordWithACrAmidItStaysWholeInItsPlace) {
  const auto record = [](int number) {
    return (number % 2 == 1 ? "odd\rline " : "even line ") + std::to_string(number);
  };
  std::string manual;
  for (int number = 1; number <= 30; ++number) manual += record(number) + "\r\n";
  test::Suite suite;
  suite.folder.Write("aniinfo.sav", manual);
  suite.Start("wirlan3").Choose("Introduction");
  for (int number = 2; number <= 22; ++number) {
    std::string shown = record(number);
    // A CR inside a record is shown as a question mark.
    std::ranges::replace(shown, '\r', '?');
    EXPECT_EQ(suite.Row(number - 1), shown);
  }
}

}  // namespace
}  // namespace korvane
