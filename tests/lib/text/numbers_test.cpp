/*
 * Checks the conversions between numbers and text, in both directions. Writing covers a standard
 * form of at most seven digits and patterns of fixed width. Reading covers whole texts, leading
 * numbers, fields that may be blank and whole numbers, and NumberFlaw supplies the reason where a
 * text is refused. The bound for reading is single precision, though values are handed over as
 * double.
 */
#include "text/numbers.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "text/strings.h"

namespace korvane {
namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

TEST(Numbers, StandardFormHasTheShortestOfSevenDigits) {
  // A blank stands where a minus would, and no zero precedes the point. Seven places after the
  // point are the limit for plain notation: 1e-7 still fits as .0000001, while 1.5e-7 would need
  // eight and gets an exponent. Likewise 9999999 is written out and 1e7 is not. 0.99999996 rounds
  // to 1 at seven digits.
  const std::vector<std::pair<double, std::string>> cases = {
      {0, " 0"},
      {-0.0, " 0"},
      {1200, " 1200"},
      {-1.25, "-1.25"},
      {0.1F, " .1"},
      {1.0F / 3, " .3333333"},
      {0.0009851F, " .0009851"},  // its binary value is 9.851001E-04 to seven digits
      {8.59e9F, " 8.59E+09"},
      {0.99999996, " 1"},
      {9999999, " 9999999"},
      {1e7, " 1E+07"},
      {1e-7F, " .0000001"},
      {-1.5e-7F, "-1.5E-07"},
      {5e-35F, " 5E-35"},
      {1e300, " 1E+300"},
      {-kInfinity, "-Inf"},
      {kNaN, " NaN"},
  };
  for (const auto& [value, text] : cases) {
    EXPECT_EQ(NumberText(value), text);
    EXPECT_EQ(StandardNumber(value), text + " ");
  }
}

TEST(Numbers, PatternsRoundTiesAwayFromZeroAndMarkWhatIsTooWide) {
  struct Case {
    std::string pattern;
    double value;
    std::string text;
  };
  // The minus takes up one place of the pattern, and a text that is still too wide is written in
  // full after a '%': 99.95 rounds to 100.0, five characters for a pattern of four. The double
  // nearest to 2.675 lies just below it, yet the tie is judged by the decimal digits and gives
  // 2.68. A value that rounds to zero loses its minus.
  const std::vector<Case> cases = {
      {"##.#", 7.25, " 7.3"},       {"##.#", -7.25, "-7.3"},     {"#.##", 2.675, "2.68"},
      {"###", 0.5, "  1"},          {"###", 0.49, "  0"},        {"##.###", 0, " 0.000"},
      {"##.###", 0.0005, " 0.001"}, {"##.###", -5e-5, " 0.000"}, {"##.###", -0.012, "-0.012"},
      {"##.##", 9.995, "10.00"},    {"##.#", 99.95, "%100.0"},   {"##", -10, "%-10"},
      {"##", 1e9, "%1000000000"},   {"##.##", kNaN, "  NaN"},    {"##", -kInfinity, "%-Inf"},
  };
  for (const auto& [pattern, value, text] : cases) {
    EXPECT_EQ(FormatPattern(pattern, value), text) << value;
    EXPECT_EQ(FormatPattern(pattern, static_cast<float>(value)), text) << value;
  }
  // This is 2^24 + 1, which a float cannot hold, so a double must keep more than seven digits
  // here.
  EXPECT_EQ(FormatPattern("########", 16777217), "16777217");
}

TEST(Numbers, OnlyAWholeFiniteNumberIsParsed) {
  const std::vector<std::pair<std::string, double>> numbers = {
      {" 12 ", 12}, {"+.5", 0.5}, {"-3.", -3}, {"1.5e3", 1500}, {"25E-02", 0.25}};
  for (const auto& [text, value] : numbers) EXPECT_EQ(ParseNumber(text), value) << text;
  // A number must fill the text apart from blanks around it. 4e38 is well formed, but above the
  // largest float, about 3.4e38.
  for (const char* text :
       {"", "-", ".", "--1", "1 2", "1,5", "1e", "0x10", "nan", "inf", "4e38", "1e999"}) {
    EXPECT_EQ(ParseNumber(text), std::nullopt) << text;
  }
  // The exponent has no digits right after its E, so reading stops before it and keeps -12.5.
  EXPECT_EQ(LeadingNumber(" -12.5E 3"), -12.5);
  EXPECT_EQ(LeadingNumber("N49"), 0);
  EXPECT_EQ(LeadingNumber("4e38"), 0);
}

TEST(Numbers, ANumberBeyondSinglePrecisionIsToldFromText) {
  // The last exponent does not even fit in 64 bits, and must still count as large and not as
  // malformed.
  for (const char* text : {"4e38", " -1e999 ", "1000e99999999999999999999"}) {
    EXPECT_TRUE(IsBeyondSinglePrecision(text)) << text;
    EXPECT_EQ(NumberFlaw(text), "is too large") << text;
  }
  // Small magnitudes are never beyond the range, and neither is a text that is not a number as a
  // whole, such as "1e999x".
  for (const char* text : {"3e38", "1e-40", "+1e-999", "1e", "nan", "inf", "1e999x", "x1e999"}) {
    EXPECT_FALSE(IsBeyondSinglePrecision(text)) << text;
  }
  // A magnitude too small even for double precision is 0, as one too small for a float is stored.
  for (const char* text : {"+1e-999", "-0.001e-999", "1e-99999999999999999999"}) {
    EXPECT_EQ(ParseNumber(text), 0) << text;
  }
}

// The magnitude is the exponent plus the place of the first digit, a sum that must not overflow
// where the exponent lies at the limits of 64 bits or beyond them.
TEST(Numbers, AnExponentAtTheLimitsIsTooLargeOrZeroAsItsMagnitudeSays) {
  const std::string zeros(40, '0');
  const std::string digits = "1234567890123456789012345678901234567890";
  const std::string both_sides = std::string(digits).append(".").append(digits);
  // The exponent 9223372036854775807 is the largest of 64 bits, so the two further places of "100"
  // would overflow a plain sum. Leading zeros pull the other way: 41 places after the point hardly
  // lessen such an exponent, and the result is still too large.
  for (const std::string& text : std::vector<std::string>{
           "100e9223372036854775807",
           "-100e9223372036854775807",
           "+1e+9223372036854775807",
           "1e9223372036854775806",
           "1e9223372036854775808",
           "0.01e9223372036854775807",
           "0." + zeros + "1e9223372036854775807",
           "0.0001e99999999999999999999",
           "-." + zeros + "1e99999999999999999999",
           digits + "e9223372036854775807",
           both_sides + "e9223372036854775807",
       }) {
    EXPECT_EQ(ParseNumber(text), std::nullopt) << text;
    EXPECT_EQ(NumberFlaw(text), "is too large") << text;
  }
  // At the lower limit, the places after the point in "0.01" would take the sum below the smallest
  // 64-bit value. The last two texts have no digit other than 0, so they are 0 however large the
  // exponent.
  for (const std::string& text : std::vector<std::string>{
           "0.01e-9223372036854775808",
           "-0.01e-9223372036854775808",
           "100e-9223372036854775808",
           "1e-9223372036854775807",
           "1e-9223372036854775809",
           "1000e-99999999999999999999",
           digits + "e-9223372036854775808",
           both_sides + "e-99999999999999999999",
           "0." + zeros + "1e-9223372036854775800",
           "0e9223372036854775807",
           "-0.000e99999999999999999999",
       }) {
    EXPECT_EQ(ParseNumber(text), 0) << text;
  }
}

TEST(Numbers, AFieldIsANumberOrBlankAndNothingElse) {
  using namespace std::string_literals;
  // The suffix s keeps the NUL bytes, which would otherwise end the string. The literals are split
  // before a digit because "\02" would be read as a single character.
  const std::vector<std::pair<std::string, std::optional<double>>> cases = {
      {"", 0},
      {"    ", 0},
      {" \t ", 0},
      {"  -2.5", -2.5},
      {"\0\0\0\0"s, std::nullopt},  // never written, yet not blank: the reader must say so
      {"  \0"s
       "2",
       std::nullopt},
      {"6\0"s, std::nullopt},
      {" 2\0"s
       "3",
       std::nullopt},
      {"12x5", std::nullopt},
      {"    12x5", std::nullopt},
      {"     abc", std::nullopt},
      {"1e39", std::nullopt},
  };
  for (const auto& [text, number] : cases) {
    EXPECT_EQ(ParseNumberField(text), number) << Visible(text);
    if (!number) {
      // Of the refused fields only 1e39 is a proper number, so it alone is called too large.
      EXPECT_EQ(NumberFlaw(text), text == "1e39" ? "is too large" : "is not a number")
          << Visible(text);
    }
  }
}

TEST(Numbers, AWholeNumberHasNoFractionAndNothingAfterIt) {
  using namespace std::string_literals;
  // The value decides and not the spelling, so "12.0" and "1e2" pass. Unlike a number field, an
  // empty text is refused, and 1e10 is whole but does not fit an int.
  const std::vector<std::pair<std::string, std::optional<int>>> cases = {
      {" 5 ", 5},
      {"12.0", 12},
      {"1e2", 100},
      {"-3", -3},
      {" 5x ", std::nullopt},
      {" 4.6 ", std::nullopt},
      {"1.7", std::nullopt},
      {"0.5", std::nullopt},
      {"1\0"s, std::nullopt},
      {"", std::nullopt},
      {"1e10", std::nullopt},
  };
  for (const auto& [text, number] : cases) {
    EXPECT_EQ(ParseWholeNumber(text), number) << Visible(text);
  }
}

TEST(Numbers, RoundingToAnIntegerRefusesWhatDoesNotFit) {
  EXPECT_EQ(RoundToInteger(-2.5), -3);
  // The range is checked after rounding: 32767.4 becomes 32767 and fits, while 32767.5 becomes
  // 32768 and does not.
  EXPECT_EQ(RoundToInteger<std::int16_t>(32767.4), 32767);
  EXPECT_EQ(RoundToInteger<std::int16_t>(-32768.4), -32768);
  for (const double value : {32767.5, -32768.5, kInfinity, kNaN}) {
    EXPECT_EQ(RoundToInteger<std::int16_t>(value), std::nullopt) << value;
  }
}

}  // namespace
}  // namespace korvane
