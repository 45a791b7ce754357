#include "datafiles/geological_file.h"

#include <gmock/gmock.h>

#include <utility>

namespace korvane {
namespace {

using testing::ElementsAre;
using testing::SizeIs;

constexpr std::string_view kTwoOfThree =
    "4   Old Quarry      -16.25 49.125 SLATDEV FLYSEAST6  0  12 90 \r\n"
    "Q1             1   2BA     3   4   5   6CX     7   8   9  10  \r\n"
    "Q2           360 -4500     0   0   0   000     0   0   0   0  \r\n"
    "LEFT OVER     10  2000     0   0   0   000     0   0   0   0  \r\n";

TEST(GeologicalFile, EveryFieldStandsInItsColumnsAndIsWrittenBackAsItWas) {
  const GeologicalFile file = DecodeGeologicalFile(kTwoOfThree);
  EXPECT_EQ(file.header.locality.name, "Old Quarry      ");
  EXPECT_EQ(file.header.locality.orientation[3], "90 ");
  EXPECT_THAT(file.specimens,
              ElementsAre(GeologicalSpecimenRecord{"Q1          ",
                                                   "   1",
                                                   "   2",
                                                   {{{"BA  ", "   3", "   4", "   5", "   6"},
                                                     {"CX  ", "   7", "   8", "   9", "  10"}}}},
                          GeologicalSpecimenRecord{"Q2          ", " 360", " -45"}));
  EXPECT_THAT(file.uncounted, SizeIs(1));
  EXPECT_EQ(EncodeGeologicalFile(file), kTwoOfThree);

  std::string with_line_feeds(kTwoOfThree);
  std::erase(with_line_feeds, '\r');
  EXPECT_EQ(DecodeGeologicalFile(with_line_feeds), file);
}

TEST(GeologicalFile, TheCountIsBoundedByTheRecordsThatAreThere) {
  for (const auto& [count, specimens] :
       {std::pair{"9999", 3}, {"9E30", 3}, {" 3  ", 1}, {"-5  ", 0}, {"many", 0}}) {
    const std::string bytes = std::string(kTwoOfThree).replace(0, 4, count) + "cut short";
    EXPECT_THAT(DecodeGeologicalFile(bytes).specimens, SizeIs(specimens)) << count;
  }
}

TEST(GeologicalFile, AnglesAreRoundedUpwardsIntoFourCharacters) {
  for (const auto& [degrees, text] : {std::pair{45.0, "  45"},
                                      {359.6, " 360"},
                                      {-0.4, "   0"},
                                      {-2.5, "  -2"},
                                      {-999, "-999"},
                                      {1000, "%000"},
                                      {12345, "%345"}}) {
    EXPECT_EQ(FormatAngle4(degrees), text);
  }
}

}  // namespace
}  // namespace korvane
