/*
 * Checks the export of lustro3, which writes chosen parameters of each specimen as a table into a
 * file with the extension AEX. Up to two fabric codes are answered first and decide which
 * parameters are offered; numbers are then entered one by one until 0, an empty answer, A for all
 * of them or the fiftieth entry ends the selection. The table is written at that point and control
 * goes back to korvane3. The tests compare the screen during the selection and the bytes of the
 * file after it.
 */
#include <gmock/gmock.h>

#include "support/fold_site.h"
#include "support/specimens.h"
#include "text/strings.h"

namespace korvane::test {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// As the last argument of StartOn it leads straight to the export, past the menus that the first
// test walks through.
constexpr int kExport = 3;

/// Puts the blocks of a table, which empty lines part, side by side.
std::vector<std::string> SideBySide(const std::vector<std::string>& blocks) {
  // The first block sets the height of the table. Without an empty line the height is that of the
  // whole input, which then comes back unchanged.
  std::vector<std::string> table(std::ranges::find(blocks, "") - blocks.begin());
  for (std::size_t i = 0; i < blocks.size(); ++i) {
    // Blocks must be equally high, since a row finds its place by the remainder. With six rows to
    // a block the step is 7: index 7, the heading of the second block, goes to row 0, while the
    // separator at index 6 has no row in the table and must be skipped.
    if (!blocks[i].empty()) table[i % (table.size() + 1)] += blocks[i];
  }
  return table;
}

TEST(Export, WritesAllFiftyParametersOfTwoCodes) {
  FoldSite suite;
  suite.Start().Choose("ASCII Export").Choose("FOLD.RAN").Answer("bl");
  // N counts specimens by code. HINGE and WEST LIMB have BL and CS, MARBLE has BL and EAST LIMB
  // has B0, which makes four B but three L.
  EXPECT_EQ(suite.Rows(), Page(R"(
Code  Foliation               N        Code  Lineation                N
 B                            4         L                             3
 C                            2         S                             2


Code for the First Mesoscopic Foliation and Lineation
? bl
Code for the Second Mesoscopic Foliation and Lineation
?
)"));
  EXPECT_EQ(suite.Answer("cs").Rows(), Page(R"(

Select Parameters to be Written on Disk

 [1] Km (mean) value     [17] D of K1 in PA1      [34] D of K1 in PA2
 [2] K1 value            [18] I of K1 in PA1      [35] I of K1 in PA2
 [3] K2 value            [19] D of K2 in PA1      [36] D of K2 in PA2
 [4] K3 value            [20] I of K2 in PA1      [37] I of K2 in PA2
 [5]     L               [21] D of K3 in PA1      [38] D of K3 in PA2
 [6]     F               [22] I of K3 in PA1      [39] I of K3 in PA2
 [7]     P               [23] D of K1 in TE1      [40] D of K1 in TE2
 [8]    P'               [24] I of K1 in TE1      [41] I of K1 in TE2
 [9]     T               [25] D of K2 in TE1      [42] D of K2 in TE2
 [10]    U               [26] I of K2 in TE1      [43] I of K2 in TE2
 [11] D of K1 in GE      [27] D of K3 in TE1      [44] D of K3 in TE2
 [12] I of K1 in GE      [28] I of K3 in TE1      [45] I of K3 in TE2
 [13] D of K2 in GE      [29] angle MF/mesoF1     [46] angle MF/mesoF2
 [14] I of K2 in GE      [30] D of mesoF1 pole    [47] D of mesoF2 pole
 [15] D of K3 in GE      [31] I of mesoF1 pole    [48] I of mesoF2 pole
 [16] I of K3 in GE      [32] D of mesoL1         [49] D of mesoL2
                         [33] I of mesoL1         [50] I of mesoL2


 Parameter Number (A -> all of them, 0 -> end)?
)"));

  // Drops the pauses so far, such as the one about the broken record, so that at(0) below is the
  // farewell.
  suite.TakePauses();
  EXPECT_EQ(suite.Answer("a").Program(), "korvane3");
  const Paused farewell = suite.TakePauses().at(0);
  EXPECT_THAT(RowsOf(farewell.screen), ElementsAre("", "", "data written on the disk"));
  EXPECT_EQ(farewell.duration, 2s);
  // The parts are joined into one wide row for each specimen, 50 values in the order of the menu.
  // A dash stands where a value cannot be formed: EAST LIMB has no lineation and so no TE1,
  // QUARTZITE has no codes at all, and the negative K3 of MARBLE leaves no ratios, though U needs
  // only differences: (2 * 3.269 - 8.252 + 2.521) / (8.252 + 2.521) = 0.075. For the all-negative
  // QUARTZITE the ratios go by magnitude, so P is 12.79 / 12.23 = 1.046.
  EXPECT_EQ(suite.folder.Read("FOLD.AEX"), JoinLines(SideBySide(Page(R"(
Spec Name            Km         K1         K2         K3      L      F      P     P'      T      U
HINGE         250.0E-06  263.6E-06  252.6E-06  233.8E-06  1.044  1.080  1.127  1.129  0.285  0.258
EAST LIMB     1.235E-03  1.328E-03  1.214E-03  1.161E-03  1.094  1.045  1.143  1.146 -0.338 -0.368
WEST LIMB     87.60E-06  93.71E-06  86.30E-06  82.80E-06  1.086  1.042  1.132  1.134 -0.331 -0.358
QUARTZITE    -12.50E-06 -12.23E-06 -12.47E-06 -12.79E-06  1.026  1.019  1.046  1.046 -0.136  0.147
MARBLE        3.000E-06  8.252E-06  3.269E-06 -2.521E-06      -      -      -      -      -  0.075

 dK1geo iK1geo dK2geo iK2geo dK3geo iK3geo
   20.4   12.4  285.7   20.5  139.5   65.7
  103.0   15.4    4.5   28.4  218.1   57.0
  229.1   10.9  320.2    5.8   77.9   77.6
  185.8   43.2   29.4   44.3  287.4   12.0
  192.4    7.0  100.8   12.3  311.5   75.8

 dK1pa1 iK1pa1 dK2pa1 iK2pa1 dK3pa1 iK3pa1 dK1te1 iK1te1 dK2te1 iK2te1 dK3te1 iK3te1
   31.5   15.5  282.7   49.2  133.4   36.6  331.5   15.5  222.7   49.2   73.4   36.6
  283.7   23.6   22.2   18.7  146.7   59.1      -      -      -      -      -      -
   41.7   32.9  148.5   24.0  267.2   47.2      -      -      -      -      -      -
      -      -      -      -      -      -      -      -      -      -      -      -
      -      -      -      -      -      -      -      -      -      -      -      -

     f1  dF1-B  iF1-B  dL1-L  iL1-L
   53.4  120.0   30.0  150.0   27.0
   30.9   90.0   40.0      -      -
   42.8  265.0   55.0      -      -
      -      -      -      -      -
      -      -      -      -      -

 dK1pa2 iK1pa2 dK2pa2 iK2pa2 dK3pa2 iK3pa2 dK1te2 iK1te2 dK2te2 iK2te2 dK3te2 iK3te2
  209.1    5.9  111.6   51.8  303.7   37.6  274.1    5.9  176.6   51.8    8.7   37.6
      -      -      -      -      -      -      -      -      -      -      -      -
   73.8    6.9  184.7   71.2  341.6   17.4  128.8    6.9  239.7   71.2   36.6   17.4
      -      -      -      -      -      -      -      -      -      -      -      -
      -      -      -      -      -      -      -      -      -      -      -      -

     f2  dF2-C  iF2-C  dL2-S  iL2-S
   52.4  300.0   75.0   25.0   18.0
      -      -      -      -      -
   72.6  310.0   80.0   35.0   26.0
      -      -      -      -      -
      -      -      -      -      -
)"))));
}

TEST(Export, TheCodesDecideHowManyParametersAreOffered) {
  struct Case {
    std::string first, second;
    int offered;
  };
  FoldSite suite;
  // Sixteen parameters need no code. A first code adds 17: six axes in PA, six in TE, three for
  // the foliation and two for the lineation, and B0 lacks just the last two. As soon as there is a
  // second code all 50 are offered, even if the first is empty or neither has a lineation.
  for (const auto& [first, second, offered] : std::vector<Case>{
           {"", "", 16}, {"BL", "", 33}, {"B0", "", 31}, {"B0", "C0", 50}, {"", "CS", 50}}) {
    const std::string text =
        suite.StartOn("lustro3", "FOLD.RAN", kExport).Answer(first, second).Text();
    EXPECT_EQ(std::ranges::count(text, '['), offered) << first << "," << second;
  }
}

TEST(Export, AWrongEntryDropsTheChoicesBeforeIt) {
  FoldSite suite;
  // Row 5, column 2 is the bracket of "[2] K1 value". It is looked up anew on each call, since the
  // colour shows whether K1 is chosen at that moment.
  const auto k1_colours = [&] { return suite.Shown().CellAt({5, 2}).colours; };
  suite.StartOn("lustro3", "FOLD.RAN", kExport).Answer("", "");
  // Without codes the list ends at 16, so both 17 and 16.2 lie beyond it. 00 and 0.3 are wrong
  // entries too and do not end the selection as a plain 0 does.
  for (const char* wrong : {"17", "16.2", "/", "0.3", "00", "-1", "+3", "x", "1e30"}) {
    suite.Answer("2");
    EXPECT_EQ(k1_colours(), kWhiteOnBlack);
    suite.Answer(wrong);
    EXPECT_EQ(k1_colours(), kGreyOnBlack) << wrong;
  }
  // 10.5 is taken as 11, the declination of K1. Columns follow the order of entry, a parameter may
  // be chosen twice, and none of the K1 entries from the loop is left in the heading.
  suite.Answer("12", "10.5", "12", "0");
  EXPECT_EQ(suite.folder.Lines("FOLD.AEX").at(0), "Spec Name    iK1geo dK1geo iK1geo");
}

TEST(Export, TheFiftiethEntryEndsTheSelection) {
  FoldSite suite;
  suite.StartOn("lustro3", "FOLD.RAN", kExport).Answer("", "");
  // The limit counts entries and not different parameters, so 49 repetitions of the same number
  // still leave the program waiting.
  for (int entry = 1; entry < 50; ++entry) suite.Answer("5");
  EXPECT_EQ(suite.Program(), "lustro3");
  EXPECT_EQ(suite.Answer("5").Program(), "korvane3");
}

TEST(Export, EveryColumnHasAHeadingAndNoValuesTouch) {
  FoldSite suite;
  suite.SelectFactors({{4, "P"}, {32, "U"}});
  AmsSpecimenRecord diamagnetic = Specimen("TWELVE CHARS", {-0.01, -1, -1.99});
  diamagnetic.characteristic = -100;
  const AmsSpecimenRecord isotropic = IsotropicSpecimen("NUL" + std::string(9, '\0'));
  suite.folder.Write("S.ARE", AmsBytes({diamagnetic, isotropic}));
  suite.StartOn("lustro3", "S.ARE", kExport);
  EXPECT_EQ(suite.Row(8), " [5] P");
  suite.Answer("4", "5", "6", "7", "1", "");
  EXPECT_THAT(suite.folder.Lines("S.AEX"),
              ElementsAre("Spec Name            K3      P      U      0         Km",
                          "TWELVE CHARS -199.0E+00 199.000  0.000      - -100.0E+00 ",
                          "NUL           100.0E+00  1.000 %1000000000.000      - 100.0E+00 "));
}

TEST(Export, ANameThatTheCutWouldMaimIsTakenFromItsBeginning) {
  FoldSite suite;
  suite.SelectFactors({{9, "Lineatio"}, {4, "Degree"}, {5, "ln P"}, {31, "   Shape"}});
  suite.StartOn("lustro3", "FOLD.RAN", kExport).Answer("", "");
  EXPECT_THAT((std::array{suite.Row(8), suite.Row(9), suite.Row(10), suite.Row(11)}),
              ElementsAre(" [5] Lineatio", " [6] Degree", " [7] ln P", " [8] Shape"));
  suite.Answer("5", "6", "7", "8", "");
  // A heading has room for six characters after its blank. Lineatio keeps the first six of its
  // eight, and shorter names are set to the right once their own leading blanks are gone.
  EXPECT_EQ(suite.folder.Lines("FOLD.AEX").at(0), "Spec Name    Lineat Degree   ln P  Shape");
}

TEST(Export, AFullDiskIsReportedAndTheEarlierFileStays) {
  FoldSite suite;
  suite.folder.Write("FOLD.AEX", "earlier");
  suite.StartOn("lustro3", "FOLD.RAN", kExport).Answer("", "").LimitFileSize(100).TakePauses();
  EXPECT_THAT(suite.Answer("A").Text(), HasSubstr("FOLD.AEX"));
  EXPECT_THAT(suite.TakePauses(), IsEmpty());
  // The old content has to survive whole, so a failed export may not already have begun to
  // overwrite the file.
  EXPECT_EQ(suite.folder.Read("FOLD.AEX"), "earlier");
}

}  // namespace
}  // namespace korvane::test
