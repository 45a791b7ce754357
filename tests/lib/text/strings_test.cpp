#include "text/strings.h"

#include <gmock/gmock.h>

namespace korvane {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

TEST(Strings, AnyBytesSurviveDecodingAndEncoding) {
  EXPECT_EQ(DecodeUtf8("ař↑𝛋"), U"ař↑𝛋");
  // After the sound text: a lone byte, a cut character, an overlong form, a surrogate, too high.
  for (const char* text :
       {"ař↑𝛋", "20\xF8 C", "\xE2\x86", "\xC0\xAF", "\xED\xB2\x80", "\xF4\x90\x80\x80"}) {
    EXPECT_EQ(EncodeUtf8(DecodeUtf8(text)), text);
  }
  EXPECT_EQ(Upper("žula \xE1"), "ŽULA \xE1");
}

TEST(Strings, ColumnsCountCharactersAndFieldsCountBytes) {
  EXPECT_EQ(AlignRight("Říp", 5), "  Říp");
  EXPECT_EQ(AlignLeft("Říp", 2), "Říp");
  EXPECT_EQ(FirstCharacters("Říp", 2), "Ří");
  EXPECT_EQ(LastCharacters("Říp", 2), "íp");
  EXPECT_EQ(LastCharacters("Říp", 9), "Říp");
  EXPECT_EQ(FixedField("Říp", 3), "Ř ");
  EXPECT_EQ(FixedField("Říp", 7), "Říp  ");
  EXPECT_EQ(Trim(std::string(" \ta b\0\0", 7)), "a b");
  EXPECT_EQ(Trim("   "), "");
}

TEST(Strings, AMessageShowsEveryByteOfWhatItQuotes) {
  const std::vector<std::pair<std::string, std::string>> cases = {
      {std::string("12\0"
                   "5",
                   4),
       "12<NUL>5"},
      {std::string("\0\0", 2), "<NUL><NUL>"},
      {"a\x1A\x7F\r", "a<0x1A><0x7F><0x0D>"},
      {"a\tŘíp", "a\tŘíp"},
  };
  for (const auto& [text, shown] : cases) EXPECT_EQ(Visible(text), shown);
}

TEST(Strings, LinesAreReadWithAnyOfTheThreeEndingsAndWrittenWithCrLf) {
  using Lines = std::vector<std::string>;
  const std::vector<std::pair<std::string, Lines>> cases = {
      {"a\r\n\r\nb\r\n", {"a", "", "b"}},
      {"a\n\nb", {"a", "", "b"}},
      {"a\n\r\nb\r\n\x1A", {"a", "", "b"}},
      // Old editors end a line with a CR alone.
      {"a\r\rb\r", {"a", "", "b"}},
      {"\r", {""}},
      // A file converted twice, or three times.
      {"a\r\r\nb\r\r\n", {"a", "b"}},
      {"a\r\r\r\n\r\r\r\nb\r\r\r\n\x1A", {"a", "", "b"}},
      // Where lines end in LF, a CR anywhere else is a byte of its line.
      {"a\rb\r\nc\r\n", {"a\rb", "c"}},
      {"a\rb\nc\n", {"a\rb", "c"}},
      {"a\n\rb\n\rc", {"a", "\rb", "\rc"}},
      {"a\r\nb\r", {"a", "b\r"}},
  };
  for (const auto& [text, lines] : cases) EXPECT_EQ(SplitLines(text), lines) << Visible(text);
  EXPECT_THAT(SplitLines(""), IsEmpty());
  EXPECT_EQ(JoinLines({"a", "", "b"}), "a\r\n\r\nb\r\n");
}

TEST(Strings, LinesOfWholeWordsBreakOnlyAWordThatIsTooLong) {
  EXPECT_THAT(WholeWordLines("nothing was changed", 10), ElementsAre("nothing", "was", "changed"));
  EXPECT_THAT(WholeWordLines("Říp is a hill", 8), ElementsAre("Říp is a", "hill"));
  EXPECT_THAT(WholeWordLines("C:\\DATA\\SITE.RAN: full", 8),
              ElementsAre("C:\\DATA\\", "SITE.RAN", ": full"));
  EXPECT_THAT(WholeWordLines("", 8), ElementsAre(""));
}

}  // namespace
}  // namespace korvane
