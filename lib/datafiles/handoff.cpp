/*
 * Reads and writes the two small text files that pass a selection from one program to the next:
 * one names a single file and an operation, the other holds three selection digits and a list of
 * paths. Input that cannot be understood ends in a Failure. An operation only has to be a whole
 * number here; whether it means something is left to OperationUpTo.
 */
#include "datafiles/handoff.h"

#include "platform/failure.h"
#include "platform/paths.h"
#include "text/numbers.h"
#include "text/strings.h"

namespace korvane {
namespace {

constexpr std::string_view kSelectedFile = "anifile.sav";
constexpr std::string_view kPoolingList = "anilist.sav";

[[noreturn]] void RefuseSelectionDigits() {
  throw Failure("Cannot use anilist.sav: Its first line is not the three selection digits");
}

template <typename Enum>
Enum DigitAs(const std::string& digits, std::size_t place, Enum highest) {
  // A missing digit counts as 0 and is refused like a letter or a number above `highest`. The
  // enumerations therefore have to run from 1 without gaps.
  const int digit = place < digits.size() ? digits[place] - '0' : 0;
  if (digit < 1 || digit > static_cast<int>(highest)) RefuseSelectionDigits();
  return static_cast<Enum>(digit);
}

char DigitOf(auto choice) {
  return static_cast<char>('0' + static_cast<int>(choice));
}

}  // namespace

std::string SelectedFileHandoff::BaseName() const {
  return BaseNameOf(file_name);
}

std::string SelectedFileHandoff::Extension() const {
  return Upper(ExtensionOf(file_name));
}

SelectedFileHandoff ReadFileHandoff(const Files& files) {
  std::vector<std::string> lines = files.ReadLines(kSelectedFile);
  if (lines.size() < 2) throw Failure("Cannot use anifile.sav: It names no file");
  // Two lines are enough, as a blank third one stands for operation 0. Lines after the third are
  // dropped.
  lines.resize(3);
  // Read as its leading number, " 5x " or " 4.6 " would start an operation that nobody chose.
  const std::optional<int> operation = IsBlankField(lines[2]) ? 0 : ParseWholeNumber(lines[2]);
  if (!operation) {
    throw Failure("Cannot use anifile.sav: Its third line, \"" + Trim(Visible(lines[2])) +
                  "\", is not an operation number");
  }
  return {WithSeparator(lines[0]), lines[1], *operation};
}

void WriteFileHandoff(const Files& files, const SelectedFileHandoff& handoff) {
  files.Write(kSelectedFile,
              JoinLines({handoff.directory, handoff.file_name, StandardNumber(handoff.operation)}));
}

PoolingList ReadPoolingList(const Files& files) {
  const std::vector<std::string> lines = files.ReadLines(kPoolingList);
  const std::string digits = lines.empty() ? "" : Trim(lines.front());
  constexpr std::size_t kDigits = 3;
  // A fourth digit would be read as nothing at all.
  if (digits.size() > kDigits) RefuseSelectionDigits();
  PoolingList list{DigitAs(digits, 0, PoolingList::Source::DirectoriesByCodes)};
  // For DirectoriesByCodes the other digits are neither checked nor used, so "2" alone is accepted
  // and the defaults remain.
  if (list.source == PoolingList::Source::FilesByName) {
    list.fabric = DigitAs(digits, 1, PoolingList::Fabric::ChosenByCodes);
    list.specimens = DigitAs(digits, 2, PoolingList::Specimens::Individual);
  }
  for (std::size_t i = 1; i < lines.size(); ++i) {
    if (!Trim(lines[i]).empty()) list.paths.push_back(lines[i]);
  }
  return list;
}

void WritePoolingList(const Files& files, const PoolingList& list) {
  // All three digits are written whatever the source, so DirectoriesByCodes with the defaults
  // gives "211".
  const std::string digits{DigitOf(list.source), DigitOf(list.fabric), DigitOf(list.specimens)};
  files.Write(kPoolingList, JoinLines({digits}) + JoinLines(list.paths));
}

}  // namespace korvane
