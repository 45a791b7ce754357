// Every operation that changes a data file, with each of its steps on the disk going wrong in turn.

#include <gmock/gmock.h>

#include <csignal>
#include <map>
#include <set>

#include "steps.h"

namespace korvane::test {
namespace {

using enum Key;
using testing::ContainsRegex;
using testing::Not;

// One change to a data file. StartOn gets the program, file and number, then the steps run in
// order; Transform and CopyLocality do all their work at the start and have no steps.
struct Operation {
  std::string name;
  std::string program;
  std::string file;
  int number = 0;
  Steps steps;
};

// PrintToStringParamName turns this into the end of the test's name, so each name must be unique
// and hold only letters, digits and underscores.
void PrintTo(const Operation& operation, std::ostream* out) {
  *out << operation.name;
}

std::vector<Operation> Operations() {
  const auto editor = [](std::string name, std::string file, int number, Steps steps) {
    return Operation{std::move(name), "veskin3", std::move(file), number, std::move(steps)};
  };
  // The typed data end by naming SLATE.RAN, which the examples already hold, so a question follows
  // that the a or the o of the operation answers.
  const Step typed_ams = Type(std::string(kTypedAmsFile) + "C:\nSLATE\nRAN\n");
  const Step typed_geological = Type(std::string(kTypedGeologicalFile) + "DYKE\nC:\n");
  return {
      editor("CorrectAms", "SLATE.RAN", 1, {Press(Insert), Type("3,11,45\n")}),
      editor("DeleteAms", "SLATE.RAN", 1, {Press(Delete), Type("3\n")}),
      editor("CorrectGeological", "DYKE.GED", 1, {Press(Insert), Type("3,2,45\n")}),
      editor("DeleteGeological", "DYKE.GED", 1, {Press(Delete), Type("3\n")}),
      editor("AppendAms", "NONE.RAN", 3, {typed_ams, Type("a\n")}),
      editor("OverwriteAms", "NONE.RAN", 3, {typed_ams, Type("o\n")}),
      editor("AppendGeological", "NONE.RAN", 4, {typed_geological, Type("a\n")}),
      editor("OverwriteGeological", "NONE.RAN", 4, {typed_geological, Type("o\n")}),
      editor("Transform", "DYKE.RAN", 5, {}),
      editor("CopyLocality", "DYKE.RAN", 6, {}),
      {"AppendToPool", "harvo3", "ALL.POO", 1, {Type("\nALL\n"), Type("a\n")}},
      {"OverwritePool", "harvo3", "ALL.POO", 1, {Type("\nALL\n"), Type("o\n")}},
      {"Separate",
       "quintel3",
       "GRANITE.ARE",
       6,
       {Type("\n420\n0\n0\n0\n0\n0\n0\n0\n0\n0\n0\n0\n")}},
      {"SmoothAndSubtractFurnace",
       "morvin6",
       "",
       0,
       {Type("1"), Choose("FURNACE.CUR"), Type("F\n"), Type("2y\n"), Type("\n3"), Type("1"),
        Choose("BASALT.CUR"), Type("S\n"), Type("22"), Choose("FURNACE.CUR")}},
      {"ProcessCurve",
       "morvin6",
       "",
       0,
       {Type("1"), Choose("BASALT.CUR"), Type("S\n"), Type("21-140\n"), Type("3"), Type("41"),
        Type("520,350\n\n"), Type("120.3\n"), Type("4D5\n")}},
  };
}

using Versions = std::map<std::string, std::set<std::string>>;

bool IsDataFile(const std::string& name) {
  return !name.ends_with(".sav") && !name.starts_with("scratch");
}

// The faultless run and each faulty one begin here. Contents are compared byte for byte, so both
// must start from identical files.
void Prepare(const Folder& folder) {
  folder.CopyExamples();
  // These results exist beforehand, with contents of their own, so that an operation that replaces
  // them has an old version to lose.
  for (const char* name : {"ALL.POO", "GRANITE.ASF", "GRANITE.ASP"}) {
    folder.Write(name, Example("SANDST.RAN"));
  }
  folder.Write("ALL.AMP", "An earlier report\r\n");
  folder.Write("anilist.sav", "111\r\nC:\\SLATE.RAN\r\nC:\\ALL.POO\r\n");
}

/// Every whole state that each file passes through when nothing goes wrong.
Versions WholeVersions(const Operation& operation) {
  Suite suite;
  Versions versions;
  const auto note = [&] {
    for (const std::string& name : suite.folder.Names()) {
      if (IsDataFile(name)) versions[name].insert(suite.folder.Read(name));
    }
  };
  Prepare(suite.folder);
  note();
  suite.StartOn(operation.program, operation.file, operation.number);
  // Transform and CopyLocality have changed their files by now, with no step left after which to
  // note it.
  note();
  for (const Step& step : operation.steps) {
    step(suite);
    note();
  }
  return versions;
}

/// False when the operation has fewer steps on the disk than that.
bool TryFault(const Operation& operation, int disk_step, bool kills, const Versions& whole) {
  SCOPED_TRACE((kills ? "killed at step " : "disk full at step ") + std::to_string(disk_step));
  Suite suite;
  Prepare(suite.folder);
  // The program takes these over when it starts, so they come before StartOn. The marker file
  // appears once the chosen step is reached. AddressSanitizer otherwise objects to a preloaded
  // library that comes before its own.
  suite.environment = {{"LD_PRELOAD", FAILING_DISK},
                       {"ASAN_OPTIONS", "verify_asan_link_order=0"},
                       {"FAULT_STEP", std::to_string(disk_step)},
                       {"FAULT_MARKER", suite.folder.Path() / "reached"}};
  if (kills) suite.environment["FAULT_KILLS"] = "yes";

  suite.StartOn(operation.program, operation.file, operation.number);
  for (const Step& step : operation.steps) {
    // Once the fault has struck, the program may be dead or showing its failure, and further
    // typing would no longer meet the questions it was meant for.
    if (suite.folder.Has("reached")) break;
    suite.TakePauses();
    step(suite);
  }
  if (!suite.folder.Has("reached")) return false;

  // Files outside the map are not compared, so a killed program may leave a temporary file behind;
  // after a full disk the check of names below forbids that too.
  for (const auto& [name, versions] : whole) {
    EXPECT_TRUE(versions.contains(suite.folder.Read(name))) << name << " is neither old nor new";
  }
  if (kills) {
    // A shell's way to report a death by signal: SIGKILL is 9, so 137.
    EXPECT_EQ(suite.ExitStatus(), 128 + SIGKILL);
  } else {
    const std::string seen = TakeAllSeen(suite);
    EXPECT_THAT(seen, ContainsRegex("No space left|write-protected"));
    // Only a setting is written after the message of success.
    EXPECT_THAT(seen, testing::AnyOf(Not(ContainsRegex("[Cc]ompleted|Terminated")),
                                     ContainsRegex("Completed.*Cannot write filecur.sav")));
    EXPECT_THAT(suite.folder.Names(), testing::Each(Not(testing::StartsWith(".korvane-"))));
  }
  return true;
}

class DiskFaults : public testing::TestWithParam<Operation> {};

TEST_P(DiskFaults, LeaveEveryFileWholeAndAreReported) {
  const Versions whole = WholeVersions(GetParam());
  // The set of versions drops repeats, so a second entry proves a change. Without one, the
  // old-or-new check could not fail.
  ASSERT_TRUE(std::ranges::any_of(whole, [](const auto& file) { return file.second.size() > 1; }));
  for (const bool kills : {false, true}) {
    int disk_step = 1;
    while (TryFault(GetParam(), disk_step, kills, whole)) ++disk_step;
    // The loop stops at the first step that is not reached: with three steps on the disk, 1, 2 and
    // 3 return true, 4 returns false, and 4 is what is compared here.
    EXPECT_GT(disk_step, 3) << "A safe write is at least a write, a flush and a rename";
  }
}

INSTANTIATE_TEST_SUITE_P(, DiskFaults, testing::ValuesIn(Operations()),
                         testing::PrintToStringParamName());

}  // namespace
}  // namespace korvane::test
