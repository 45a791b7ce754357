// A folder that holds more than one site, and that more than one suite works in.

#include <gmock/gmock.h>

#include "steps.h"

namespace korvane::test {
namespace {

using enum Key;

// The steps before bring a program to where it has read the file; the steps after make it try to
// write. Where going_on is not empty, it repeats the work and shows that it now builds on the
// changed file.
struct Interruption {
  std::string name;
  Steps before;
  std::string file;     ///< which another program then changes
  std::string example;  ///< into a copy of this one
  Steps after;          ///< up to the refusal
  Steps going_on;
};

void PrintTo(const Interruption& interruption, std::ostream* out) {
  *out << interruption.name;
}

std::vector<Interruption> Interruptions() {
  const Step basalt = Choose("BASALT.CUR");
  const Step curves = StartOn("morvin6");
  return {
      {"Correction",
       {StartOn("veskin3", "DYKE.RAN", 1), Press(Insert)},
       "DYKE.RAN",
       "SLATE.RAN",
       {Type("2,1,First\n"), Sees("SL14")},
       {Press(Insert), Type("2,1,First\n"), FileHolds("DYKE.RAN", "First"),
        FileHolds("DYKE.RAN", "SL24")}},
      {"Transformation",
       {StartOn("veskin3", "DYKE.RAN", 5), StartOn("veskin3", "DYKE.RAN", 5)},
       "DYKE.RAN",
       "SLATE.RAN",
       {Type("I\n")}},
      {"Append",
       {StartOn("veskin3", "", 3), Type(kTypedAmsFile), Type("C:\nDYKE\nRAN\n")},
       "DYKE.RAN",
       "SLATE.RAN",
       {Type("a\n")},
       {Type("C:\nDYKE\nRAN\na\n"), FileHolds("DYKE.RAN", "Q1"), FileHolds("DYKE.RAN", "SL24")}},
      {"AppendToPool",
       {StartOn("harvo3"), Type("\nALL\n")},
       "ALL.POO",
       "SLATE.RAN",
       {Type("a\n")},
       {Type("\nALL\na\n"), FileHolds("ALL.POO", "GR12"), FileHolds("ALL.POO", "SL24")}},
      {"OverwriteASourceOfThePool",
       {StartOn("harvo3")},
       "ALL.POO",
       "SLATE.RAN",
       {Type("\nALL\no\n")}},
      {"Conversion", {curves, Type("1"), basalt}, "BASALT.CUR", "FURNACE.CUR", {Type("S\n")}},
      {"Subtraction",
       {curves, Type("1"), basalt, Type("S\n21")},
       "BASALT.CUR",
       "FURNACE.CUR",
       {Type("-140\n")}},
      {"DeletionOfAPoint",
       {curves, Type("1"), basalt, Type("S\n14D7\nD7\n")},
       "BASALT.CUR",
       "FURNACE.CUR",
       {Type("D7\n")}},
  };
}

class SecondSuite : public testing::TestWithParam<Interruption> {};

TEST_P(SecondSuite, LosesNothingToAChangeFromAnOlderCopy) {
  const auto& [name, before, file, example, after, going_on] = GetParam();
  Suite suite;
  suite.folder.CopyExamples();
  // The list below names the pool as its own source, so harvo3 already has the specimens of
  // GRANITE.RAN when the file changes. That is how AppendToPool can later find GR12 beside SL24.
  suite.folder.Write("ALL.POO", Example("GRANITE.RAN"));
  suite.folder.Write("anilist.sav", "111\r\nC:\\ALL.POO\r\n");

  for (const Step& step : before) step(suite);
  suite.folder.Write(file, Example(example));
  for (const Step& step : after) step(suite);
  EXPECT_THAT(suite.Text(), testing::HasSubstr(file + ": Another program has changed it"));
  // Compared before going_on, whose steps change the file again. A failure here prints no file
  // contents.
  EXPECT_TRUE(suite.folder.Read(file) == Example(example));
  for (const Step& step : going_on) step(suite);
}

INSTANTIATE_TEST_SUITE_P(, SecondSuite, testing::ValuesIn(Interruptions()),
                         testing::PrintToStringParamName());

// Names that differ only in case are separate sites, so the folder must be on a file system that
// tells them apart.
TEST(Twins, EachHasItsOwnPartnersAndReports) {
  Suite suite;
  const Folder& folder = suite.folder;
  folder.CopyExamples();
  folder.Write("dyke.ran", Example("DYKE.RAN"));
  // Eight characters replace eight, so the columns stay in place. The words occur in this twin
  // alone and show below which partner was read.
  folder.Write("dyke.ged", Example("DYKE.GED").replace(4, 8, "Far side"));
  folder.Write("DYKE.LIF", "The other site's");
  // The first program transforms dyke.ran with its partner, the second writes the listing; a
  // listing under the wrong spelling would overwrite DYKE.LIF.
  suite.StartOn("veskin3", "dyke.ran", 5).StartOn("nebrik3", "dyke.ran", 3);
  EXPECT_THAT(folder.Read("dyke.ran"), testing::HasSubstr("Far side"));
  EXPECT_EQ(folder.Read("DYKE.LIF"), "The other site's");
  EXPECT_TRUE(folder.Has("dyke.LIF"));

  folder.Write("granite.are", Example("GRANITE.ARE"));
  // Names granite.are as the current file, so that an empty answer is enough to take it.
  folder.Write("anifile.sav", "C:\\\r\ngranite.are\r\n");
  suite.Start().Choose("Auxiliary").Type("6\n\n");
  // GRANITE.RAN is in the folder, yet it belongs to the other site: the partner's name is built
  // from the spelling granite, and no such file exists.
  EXPECT_THAT(suite.Text(), testing::HasSubstr("Cannot read C:\\granite.RAN"));
}

}  // namespace
}  // namespace korvane::test
