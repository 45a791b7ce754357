/*
 * Drives the suite through its menus from typed measurements to an averaged result, checking files
 * and screens along the way. The stages feed one another inside a single Suite: QUARRY.RAN and
 * QUARRY.GED are typed, the second turns the first into common axes, corrections follow, and the
 * result is printed, pooled into REGION.POO and listed. Dropping or reordering a stage therefore
 * upsets the expectations after it.
 */
#include <gmock/gmock.h>

#include "support/spelled_records.h"
#include "support/suite.h"

namespace korvane::test {
namespace {

using enum Key;
using testing::ContainsRegex;
using testing::HasSubstr;

TEST(WholeRoad, ALocalityIsTypedTransformedCorrectedPrintedPooledAndAnalysed) {
  Suite suite;
  suite.folder.CopyExamples();

  // One fabric, K1 east and K3 down, in two cores drilled at right angles, and a spoiled one.
  suite.Start().Choose("Additional Edit Offer").Choose("Manual Creating");
  suite.Answer("T").Type("\n\n\n\n\n\n\n\n\n\n\n");
  suite.Answer("Q1", "250", "250", "1.25,1,.75", "0,0,0", "SS");
  suite.Answer("Q2", "250", "250", "1,1,1", "0,0,0", "SS");
  suite.Answer("Q10", "25", "250", "1,1.25,.75", "0,0,0", "SS", "0", "", "QUARRY", "RAN");

  suite.Choose("Geological File Creating").Type(kQuarryAnswers);
  suite.Answer("Q1", "90,0", "B0", "30,40", "", "Q2", "0,0", "");
  suite.Answer("Q10", "45,0", "BA", "120,35", "200,10", "", "0", "QUARRY", "");
  suite.Choose("Geol File Viewing").Choose("QUARRY.GED");
  // Sets field 2 of record 4. The heading counts as record 1, so record 4 is Q10, whose 45 becomes
  // 180.
  suite.Press(Insert).Answer("4,2,180").Press(Escape);
  EXPECT_EQ(suite.folder.Read("QUARRY.GED"),
            " 5  Old Quarry, east-123.4549.125 SLATDEV FLYSW   6  0  6  0  \r\n"
            "Q1            90   0B0    30  40   0   000     0   0   0   0  \r\n"
            "Q2             0   000     0   0   0   000     0   0   0   0  \r\n"
            "Q10         180    0BA   120  35 200  1000     0   0   0   0  \r\n");

  suite.Choose("Additional Edit Offer").Choose("Transformation").Choose("QUARRY.RAN");
  suite.Choose("AMS File Viewing").Choose("QUARRY.RAN");
  // Q10 gets its 250 while it is still record 4; deleting Q2, record 3, first would move it up by
  // one.
  suite.Press(Insert).Answer("4,2,250").Press(Delete).Answer("3").Press(Escape);
  // Q1 turned by 90 swaps its 1.25 and 1, while Q10 turned by 180 keeps 1, 1.25, 0.75, so both end
  // with this tensor.
  constexpr std::array<float, 6> kEast = {1, 1.25, 0.75, 0, 0, 0};
  const std::vector<SpelledSpecimen> specimens = {
      {"Q1", {"B0", {30, 40, 300, 0}}, {}, kEast, 250},
      {"Q10", {"BA", {120, 35, 200, 10}}, {}, kEast, 250}};
  const auto bytes_of = [&](const char* name) {
    return WithTensorNear(WithTensorNear(suite.folder.Read(name), 2, kEast), 3, kEast);
  };
  EXPECT_EQ(bytes_of("QUARRY.RAN"), SpellAmsFile(specimens));

  suite.Choose("AMS File Printer Dump").Choose("QUARRY.RAN").Press(Enter);
  EXPECT_THAT(suite.folder.Read("printer.txt"),
              HasSubstr("Q10           250.0E-06  1.0000  1.2500  0.7500  BA  120/ 35 200/ 10"));

  suite.Choose("Pooling Standard").Choose("QUARRY.RAN").Choose("RETURN").Answer("", "REGION");
  EXPECT_EQ(bytes_of("REGION.POO"), SpellPooledFile(specimens));
  suite.Choose("ASCII File Viewing").Choose("REGION.AMP");
  EXPECT_THAT(suite.Row(3), ContainsRegex("QUARRY.RAN +2$"));

  suite.Press(Escape).Choose("Listing of Factors").Choose("REGION.POO");
  EXPECT_EQ(suite.Program(), "nebrik3");
  // The two tensors are equal, so the average shows their own ratios: 1.25 / 1 = 1.250, 1 / 0.75 =
  // 1.333 and 1.25 / 0.75 = 1.667.
  EXPECT_THAT(suite.Text(), ContainsRegex("AVERAGE +250.0E-06 +1.250 +1.333 +1.667"));
}

}  // namespace
}  // namespace korvane::test
