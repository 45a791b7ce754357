#pragma once

#include <algorithm>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "text/strings.h"

namespace korvane {

inline constexpr std::size_t kDataRecordSize = 64;

/// What AMS files and geological files share: a header, the specimens that it counts, and whatever
/// records lie behind them: left by an earlier, longer version of the file, added by hand, or
/// behind a count that is 0 or damaged.
template <typename Header, typename Record>
struct RecordFile {
  Header header;
  std::vector<Record> specimens;
  /// No analysis looks at these, but the editor shows them, and they stay in the file behind the
  /// counted ones whatever is added or deleted. Only an overwrite covers them.
  std::vector<Record> uncounted;
  /// The piece of a record in which a binary file was cut off. It stays at the end of the file.
  std::string fragment;
  /// The count as the file spelled it and as it was read (0 for one that is no number), when
  /// that was not the number of the last counted record plus 1: beyond the records that are
  /// there, below 2, or no whole number. The decoders count what every analysis reads, so the
  /// next change writes the true count.
  struct ReadCount {
    std::string text;
    double value = 0;

    bool operator==(const ReadCount&) const = default;
  };
  std::optional<ReadCount> false_count;

  /// The count as the header stores it: the number of the last specimen's record, plus 1.
  std::size_t StoredCount() const { return specimens.size() + 2; }

  /// What the count takes in: "no specimen", "1 specimen" or "10 specimens".
  std::string CountedSpecimens() const {
    return specimens.empty() ? "no specimen" : Counted(specimens.size(), "specimen", "specimens");
  }

  /// The number of the last record, counted or not. The header is record 1.
  int LastRecord() const { return static_cast<int>(1 + specimens.size() + uncounted.size()); }

  /// The specimen in a record from 2 to LastRecord().
  const Record& RecordAt(int number) const { return RecordIn(*this, number); }
  Record& RecordAt(int number) { return RecordIn(*this, number); }

  /// Takes the header of `fresh` and puts its specimens after the counted ones. The uncounted
  /// records move behind them and stay uncounted.
  void Append(const RecordFile& fresh) {
    header = fresh.header;
    specimens.insert(specimens.end(), fresh.specimens.begin(), fresh.specimens.end());
  }

  /// Puts `fresh` over the first records. The file does not get shorter: what is not covered lies
  /// beyond the new count.
  void Overwrite(const RecordFile& fresh) {
    uncounted.insert(uncounted.begin(), specimens.begin(), specimens.end());
    const std::size_t covered = std::min(fresh.specimens.size(), uncounted.size());
    uncounted.erase(uncounted.begin(), uncounted.begin() + static_cast<std::ptrdiff_t>(covered));
    header = fresh.header;
    specimens = fresh.specimens;
    false_count = fresh.false_count;
  }

  /// After a change, the line that tells the user that a false count was set right, what it now
  /// counts and what lies beyond it: 'The count "0" in record 1 was set to 3: it counts 1
  /// specimen, and 10 records lie beyond it'. None when the count that is written is the one that
  /// was read.
  std::optional<std::string> CountSetNote() const {
    if (!false_count || false_count->value == static_cast<double>(StoredCount())) {
      return std::nullopt;
    }
    std::string note = "The count \"" + false_count->text + "\" in record 1 was set to " +
                       std::to_string(StoredCount()) + ": it counts " + CountedSpecimens();
    if (!uncounted.empty()) {
      note += ", and " + Counted(uncounted.size(), "record lies", "records lie") + " beyond it";
    }
    return note;
  }

  /// Where the count ends, in one line: "Records 4 to 11 lie beyond the count: no analysis reads
  /// them". None when the count takes in every record.
  std::optional<std::string> BeyondCountNote() const {
    const int first = static_cast<int>(specimens.size()) + 2;
    if (uncounted.empty()) return std::nullopt;
    if (first == LastRecord()) {
      return "Record " + std::to_string(first) + " lies beyond the count: no analysis reads it";
    }
    return "Records " + std::to_string(first) + " to " + std::to_string(LastRecord()) +
           " lie beyond the count: no analysis reads them";
  }

  bool operator==(const RecordFile&) const = default;

 private:
  static auto& RecordIn(auto& file, int number) {
    const std::size_t index = static_cast<std::size_t>(number) - 2;
    const std::size_t counted = file.specimens.size();
    return index < counted ? file.specimens[index] : file.uncounted.at(index - counted);
  }
};

}  // namespace korvane
