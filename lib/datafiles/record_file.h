#pragma once

#include <algorithm>
#include <cstddef>
#include <string>
#include <vector>

namespace korvane {

inline constexpr std::size_t kDataRecordSize = 64;

/// What AMS files and geological files share: a header, the specimens that it counts, and whatever
/// records an earlier, longer version of the file has left behind them.
template <typename Header, typename Record>
struct RecordFile {
  Header header;
  std::vector<Record> specimens;
  /// No analysis looks at these, but the editor shows them and they stay in the file.
  std::vector<Record> uncounted;
  /// The piece of a record in which a binary file was cut off. It stays at the end of the file.
  std::string fragment;

  /// The count as the header stores it: the number of the last specimen's record, plus 1.
  std::size_t StoredCount() const { return specimens.size() + 2; }

  /// The number of the last record, counted or not. The header is record 1.
  int LastRecord() const { return static_cast<int>(1 + specimens.size() + uncounted.size()); }

  /// The specimen in a record from 2 to LastRecord().
  const Record& RecordAt(int number) const { return RecordIn(*this, number); }
  Record& RecordAt(int number) { return RecordIn(*this, number); }

  /// Takes the header of `fresh` and puts its specimens after the counted ones, over any uncounted.
  void Append(const RecordFile& fresh) {
    header = fresh.header;
    specimens.insert(specimens.end(), fresh.specimens.begin(), fresh.specimens.end());
    const std::size_t covered = std::min(fresh.specimens.size(), uncounted.size());
    uncounted.erase(uncounted.begin(), uncounted.begin() + static_cast<std::ptrdiff_t>(covered));
  }

  /// Puts `fresh` over the first records. The file does not get shorter.
  void Overwrite(const RecordFile& fresh) {
    uncounted.insert(uncounted.begin(), specimens.begin(), specimens.end());
    specimens.clear();
    Append(fresh);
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
