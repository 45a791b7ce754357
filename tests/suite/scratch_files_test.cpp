/*
 * Runs the statistics on one site, then a plot, then the statistics on another, and expects
 * scratch1.ran to match the second site's file byte for byte.
 */
#include <gtest/gtest.h>

#include "support/suite.h"

namespace korvane::test {
namespace {

TEST(ScratchFiles, OfTheStatisticsAreStillKnownForOursAfterAPlot) {
  using enum Key;
  Suite suite;
  suite.folder.CopyExamples();
  suite.StartOn("telvo3", "SLATE.RAN", 1).Press(Enter, Insert, Escape);
  suite.StartOn("gundra3", "SLATE.RAN", 4).Answer("1.4", "E").Press(Enter, Enter);
  suite.StartOn("telvo3", "GRANITE.RAN", 1).Press(Insert, Escape);
  EXPECT_EQ(suite.folder.Read("scratch1.ran"), Example("GRANITE.RAN"));
}

}  // namespace
}  // namespace korvane::test
