#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "dataentry/questions.h"
#include "dataentry/storing.h"
#include "datafiles/locality.h"
#include "platform/platform.h"
#include "text/strings.h"

/// What the typing of an AMS file and of a geological file have in common.
namespace korvane::veskin3 {

/// One question for each text of the locality, then one that the digits 1 to 4 complete.
struct LocalityQuestions {
  std::array<std::string_view, 7> texts;
  std::string_view orientation_parameter;
};

Locality AskLocality(Console& console, const LocalityQuestions& questions);

enum class WhichSet { First = 1, Second };

/// As typed; empty when the specimen has no such set.
std::string AskStructureCode(Console& console, WhichSet set);

FabricQuestions QuestionsFor(WhichSet set);

/// Asks for names until "0", and has `ask_specimen` make a record for each. The name "R" replaces
/// the last record by a new one of the same name. At most `limit` are taken.
template <typename Record>
std::vector<Record> AskSpecimens(Console& console, std::string_view name_question,
                                 std::size_t limit, const auto& ask_specimen) {
  std::vector<Record> specimens;
  for (;;) {
    Pose(console, name_question).Line("(R -> repetition of last specimen, 0 -> end of inputting)");
    const std::string name = console.AskLine();
    const bool repeats = Upper(name) == "R";
    if (name == "0") return specimens;
    if (repeats && specimens.empty()) {
      RefuseAnswer(console, "There is no specimen to repeat yet");
    } else if (repeats) {
      specimens.back() = ask_specimen(specimens.back().name);
    } else if (specimens.size() == limit) {
      RefuseAnswer(console, "The file is full: end with 0 and type the rest into another file");
    } else {
      specimens.push_back(ask_specimen(name));
    }
  }
}

/// Stores the typed file at `path`, over or after the records that are there. `target_in` reads
/// what is there, and refuses a file that cannot take the typed records.
template <typename File>
void StoreTyped(Platform& platform, std::string_view path, const File& typed,
                File (*target_in)(const Files&, const FileSnapshot&),
                std::string (*encode)(const File&)) {
  RequireLastingName(platform.files, path);
  FileSnapshot target = platform.files.SnapshotOrEmpty(path);
  File file = target_in(platform.files, target);
  if (target.bytes.empty()) return platform.files.Replace(target, encode(typed));
  switch (AskOverwriteOrAppend(platform.console, "File", file.specimens.size(),
                               file.uncounted.size())) {
    case StoreMode::Overwrite: file.Overwrite(typed); break;
    case StoreMode::Append: file.Append(typed); break;
  }
  platform.files.Replace(target, encode(file));
  TellCountSet(platform.console, file.CountSetNote());
}

}  // namespace korvane::veskin3
