/*
 * Checks the anisotropy factors, the dialog that selects them and the engineering number format.
 * The factor and format tests compare tables of inputs with expected results. The dialog tests run
 * on a test::Desk, which supplies typed answers and stored files and keeps what was displayed, so
 * they can examine the screen, the beeps and the saved file afterwards.
 */
#include "anisotropy/factors.h"

#include <gmock/gmock.h>

#include <cmath>

#include "anisotropy/engineering.h"
#include "anisotropy/factor_selection.h"
#include "platform/failure.h"
#include "support/desk.h"

namespace korvane {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::HasSubstr;

// The expected values stand in the order of the factor numbers, which count from 1. Number 4,
// k1/k3, is 7/2 = 3.5, and number 21, (k2-k3)/k with the mean k = 4, is 0.25.
TEST(Factors, EachIsWhatItsFormulaSays) {
  // The formulas as the user reads them, evaluated apart from this code for k = 7, 3, 2.
  const std::array<double, kFactorCount> expected = {
      0.7291667, 3.591143,  1.278471, 3.5,       1.252763, 71.42857,  1.666667,   1.25,
      2.333333,  0.8472979, 1,        2.8,       1.5,      0.4054651, 2.5,        1.5,
      0.6666667, 0.3333333, 1.8,      0.75,      0.25,     2.857738,  1.555556,   1.333333,
      4,         0.25,      2.31238,  0.6428571, 1.714286, 0.375,     -0.3526866, -0.6,
      1.5,       0.5400617, 3.476027, 1.142857,  -1.6,     6};
  for (int number = 1; number <= kFactorCount; ++number) {
    // Dividing by the expected value makes the tolerance relative, so 71.4 and 0.25 are held to
    // the same precision. This needs expected values other than 0.
    EXPECT_NEAR(ComputeAnisotropyFactor(number, {7, 3, 2}) / expected[number - 1], 1, 1e-6)
        << FactorFormula(number);
  }
}

// Two results stand for a missing value: kFactorNotComputable, as for a degree across a change of
// sign, and kFactorFailed, as for 0/0, an unknown number or 1e30 / 1e-30, which exceeds a float.
// Three negative values still have a degree, 3 for -1, -2, -3. U keeps their signs: -2, -3, -7
// give 3/5, where the magnitudes 7, 3, 2 would give -0.6.
TEST(Factors, SignsAndUndefinedFormulas) {
  struct Case {
    Vector3 values;
    int number;
    float expected;
  };
  for (const auto& [values, number, expected] :
       std::vector<Case>{{{-1, -2, -3}, kFactorDegree, 3},
                         {{-1, -2, -3}, 19, 1.5},
                         {{-2, -3, -7}, kFactorU, 0.6F},
                         {{2, 1, -1}, kFactorDegree, kFactorNotComputable},
                         {{1, 0.5, 0}, kFactorQ, kFactorNotComputable},
                         {{2, 1, -1}, kFactorU, 1 / 3.0F},
                         {{0, 0, 0}, kFactorU, kFactorFailed},
                         {{1.1, 1.1, 1.1}, kFactorCorrectedDegree, kFactorFailed},
                         {{1, 1, 1}, kFactorT, kFactorFailed},
                         {{1, 1, 1}, kFactorDegree, 1},
                         {{2, 1, 1}, 25, kFactorFailed},
                         {{1e30, 1, 1e-30}, kFactorDegree, kFactorFailed},
                         {{2, 1, -1}, 0, kFactorFailed},
                         {{3, 2, 1}, 39, kFactorFailed}}) {
    // The comparison is exact, so fractions are written in single precision, as 0.6F and 1 / 3.0F.
    EXPECT_EQ(ComputeAnisotropyFactor(number, values), expected) << number << " of " << values[0];
  }
}

TEST(FactorDialog, WithoutAFileAsksUntilASelectionIsStored) {
  test::Desk desk;
  // A count of 0 and a factor 39 are tried first. Then 0 in place of a factor number returns to
  // the count, which discards the 4 already entered, and the selection is typed afresh. The q at
  // the end is shown as N.
  desk.Type("0\n2\n39,X\n4,P\n0,again\n2\n4,P\n31,T long name\nq");
  const FactorSelection selection = SelectAnisotropyFactors(desk.platform);

  EXPECT_EQ(selection.Count(), 2);
  EXPECT_EQ(desk.display.beeps, 2);
  EXPECT_THAT(desk.display.pauses, ElementsAre(2s));
  EXPECT_THAT(test::TextOf(desk.display.shown), HasSubstr("Current anisotropy factors:\n\n"
                                                          "[ 4]P        = k1/k3\n"
                                                          "[31]T long n = (2n2-n1-n3)/(n1-n3)\n\n"
                                                          "Any changes [Y/N] ? N\n\n"
                                                          "Factors saved\n"));
  // Seven records of eight characters precede the factor numbers. Unused places hold 0 in both
  // lines, and a name is cut to eight characters, "T long n".
  EXPECT_EQ(desk.folder.Read("PAFA.SAV").substr(56),
            "       4      31       0       0       0       0       0       0|     \r\n"
            "P       T long n0       0       0       0       0       0       |     \r\n");
}

TEST(FactorDialog, LoadsSilentlyOrShowsTheCatalogueWithTheChosenFactorsBright) {
  test::Desk desk;
  desk.folder.Write("PAFA.SAV", test::Example("PAFA.SAV"));
  const FactorSelection selection = SelectAnisotropyFactors(desk.platform);
  // Nothing has been typed up to here, so a stored selection must load without a question.
  EXPECT_EQ(selection.Count(), 6);
  EXPECT_EQ(selection.slots[3].name, "      P'");

  // Always opens the dialog although the file is good. The typed answers run out after "y", and
  // the Shutdown leaves the catalogue on the screen for the checks below.
  EXPECT_THROW(SelectAnisotropyFactors(desk.Type("y").platform, FactorDialog::Always), Shutdown);
  const Screen& screen = desk.display.shown;
  EXPECT_EQ(screen.RowText(4),
            "[ 4] k1/k3                   [22] k1/sqr(k2*k3)                 n3=ln(k3)");
  EXPECT_EQ(screen.RowText(21),
            "[21] (k2-k3)/k               [ 0] Return to new input of parameters !");
  EXPECT_EQ(screen.RowText(22), "Count of factors ?");
  // Column 1 belongs to factor 4, which the example file selects, and column 30 to factor 22,
  // which it does not.
  EXPECT_EQ(screen.CellAt({4, 1}).colours, kWhiteOnBlack);
  EXPECT_EQ(screen.CellAt({4, 30}).colours, kGreyOnBlack);
}

// A factor number is read as the nearest whole one; a record that holds no number leaves the
// file without a selection, and says so below the questions of the editing screen.
TEST(FactorDialog, ReadsTheNearestFactorNumberAndEditsAFileWhereThereIsNone) {
  using namespace std::string_literals;
  const std::string example = test::Example("PAFA.SAV");
  // Replaces exactly eight characters, so the records after it keep their places; each case must
  // therefore be eight characters long.
  const auto with_record_8 = [&](const std::string& number) {
    return std::string(example).replace(56, 8, number);
  };
  // Halves go up: 9.5 becomes 10, and 1.25e+1 becomes 13, where rounding to even would give 12. A
  // blank record counts as 0.
  for (const auto& [number, nearest] : std::vector<std::pair<std::string, int>>{
           {"     8.6", 9},
           {"     9.5", 10},
           {"    9.49", 9},
           {"  13.499", 13},
           {" 1.25e+1", 13},
           {"     +4 ", 4},
           {"    -0.4", 0},
           {"        ", 0},
       }) {
    test::Desk desk;
    desk.folder.Write("PAFA.SAV", with_record_8(number));
    EXPECT_EQ(SelectAnisotropyFactors(desk.platform).slots[0].number, nearest) << number;
  }
  // Unprintable characters are spelled out in the note, and a long record is cut after 35
  // characters of that spelling, even inside a code. The s suffix keeps the text behind an
  // embedded NUL. 1e39 is beyond a float, while 3e9 fits one but not a 32-bit integer.
  for (const auto& [number, note] : std::vector<std::pair<std::string, std::string>>{
           {"      1x", "Record 8 of PAFA.SAV, \"1x\", is not a number"},
           {"    12x5", "Record 8 of PAFA.SAV, \"12x5\", is not a number"},
           {"   4\0   "s, "Record 8 of PAFA.SAV, \"4<NUL>\", is not a number"},
           {std::string(8, '\0'),
            "Record 8 of PAFA.SAV, \"<NUL><NUL><NUL><NUL><NUL><NUL><NUL>...\", is not a number"},
           {std::string(8, '\x1A'),
            "Record 8 of PAFA.SAV, \"<0x1A><0x1A><0x1A><0x1A><0x1A><0x1A...\", is not a number"},
           {"    1e39", "Record 8 of PAFA.SAV, \"1e39\", is too large"},
           {"   3e9  ", "Record 8 of PAFA.SAV, \"3e9\", is too large"},
       }) {
    test::Desk desk;
    desk.folder.Write("PAFA.SAV", with_record_8(number));
    // No answer is typed, so the dialog stops at its first question with the note still showing.
    EXPECT_THROW(SelectAnisotropyFactors(desk.platform), Shutdown) << note;
    const Screen& screen = desk.display.shown;
    EXPECT_EQ(screen.RowText(22), "Count of factors ?") << note;
    EXPECT_EQ(screen.RowText(24), note);
  }
  test::Desk desk;
  desk.folder.Write("PAFA.SAV", with_record_8("      1x"));
  // Goes back once from the first factor, then stores a single one. The new selection replaces the
  // unreadable record.
  desk.Type("2\n0,back\n1\n4,P\nn");
  EXPECT_EQ(SelectAnisotropyFactors(desk.platform).Count(), 1);
  EXPECT_EQ(desk.display.beeps, 1);
  EXPECT_EQ(desk.folder.Read("PAFA.SAV").substr(56, 16), "       4       0");
}

// Exponents are multiples of 3 and `digits` counts significant digits, so 123456 with two becomes
// 120E+03. Rounding can move the exponent: 999999 becomes 1.000E+06, not 1000.E+03. The float
// nearest to 1.0005 lies just below it and must still give 1.001. The texts, NaN included, are
// `digits` + 6 characters wide.
TEST(Engineering, WorkedResults) {
  struct Case {
    float value;
    int digits;
    std::string_view text;
  };
  for (const auto& [value, digits, text] :
       std::vector<Case>{{12345, 4, " 12.35E+03"},
                         {12345, 3, " 12.3E+03"},
                         {12345, 2, " 12.E+03"},
                         {123456, 2, " 120E+03"},
                         {999999, 4, " 1.000E+06"},
                         {99.996F, 4, " 100.0E+00"},
                         {-98765.4F, 4, "-98.77E+03"},
                         {0.05F, 4, " 50.00E-03"},
                         {-0.000123F, 3, "-123.E-06"},
                         {0, 4, " 0.000E+00"},
                         {6.361F, 4, " 6.361E+00"},
                         {1.0005F, 4, " 1.001E+00"},
                         {kFactorFailed, 4, " 1.000E+09"},
                         {kFactorNotComputable, 4, " 50.00E-36"},
                         {NAN, 4, "       NaN"}}) {
    EXPECT_EQ(FormatEngineering(value, digits), text);
  }
}

}  // namespace
}  // namespace korvane
