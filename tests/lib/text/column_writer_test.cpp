/*
 * Checks where text lands when a report is written by columns, counted from 1 and in characters
 * rather than bytes.
 */
#include "text/column_writer.h"

#include <gmock/gmock.h>

#include "text/strings.h"

namespace korvane {
namespace {

using testing::ElementsAre;

TEST(ColumnWriter, AColumnThatTheLineHasPassedIsTakenInTheNext) {
  TextReport out;
  out.Tab(3).Write("ří").Tab(5).Write("c").Tab(5).Write("d").WriteEndingAt(9, "12").Line();
  out.FormFeed();
  EXPECT_EQ(out.Text(), "  říc\r\n    d  12\r\n\f\r\n");
}

TEST(ColumnWriter, ZonesAreFourteenColumnsWideAndFiveToALine) {
  TextReport out;
  std::vector<int> columns;
  // From column 29, 14 blanks lead to 43, itself the start of a zone, yet NextZone goes on to 57.
  // After that fifth zone it returns to column 1.
  for (const int width : {0, 13, 14, 1, 1}) {
    columns.push_back(out.Write(Blanks(width)).NextZone().Column());
  }
  EXPECT_THAT(columns, ElementsAre(15, 29, 57, 1, 15));
}

TEST(ColumnWriter, AnIndentedLayoutKeepsItsColumnsAndItsEmptyLines) {
  TextReport report;
  Indented out(report, 2);
  out.Write("a").Tab(4).Line("b").EmptyLines(1).Tab(2).Write("c").Tab(1).Line("d");
  EXPECT_THAT(SplitLines(report.Text()), ElementsAre("  a  b", "", "   c", "  d"));
}

}  // namespace
}  // namespace korvane
