#include <gmock/gmock.h>

#include "support/fold_site.h"
#include "support/specimens.h"
#include "text/strings.h"

namespace korvane::test {
namespace {

using testing::EndsWith;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;

constexpr int kScreen = 1;
constexpr int kPrinter = 2;

std::vector<std::string> LastRows(const Suite& suite, int count) {
  const std::vector<std::string> rows = suite.Rows();
  return {rows.end() - std::min<std::ptrdiff_t>(count, std::ssize(rows)), rows.end()};
}

TEST(Orientation, ShowsTheMagneticElementsThenTheLettersThenEachCode) {
  FoldSite suite;
  suite.Start().Choose("Orientation Tensor on Screen").Choose("FOLD.RAN");
  EXPECT_THAT(suite.TakePauses(), IsEmpty());
  EXPECT_EQ(suite.Shown().CellAt({25, 80}).colours, kBlackOnGrey);
  EXPECT_EQ(suite.Rows(), Page(R"(

 FOLD                               CALCULATION OF ORIENTATION TENSOR

 FOLIATION MG in geo  [N = 5 ]                 T1        T2        T3
     QL     QF     QI     QT       QP       0.473     0.380     0.147
   0.09   0.47   0.44   0.67     1.27       17/ 8    107/ 2    213/82

 LINEATION MG in geo  [N = 5 ]                 T1        T2        T3
     QL     QF     QI     QT       QP       0.659     0.265     0.076
   0.39   0.38   0.23  -0.02     3.41      206/10    111/24    317/63

 Press ENTER to Continue?
)"));
  EXPECT_EQ(LastRows(suite.Press(Key::Enter), 23), Page(R"(
 FOLIATION B in geo  [N = 3 ]                  T1        T2        T3
     QL     QF     QI     QT       QP       0.495     0.329     0.176
   0.17   0.31   0.53   0.29     0.90      179/ 9     84/30    284/58

 FOLIATION C in geo  [N = 2 ]                  T1        T2        T3
     QL     QF     QI     QT       QP       0.500     0.495     0.005
   0.00   0.98   0.01   0.99    72.03      238/60     29/26    125/13

 LINEATION L in geo  [N = 2 ]                  T1        T2        T3
     QL     QF     QI     QT       QP       0.952     0.048     0.000
   0.90   0.10   0.00  -0.81        -      161/19     54/40    270/44

 LINEATION S in geo  [N = 2 ]                  T1        T2        T3
     QL     QF     QI     QT       QP       0.989     0.011     0.000
   0.98   0.02   0.00  -0.95        -       30/22    138/37    276/44

 Foliations        Lineations
 B                 L
 C                 S

 CODE for PALEO and TECTO
 (ENTER -> no calculation in these coordinates)
?
)"));
  EXPECT_EQ(LastRows(suite.Answer("bs"), 19), Page(R"(
 FOLIATION MG in BS paleo  [N = 3 ]            T1        T2        T3
     QL     QF     QI     QT       QP       0.494     0.323     0.183
   0.17   0.28   0.55   0.24     0.82       37/ 2    306/34    131/56

 FOLIATION MG in BS tecto  [N = 2 ]            T1        T2        T3
     QL     QF     QI     QT       QP       0.500     0.277     0.223
   0.22   0.11   0.67  -0.35     0.49       95/ 0    186/85      5/ 5

 LINEATION MG in BS paleo  [N = 3 ]            T1        T2        T3
     QL     QF     QI     QT       QP       0.558     0.347     0.095
   0.21   0.50   0.29   0.41     2.50       72/14    335/27    186/59

 LINEATION MG in BS tecto  [N = 2 ]            T1        T2        T3
     QL     QF     QI     QT       QP       0.799     0.201     0.000
   0.60   0.40   0.00  -0.19        -      109/27    208/18    328/57

 CODE for PALEO and TECTO
 (ENTER -> no calculation in these coordinates)
?
)"));
  EXPECT_EQ(suite.Press(Key::Enter).Program(), "korvane3");
  EXPECT_FALSE(suite.folder.Has("printer.txt"));
}

TEST(Orientation, PrintsEveryBlockWithoutWaitingForAKey) {
  FoldSite suite;
  EXPECT_EQ(suite.StartOn("faskor3", "FOLD.RAN", kPrinter).Answer("b0", "").Program(), "korvane3");
  EXPECT_EQ(suite.folder.Lines("printer.txt"), Page(R"(

    FOLD                                 CALCULATION OF ORIENTATION TENSOR

    FOLIATION MG in geo                             T1        T2        T3
         QL     QF     QI     QT       QP        0.473     0.380     0.147
       0.09   0.47   0.44   0.67     1.27        17/ 8    107/ 2    213/82

    LINEATION MG in geo                             T1        T2        T3
         QL     QF     QI     QT       QP        0.659     0.265     0.076
       0.39   0.38   0.23  -0.02     3.41       206/10    111/24    317/63

    FOLIATION B in geo                              T1        T2        T3
         QL     QF     QI     QT       QP        0.495     0.329     0.176
       0.17   0.31   0.53   0.29     0.90       179/ 9     84/30    284/58

    FOLIATION C in geo                              T1        T2        T3
         QL     QF     QI     QT       QP        0.500     0.495     0.005
       0.00   0.98   0.01   0.99    72.03       238/60     29/26    125/13

    LINEATION L in geo                              T1        T2        T3
         QL     QF     QI     QT       QP        0.952     0.048     0.000
       0.90   0.10   0.00  -0.81        -       161/19     54/40    270/44

    LINEATION S in geo                              T1        T2        T3
         QL     QF     QI     QT       QP        0.989     0.011     0.000
       0.98   0.02   0.00  -0.95        -        30/22    138/37    276/44

    FOLIATION MG in B0 paleo                        T1        T2        T3
         QL     QF     QI     QT       QP        0.500     0.338     0.162
       0.16   0.35   0.49   0.37     1.06        22/20    283/22    150/59

    FOLIATION MG in B0 tecto                        T1        T2        T3
         QL     QF     QI     QT       QP        0.497     0.460     0.044
       0.04   0.83   0.13   0.91     6.64        66/30    321/25    198/50

    LINEATION MG in B0 paleo                        T1        T2        T3
         QL     QF     QI     QT       QP        0.655     0.323     0.023
       0.33   0.60   0.07   0.29    13.61        41/21    299/30    160/52

    LINEATION MG in B0 tecto                        T1        T2        T3
         QL     QF     QI     QT       QP        0.546     0.430     0.024
       0.12   0.81   0.07   0.75    12.82       342/31     79/12    188/57
)"
                                                    "\f"));
}

TEST(Orientation, WhatDoesNotExistIsADash) {
  FoldSite suite;
  suite.StartOn("faskor3", "FOLD.RAN", kScreen).Answer("", "XY");
  EXPECT_THAT(suite.Text(), HasSubstr(R"(
 LINEATION MG in XY tecto  [N = 0 ]            T1        T2        T3
     QL     QF     QI     QT       QP           -         -         -
      -      -      -      -        -        -/ -      -/ -      -/ -
)"));

  // One direction has no random part, and three at right angles have nothing else.
  const auto along = [](Direction k1, Direction k3) {
    return Specimen("S", {1.1, 1, 0.9}, k1, k3);
  };
  suite.folder.Write("ONE.RAN", AmsBytes({along({40, 25}, {220, 65})}));
  suite.StartOn("faskor3", "ONE.RAN", kScreen);
  EXPECT_THAT(suite.Row(6), StartsWith("   0.00   1.00   0.00   1.00        -"));
  EXPECT_THAT(suite.Row(6), EndsWith("220/65"));
  EXPECT_THAT(suite.Row(10), StartsWith("   1.00   0.00   0.00  -1.00        -       40/25"));
  suite.folder.Write("ALL.RAN", AmsBytes({along({40, 25}, {220, 65}), along({220, 65}, {130, 0}),
                                          along({130, 0}, {40, 25})}));
  suite.StartOn("faskor3", "ALL.RAN", kScreen);
  EXPECT_THAT(suite.Row(10), StartsWith("   0.00   0.00   1.00      -     0.00"));
}

TEST(Orientation, TurnsAnOverturnedPlaneThroughItsWholeDip) {
  Suite suite;
  suite.folder.Write("S.RAN", AmsBytes({OverturnedSpecimen()}));
  suite.StartOn("faskor3", "S.RAN", kPrinter).Answer("B0", "");
  EXPECT_THAT(suite.folder.Read("printer.txt"), HasSubstr(" 40/20"));
}

TEST(Orientation, HoldsTheScreenBeforeAnUnreadBlockWouldLeaveIt) {
  FoldSite suite;
  std::vector<AmsSpecimenRecord> specimens;
  for (const char letter : std::string_view("ABCDEFGHIJ")) {
    const FabricSet set{{'B', letter}, 100, 30, 100, 30};
    specimens.push_back(Specimen("S", {1.1, 1, 0.9}, {0, 0}, {0, 90}, {set}));
  }
  suite.folder.Write("S.RAN", AmsBytes(specimens));
  suite.StartOn("faskor3", "S.RAN", kScreen);
  std::string seen;
  for (int holds = 0; holds < 3; ++holds) {
    EXPECT_EQ(suite.Rows().back(), " Press ENTER to Continue?");
    seen += suite.Press(Key::Enter).Text();
  }
  EXPECT_THAT(suite.Text(), HasSubstr("\n                   J\n\n CODE for PALEO and TECTO"));
  EXPECT_THAT(seen, HasSubstr("FOLIATION B in geo  [N = 10 ]"));
  for (const AmsSpecimenRecord& record : specimens) {
    EXPECT_THAT(seen,
                HasSubstr(std::string("LINEATION ") + record.fabric[0].code.lineation + " in geo"));
  }
}

TEST(Orientation, AFileWithoutLettersIsSeenBeforeTheMenuReturns) {
  FoldSite suite;
  suite.folder.Write("S.RAN", AmsBytes({Specimen("S", {1.1, 1, 0.9})}));
  EXPECT_THAT(suite.StartOn("faskor3", "S.RAN", kScreen).Text(), HasSubstr("LINEATION MG in geo"));
  EXPECT_EQ(suite.Press(Key::Enter).Program(), "korvane3");
  EXPECT_EQ(suite.StartOn("faskor3", "S.RAN", kPrinter).Program(), "korvane3");
  EXPECT_THAT(suite.TakePauses().at(0).Text(), HasSubstr("LINEATION MG in geo"));
}

// SS marks a tensor that is still in specimen coordinates; it holds no foliation or lineation.
TEST(Orientation, CountsTheSpecimensThatAreNotTurnedUnderTheTitle) {
  FoldSite suite;
  suite.folder.Write("S.RAN", AmsBytes(PartlyTurnedSpecimens()));
  suite.StartOn("faskor3", "S.RAN", kScreen);
  EXPECT_THAT(
      suite.Rows(),
      testing::ElementsAre("", HasSubstr("CALCULATION OF ORIENTATION TENSOR"), " 2 not turned (SS)",
                           "", StartsWith(" FOLIATION MG in geo  [N = 3 ]"), testing::_, testing::_,
                           "", StartsWith(" LINEATION MG in geo  [N = 3 ]"), testing::_, testing::_,
                           "", " Press ENTER to Continue?"));
  EXPECT_EQ(suite.Press(Key::Enter).Program(), "korvane3") << "no letters, so no codes";
  EXPECT_EQ(suite.StartOn("faskor3", "S.RAN", kPrinter).folder.Lines("printer.txt").at(2),
            "    2 not turned (SS)");
}

TEST(Orientation, AnEmptyFileIsDeniedAndNothingIsPrinted) {
  FoldSite suite;
  suite.folder.Write("S.RAN", AmsBytes({}));
  EXPECT_EQ(suite.StartOn("faskor3", "S.RAN", kPrinter).Program(), "korvane3");
  EXPECT_THAT(suite.TakePauses().at(0).Text(), HasSubstr("File is empty,\nprocessing denied"));
  EXPECT_FALSE(suite.folder.Has("printer.txt"));
}

}  // namespace
}  // namespace korvane::test
