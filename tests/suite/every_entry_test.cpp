// From the main menu, on the examples, through the real programs: every entry reaches its result
// and comes back. The curve program has such a table among its own tests.

#include <gmock/gmock.h>

#include "steps.h"

namespace korvane::test {
namespace {

using enum Key;

// An entry of the main menu and the steps after choosing it. The steps must lead back to the main
// menu, because Walk ends the program from there.
struct Road {
  std::string entry;
  Steps steps;
};

// Shown when a test fails. It cannot serve as the test's name, since entries hold spaces and
// signs, and some, such as Additional, occur several times.
void PrintTo(const Road& road, std::ostream* out) {
  *out << road.entry;
}

// Puts the choices of a submenu before a shared list of steps. The first list is a copy of its own
// and can be extended; the second stays as it is.
Steps operator+(Steps first, const Steps& second) {
  first.insert(first.end(), second.begin(), second.end());
  return first;
}

// What goes to the printer is looked for in printer.txt, in the suite's folder.
Step Printed(std::string text) {
  return FileHolds("printer.txt", std::move(text));
}

// The answers must be complete before the plot appears, as the next step already looks for its key
// line. The axis name is checked together with the line end, so that P is not satisfied by a line
// that ends in P'.
Steps Plot(std::string answers, std::string axis_name) {
  return {Choose("SLATE.RAN"),
          Type(std::move(answers)),
          Sees("Ins - scanning"),
          Press(Enter),
          Sees(std::move(axis_name) + "\r\n"),
          Type(" ")};
}

// The three methods share these keys and differ in the report's extension and in the method named
// inside it. The count 24 is the number of specimens in SLATE.RAN.
Steps Statistics(const std::string& report, std::string method) {
  return {Choose("SLATE.RAN"),
          Type("\n"),
          Press(Insert),
          Press(Enter),
          Sees("N = 24"),
          FileHolds(report, std::move(method)),
          Type(" ")};
}

// RETURN ends the choice of sources, so the answers about pooling come after it and before the
// name of the pool. The labels in ALL.AMP tell the ways of pooling apart, while ALL.POO shows that
// the specimens arrived.
Steps Pooling(std::string answers, std::string labels) {
  return {Choose("SLATE.RAN"),
          Choose("RETURN"),
          Type(std::move(answers)),
          Type("\nALL\n"),
          FileHolds("ALL.AMP", std::move(labels)),
          FileHolds("ALL.POO", "SL01")};
}

std::vector<Road> AnalysisRoads() {
  const Step slate = Choose("SLATE.RAN");
  // Tells the outputs of statistics alone from the full listings, which are recognised by the
  // specimen SL24.
  const std::string mean_row = "GEO [N = 24 ]";
  return {
      {"INFO", {Choose("Quick View"), Sees("QUICK VIEW"), Press(Escape), Choose("Termination")}},
      {"Quick View", {slate, Sees("PA1"), Type(" ")}},
      {"L - F", Plot("1.2\nE\n1.2\nE\n", "F")},
      {"P - T", Plot("1.4\nE\n", "P")},
      {"P' - T", Plot("1.4\nE\n", "P'")},
      {"P - Km", Plot("0\n1E-3\nE\n1.4\nE\n", "Km")},
      {"P - log Km", Plot("-5\n-2\nE\n1.4\nE\n", "E-05")},
      {"Dravost", Statistics("SLATE.AS1", "Dravost")},
      {"Ellwood", Statistics("SLATE.AS2", "Ellwood & Whitney")},
      {"Constable", Statistics("SLATE.AS3", "Boot Strap")},
      {"Contour Diagram", {slate, Type("\n\n3"), Type("20\ny\n"), Sees("MFP in GEO"), Type(" ")}},
      {"Listing of Factors", {slate, Press(End), Sees("STD DEVIAT."), Press(Escape)}},
      {"L.F.                on Printer", {slate, Printed("SL24"), Type("\n")}},
      {"on Disk (ext LIF)", {slate, FileHolds("SLATE.LIF", "SL24"), Type("\n")}},
      {"Only Statistics     on Printer", {slate, Printed(mean_row), Type("\n")}},
      {"on Disk (LIF)", {slate, FileHolds("SLATE.LIF", mean_row), Type("\n")}},
      {"Concise Outprint", {slate, Sees("SL03"), Press(Escape)}},
      {"C.O.", {slate, Printed("SL24"), Type("\n")}},
      {"ASCII Export", {slate, Type("BA\nCX\nA\n"), FileHolds("SLATE.AEX", "iL2-X")}},
      {"Tensor on Screen", {slate, Sees("LINEATION MG in geo  [N = 24 ]"), Type("\n\n")}},
      {"Tensor on Printer", {slate, Type("\n"), Printed("LINEATION X in geo")}},
  };
}

// One road that only leaves the submenu, then one for each key of the table. For key 0 the answers
// join to 0, 1E-3, E, 1.4, E, the same as those for the entry P - Km.
std::vector<Road> PlotRoads() {
  const std::string degree = "1.4\nE\n";
  const std::string logarithm = "0.4\nE\n";
  const std::string mean = "0\n1E-3\nE\n";
  const std::string log_mean = "-5\n-2\nE\n";
  // The submenu's own way back has no plot to check, so it stands outside the table.
  std::vector<Road> roads = {{"Complete Offer", {Choose("Return to Main Menu")}}};
  for (const auto& [key, answers, axis_name] :
       std::vector<std::array<std::string, 3>>{{"1", degree + degree, "L"},
                                               {"2", logarithm + logarithm, "ln L"},
                                               {"3", logarithm + logarithm, "log L"},
                                               {"4", degree, "P"},
                                               {"5", degree, "P'"},
                                               {"6", logarithm, "ln P"},
                                               {"7", logarithm, "log P"},
                                               {"8", logarithm, "ln P'"},
                                               {"9", logarithm, "log P'"},
                                               {"0", mean + degree, "P"},
                                               {"A", mean, "T"},
                                               {"B", log_mean + degree, "P"},
                                               {"C", log_mean, "T"},
                                               {"D", "B\n" + degree, "f(B)"},
                                               {"E", "C\n", "f(C)"},
                                               {"F", "C\n", "Beta"},
                                               {"G", mean, "U"},
                                               {"H", mean, "q"}}) {
    // The key is typed before Plot chooses the file, because the submenu comes first and the
    // choice of a file follows from it.
    roads.push_back({"Complete Offer", Steps{Type(key)} + Plot(answers, axis_name)});
  }
  return roads;
}

std::vector<Road> EditingRoads() {
  std::string pool_each;
  // One answer for each of the 24 specimens of SLATE.RAN. With another count, the name of the pool
  // typed next would meet the wrong question.
  for (int specimen = 0; specimen < 24; ++specimen) pool_each += "P\n";
  return {
      {"Pooling Standard", Pooling("", "NAM STD WhF")},
      {"Complete Pooling", Steps{Type("12")} + Pooling(pool_each, "NAM STD IND")},
      {"Complete Pooling", Steps{Type("21")} + Pooling("C\nB0\n30,40\n", "NAM NTA WhF")},
      {"Complete Pooling", Steps{Type("31")} + Pooling("CX\n\n", "NAM NTC WhF")},
      {"AMS File Viewing", {Choose("SLATE.RAN"), Sees("SL14"), Press(Escape)}},
      {"AMS File Printer", {Choose("SLATE.RAN"), Printed("SL24"), Type("\n")}},
      {"Geological File Creating",
       {Type(kTypedGeologicalFile), Type("NEW\nC:\n"), FileHolds("NEW.GED", " 120  30")}},
      {"Geol File Viewing", {Choose("DYKE.GED"), Sees("D10"), Press(Escape)}},
      {"Geol File Printer", {Choose("DYKE.GED"), Printed("D10"), Type("\n")}},
      {"Additional",
       {Type("1"), Type(kTypedAmsFile), Type("C:\nNEW\nRAN\n"), FileHolds("NEW.RAN", "Quarry")}},
      {"Additional", {Type("2"), Choose("DYKE.RAN"), Sees("Transformation completed")}},
      {"Additional", {Type("3"), Choose("DYKE.RAN"), Sees("Copying Completed")}},
      {"Additional", {Type("4")}},
      {"ASCII File Viewing", {Choose("GRANITE.TXT"), Sees("GR01"), Press(Escape)}},
  };
}

// The roads that would otherwise stay in the submenu type 8 to leave it. Files are checked before
// that, so they must be written by the time their question is done.
std::vector<Road> AuxiliaryRoads() {
  const Step granite = Choose("GRANITE.RAN");
  // Twelve values, one for each specimen of GRANITE; the check for GR12 shows that the last of
  // them was reached.
  const std::string ferro_means =
      "420\n60\n1500\n250\n2400\n850\n130\n1900\n600\n3000\n1150\n320\n";
  return {
      {"Auxiliary", {Type("1y1\n4,Degree\nn"), FileHolds("PAFA.SAV", "Degree"), Type("8")}},
      {"Auxiliary", {Type("2y\n4,K,Bank\nn\n"), FileHolds("anisymb.sav", "K    Bank"), Type("8")}},
      {"Auxiliary", {Type("3"), Sees("GED"), Type("\n8")}},
      {"Auxiliary", {Type("4"), Sees("64"), Press(Escape)}},
      {"Auxiliary", {Type("5s\n"), granite, Sees(" n = 12"), Press(Insert), Type("      ")}},
      {"Auxiliary", {Type("5p\n"), granite, Printed("FERRO STD. ERRORS"), Type("\n")}},
      {"Auxiliary",
       {Type("6"), Choose("GRANITE.ARE"), Type("\n" + ferro_means),
        FileHolds("GRANITE.ASP", "GR12"), FileHolds("GRANITE.ASF", "GR12")}},
      {"Auxiliary",
       {Type("7\n1\n10\n1\n0\n1\n1\n1\n"), Sees("PASSIVE MODEL"), Type("  2\n3\n4\n"),
        FileHolds("animodel.amo", "lnP1"), Printed("ANIMODEL")}},
  };
}

/// A tab in the locality and a zero byte inside p2 of every AMS example: bytes that no one types,
/// which leave the files AMS data all the same.
void FlawHeaders(const Folder& folder) {
  using namespace std::string_literals;
  // The examples must have been copied already. Each replacement is as long as what it replaces,
  // one byte at 6 and three from 51, so no later column shifts. The s suffix keeps the zero byte,
  // at which a plain literal would end.
  for (const char* name : {"DYKE.RAN", "GRANITE.RAN", "GRANITE.ARE", "SANDST.RAN", "SLATE.RAN"}) {
    folder.Write(name, folder.Read(name).replace(6, 1, "\t").replace(51, 3, " \0 "s));
  }
}

// Files are altered after the copying and before the start, so the program never sees the
// unaltered ones. A plain function pointer is enough, as the lambda passed below captures nothing.
void Walk(const Road& road, void (*prepare)(const Folder&)) {
  Suite suite;
  suite.folder.CopyExamples();
  prepare(suite.folder);
  suite.Start().Choose(road.entry);
  for (const Step& step : road.steps) step(suite);
  // If the road ended anywhere else, Program Termination could not be chosen, so the test stops
  // here rather than go on to a misleading failure.
  ASSERT_THAT(suite.Text(), testing::StartsWith("KORVANE (ver. 3.1)"));
  EXPECT_EQ(suite.Choose("Program Termination").ExitStatus(), 0);
}

class EveryEntry : public testing::TestWithParam<Road> {};

TEST_P(EveryEntry, ReachesItsResultAndComesBack) {
  Walk(GetParam(), [](const Folder&) {});
}

TEST_P(EveryEntry, ReachesItsResultThoughAHeaderHoldsBytesThatNoOneTypes) {
  Walk(GetParam(), FlawHeaders);
}

// Each road runs once under each of the two tests above. Without a name generator the tests are
// numbered from 0 within their group, so inserting a road renumbers those after it.
INSTANTIATE_TEST_SUITE_P(Analysis, EveryEntry, testing::ValuesIn(AnalysisRoads()));
INSTANTIATE_TEST_SUITE_P(Plots, EveryEntry, testing::ValuesIn(PlotRoads()));
INSTANTIATE_TEST_SUITE_P(Editing, EveryEntry, testing::ValuesIn(EditingRoads()));
INSTANTIATE_TEST_SUITE_P(Auxiliary, EveryEntry, testing::ValuesIn(AuxiliaryRoads()));

}  // namespace
}  // namespace korvane::test
