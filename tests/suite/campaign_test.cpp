// Damaged files and arbitrary keys, in every program. The driver fails a test on any crash, hang or
// sanitizer report. Each round has its own seed, and KORVANE_CAMPAIGN_ROUNDS makes the campaign
// long.

#include <gtest/gtest.h>

#include <cstdlib>
#include <limits>
#include <map>
#include <random>

#include "datafiles/ams_file.h"
#include "steps.h"
#include "text/numbers.h"
#include "text/strings.h"

namespace korvane {
namespace {

// Draws all random choices of a round from one seeded engine, so the same seed replays the same
// round. An added or removed draw changes everything drawn after it.
class Chance {
 public:
  explicit Chance(int seed) : engine_(seed) {}

  // For a count of 0 it returns 0 without drawing, which lets callers pass the size of an empty
  // file.
  std::size_t Below(std::size_t count) { return count > 0 ? engine_() % count : 0; }
  bool OneIn(std::size_t count) { return Below(count) == 0; }

  // The list must not be empty. A value listed twice is twice as likely, and draws written inside
  // the list are all made before the choice itself.
  template <typename T>
  T Pick(std::initializer_list<T> choices) {
    return choices.begin()[Below(choices.size())];
  }

 private:
  std::mt19937 engine_;
};

// Values at which float arithmetic gives way: NaN fails comparisons, and 1e20 squared is already
// beyond the range.
float AwkwardNumber(Chance& chance) {
  using Limits = std::numeric_limits<float>;
  return chance.Pick<float>({0, -1, 1, Limits::quiet_NaN(), Limits::infinity(), Limits::max(),
                             -Limits::max(), Limits::denorm_min(), 1e-20F, 1e20F});
}

// Numbers as a user may type them, from likely menu choices to 32768, one above the largest 16-bit
// integer, and 1E-40, below the smallest normal float.
std::string AwkwardText(Chance& chance) {
  return chance.Pick<std::string>({"0", "1", "2", "3", "5", "-1", "0.5", "1.3", "7", "40", "100",
                                   "350", "-273", "32768", "1E9", "1E38", "-1E38", "1E-40", "NaN"});
}

void DamageSpecimen(AmsSpecimenRecord& record, Chance& chance) {
  switch (chance.Below(6)) {
    // The other three components become 0, which makes an isotropic specimen without distinct
    // principal directions.
    case 0: record.tensor = {1, 1, 1}; break;
    case 1: record.tensor.fill(AwkwardNumber(chance)); break;
    case 2: record.tensor[chance.Below(6)] = AwkwardNumber(chance); break;
    case 3: record.norming_factor = AwkwardNumber(chance); break;
    case 4: record.characteristic = AwkwardNumber(chance); break;
    default:
      const auto letter = [&] { return static_cast<char>(chance.Below(256)); };
      const auto angle = [&] {
        return chance.Pick<std::int16_t>({0, 90, 180, 360, 32767, -32768});
      };
      // Half of the time the first letter is B and the second arbitrary; otherwise both are
      // arbitrary. Angles reach the ends of the 16-bit range.
      record.fabric[chance.Below(2)] = {
          {chance.OneIn(2) ? 'B' : letter(), letter()}, angle(), angle(), angle(), angle()};
  }
}

// Decodes, spoils and encodes again, so the file keeps its layout and the odd values get past the
// reader into the calculations.
std::string DamageSpecimens(const std::string& bytes, Chance& chance) {
  StandardAmsFile file = DecodeAmsFile(bytes);
  // Spoils every specimen, about half of them or about a tenth.
  const auto rarity = chance.Pick<std::size_t>({1, 2, 10});
  for (AmsSpecimenRecord& record : file.specimens) {
    if (chance.OneIn(rarity)) DamageSpecimen(record, chance);
  }
  if (chance.OneIn(4) && !file.specimens.empty()) {
    file.specimens.assign(chance.Pick<std::size_t>({1, 2, 5, 120}), file.specimens.front());
  }
  return EncodeAmsFile(file);
}

// Returns a spoiled copy. Files with specimens go through DamageSpecimens half of the time; the
// rest are spoiled as plain bytes, without regard to their layout.
std::string Damage(std::string bytes, bool holds_specimens, Chance& chance) {
  if (holds_specimens && chance.OneIn(2)) return DamageSpecimens(bytes, chance);
  const auto overwrite = [&](std::size_t at, const std::string& text) {
    // The replaced length is cut at the end of the bytes, so text written near the end makes the
    // file longer, and an empty file simply receives the text.
    bytes.replace(at, text.size(), text);
  };
  const auto any_byte = [&] { return static_cast<char>(chance.Below(256)); };
  // Numbers 5 and 6 both fall to the default, so misplaced number texts are twice as likely as any
  // other damage.
  switch (chance.Below(7)) {
    case 0: return "";
    // The length drawn is below the size, so at least one byte is lost unless the file is empty.
    case 1: return bytes.substr(0, chance.Below(bytes.size()));
    case 2: std::ranges::generate(bytes, any_byte); break;
    case 3: overwrite(0, {any_byte(), any_byte()}); break;
    case 4:
      for (int i = 0; i < 20; ++i) overwrite(chance.Below(bytes.size()), {any_byte()});
      break;
    default:
      for (int i = 0; i < 8; ++i) overwrite(chance.Below(bytes.size()), AwkwardText(chance));
  }
  return bytes;
}

/// Nothing here spells a path that leads out of the test's folder.
void ActAtRandom(test::Suite& suite, Chance& chance) {
  using enum Key;
  // Without a cursor the program waits for a single key; with one it reads a typed line.
  if (!suite.Shown().Cursor()) {
    // A quarter of the keys are digits and letters. Among the 17 others Down and Enter come three
    // times, and Escape only through its own draw, one in 68, so that a round is not left too
    // soon.
    suite.Press(chance.OneIn(4) ? KeyOf(chance.Pick<char>(
                                      {'0', '1', '2', '3', '4', '5', '6', '7', 'Y', 'N', 'D', 'E'}))
                                : chance.Pick({Up, Down, Down, Down, Left, Right, Home, End, PageUp,
                                               PageDown, Insert, Insert, Delete, Enter, Enter,
                                               Enter, chance.OneIn(4) ? Escape : Backspace}));
  } else if (chance.OneIn(2)) {
    std::string values = AwkwardText(chance);
    // Half of the answers are single values, a third have two and a sixth have three.
    for (int more = chance.Pick({0, 0, 0, 1, 1, 2}); more > 0; --more) {
      values += "," + AwkwardText(chance);
    }
    suite.Answer(values);
  } else {
    suite.Answer(chance.Pick<std::string>(
        {"",  "",   "1",  "2",  "0",   "Y",      "N",     "E",  "E",
         "A", "BA", "B0", "CX", "B",   "S",      "F",     "T",  "I",
         "C", "O",  "P",  "R",  "RAN", "20,350", "0,700", "žž", std::string(90, 'W')}));
  }
}

// One program of the campaign, with the operations and files that its rounds choose from.
struct Target {
  std::string program;
  // WriteSettings draws the operation from 1 to this number, inclusive.
  int operations;
  std::vector<std::string> files;  ///< one of them is handed over
  // Set for programs that may rewrite data files; PlayRound then leaves out its final comparison.
  bool changes_data = false;
};

// GoogleTest finds this by the type of its argument, so it has to stay in Target's namespace; it
// shows a parameter by its program name.
void PrintTo(const Target& target, std::ostream* out) {
  *out << target.program;
}

std::vector<Target> Targets() {
  const std::vector<std::string> sites = {"SLATE.RAN", "SANDST.RAN", "GRANITE.RAN"};
  return {{"korvane3", 1, sites},
          {"wirlan3", 1, sites},
          {"veskin3", 7, {"DYKE.RAN", "DYKE.GED", "SLATE.RAN", "NOTES.ASC"}, true},
          {"harvo3", 1, sites},
          {"telvo3", 3, sites},
          {"gundra3", 18, sites},
          {"brask3", 1, sites},
          {"krimbel3", 1, sites},
          {"lustro3", 3, sites},
          {"nebrik3", 5, sites},
          {"faskor3", 2, sites},
          {"tambro3", 2, sites},
          {"quintel3", 1, {"GRANITE.ARE"}},
          {"zephran3", 1, sites},
          {"morvin6", 1, {"BASALT.CUR", "FURNACE.CUR", "SHALE.CLW"}, true}};
}

// Hands the chosen file and operation to a program that is started directly, without the main
// menu. The settings are written whole first, and in one round of three a single one is then
// replaced by a damaged copy, which is why that part comes last.
void WriteSettings(const test::Folder& folder, const Target& target, const std::string& file,
                   Chance& chance) {
  const int operation = 1 + static_cast<int>(chance.Below(target.operations));
  folder.Write("anifile.sav", JoinLines({"C:\\", file, StandardNumber(operation)}));
  folder.Write("filecur.sav", JoinLines({"C:\\", file}));
  const auto digits = chance.Pick<std::string>({"111", "121", "132", "211"});
  // Digits 211 go with the bare folder, the other combinations with the path of the file.
  folder.Write("anilist.sav", JoinLines({digits, digits == "211" ? "C:\\" : "C:\\" + file}));
  folder.Write("anipool.sav", JoinLines({"ORD", "DEV", "0", "1", "SLAT", "0"}));
  folder.Write("anistrat.sav", JoinLines({"        1ORD", "        3DEV"}));
  if (!chance.OneIn(3)) return;

  const auto name = chance.Pick<std::string>(
      {"anifile.sav", "filecur.sav", "anilist.sav", "anipool.sav", "anistrat.sav", "PAFA.SAV",
       "animenu.sav", "anisymb.sav", "anitelvo.sav", "aniinfo.sav", "anistruc.sav", "TMSRE.FON"});
  const Files files(folder.Path(), test::BuildTree().SuppliedFiles());
  std::string damaged = Damage(files.ReadSupplied(name), false, chance);
  // Random bytes may form a slash, and with it a path out of the folder, so settings lose theirs.
  // The font keeps all its bytes.
  std::erase_if(damaged, [&](char byte) { return byte == '/' && name.ends_with(".sav"); });
  folder.Write(name, damaged);
}

// Plays one round: damages the examples, writes the settings, starts the program, acts and
// compares. Files have to be in place before the start, and the program closed before they are
// read again.
void PlayRound(const Target& target, int seed) {
  SCOPED_TRACE("round " + std::to_string(seed));
  Chance chance(seed);
  test::Suite suite;
  suite.folder.CopyExamples();
  std::map<std::string, std::string> data;
  for (const std::string& name : suite.folder.Names()) {
    // Treated as a setting: WriteSettings may damage it, and it is not compared at the end.
    if (name == "PAFA.SAV") continue;
    data[name] = suite.folder.Read(name);
    const bool holds_specimens = name.ends_with(".RAN") || name.ends_with(".ARE");
    // The map keeps the bytes after the damage, so the comparison at the end is with what the
    // program was given.
    if (chance.OneIn(2)) data[name] = Damage(data[name], holds_specimens, chance);
    suite.folder.Write(name, data[name]);
  }
  WriteSettings(suite.folder, target, target.files[chance.Below(target.files.size())], chance);

  suite.Start(target.program);
  // Ends after 150 actions, or as soon as the program hands over to another one.
  for (int action = 0; action < 150 && suite.Program() == target.program; ++action) {
    ActAtRandom(suite, chance);
    suite.TakePauses();
  }
  suite.Close();
  if (target.changes_data) return;
  // Compared inside EXPECT_TRUE so that a failure names the file and does not print its binary
  // contents.
  for (const auto& [name, bytes] : data) EXPECT_TRUE(suite.folder.Read(name) == bytes) << name;
}

// Seeds run from 1 up to this number, so a longer campaign repeats the 12 default rounds first.
double Rounds() {
  const char* const setting = std::getenv("KORVANE_CAMPAIGN_ROUNDS");
  return setting != nullptr ? LeadingNumber(setting) : 12;
}

class Campaign : public testing::TestWithParam<Target> {};

TEST_P(Campaign, NothingCrashesAndReadersChangeNoData) {
  // An exception fails its own round, with the seed in the message, and the later rounds still
  // run.
  for (int seed = 1; seed <= Rounds(); ++seed) EXPECT_NO_THROW(PlayRound(GetParam(), seed)) << seed;
}

// Test names are made from the program names, which must therefore be unique and consist of
// letters and digits.
INSTANTIATE_TEST_SUITE_P(, Campaign, testing::ValuesIn(Targets()),
                         [](const auto& test) { return test.param.program; });

/// The same lines as a text editor may save them.
std::string Edited(const std::string& bytes, Chance& chance) {
  std::string text = chance.OneIn(4) ? "\xEF\xBB\xBF" : "";
  const bool trims = chance.OneIn(2);
  // Picks bare line feeds throughout, about half of the lines, or hardly any.
  const auto line_feeds = chance.Pick<std::size_t>({1, 2, 1000});
  for (const std::string& line : SplitLines(bytes)) {
    text += (trims ? TrimRight(line) : line) + (chance.OneIn(line_feeds) ? "\n" : "\r\n");
  }
  // Takes off all line ends at the end of the text, so that the last record is unterminated.
  if (chance.OneIn(3)) return text.substr(0, text.find_last_not_of("\r\n") + 1);
  return text + chance.Pick<std::string>({"", "\n", "\r\n  \r\n", "\x1A"});
}

test::Steps AnyChangeOfDyke(Chance& chance) {
  using test::Press, test::StartOn, test::Type;
  // Gives 2 to 11, so the heading, record 1, is not a target.
  const std::string record = std::to_string(2 + chance.Below(10));
  // All five step lists are built and one is returned; nothing runs until the caller applies the
  // steps to a Suite.
  return chance.Pick<test::Steps>({
      {StartOn("veskin3", "DYKE.GED", 1), Press(Key::Insert), Type(record + ",13,7\n")},
      {StartOn("veskin3", "DYKE.GED", 1), Press(Key::Delete), Type(record + "\n")},
      {StartOn("veskin3", "", 4), Type(std::string(test::kTypedGeologicalFile) + "DYKE\nC:\na\n")},
      {StartOn("veskin3", "DYKE.RAN", 5)},
      {StartOn("veskin3", "DYKE.RAN", 6)},
  });
}

TEST(EditedGeologicalFiles, ServeEveryChangeAsTheUntouchedFileDoes) {
  for (int seed = 1; seed <= 4 * Rounds(); ++seed) {
    SCOPED_TRACE("round " + std::to_string(seed));
    Chance chance(seed);
    const std::string exact = test::Example("DYKE.GED");
    const std::string edited = Edited(exact, chance);
    // Drawn once, before outcome runs, so that both versions of the file undergo the same change.
    const test::Steps steps = AnyChangeOfDyke(chance);
    // Applies the steps in a folder of its own and returns the geological file and the specimen
    // file as they are afterwards.
    const auto outcome = [&](const std::string& geology) {
      test::Suite suite;
      suite.folder.Write("DYKE.RAN", test::Example("DYKE.RAN"));
      suite.folder.Write("DYKE.GED", geology);
      for (const test::Step& step : steps) step(suite);
      const std::string after = suite.folder.Read("DYKE.GED");
      // Steps that leave the geological file alone also leave its edited line ends, so an
      // unchanged file counts as the exact one. Once rewritten, it must match byte for byte.
      return std::pair{after == geology ? exact : after, suite.folder.Read("DYKE.RAN")};
    };
    EXPECT_EQ(outcome(edited), outcome(exact));
  }
}

}  // namespace
}  // namespace korvane
