#pragma once

#include <string>
#include <vector>

#include "datafiles/data_kind.h"
#include "platform/failure.h"
#include "platform/files.h"

/// The small files in which the main menu tells the next program what to do.
namespace korvane {

/// "anifile.sav"
struct SelectedFileHandoff {
  std::string directory;  ///< ends in a separator
  std::string file_name;
  int operation = 0;  ///< each program has its own meanings

  std::string Path() const { return directory + file_name; }
  std::string BaseName() const;
  /// In upper case.
  std::string Extension() const;
  DataKind Kind() const { return DescribeDataKind(Extension()).value_or(DataKind{}); }

  /// The operation as one of a program's own, which run from 1 to `highest`.
  /// Throws Failure for any other number.
  template <typename Enum>
  Enum OperationUpTo(Enum highest) const {
    if (operation < 1 || operation > static_cast<int>(highest)) {
      throw Failure("Cannot use anifile.sav: Its operation number means nothing to this program");
    }
    return static_cast<Enum>(operation);
  }
};

/// Throws Failure when the file is missing or names no file.
SelectedFileHandoff ReadFileHandoff(const Files& files);
void WriteFileHandoff(const Files& files, const SelectedFileHandoff& handoff);

/// "anilist.sav"; the three digits of its first line are the values of these enumerations.
struct PoolingList {
  enum class Source { FilesByName = 1, DirectoriesByCodes };
  enum class Fabric { Kept = 1, NewAngles, ChosenByCodes };
  enum class Specimens { WholeFiles = 1, Individual };

  Source source = Source::FilesByName;
  Fabric fabric = Fabric::Kept;
  Specimens specimens = Specimens::WholeFiles;
  std::vector<std::string> paths;
};

/// Throws Failure when the file is missing or its digits have no meaning.
PoolingList ReadPoolingList(const Files& files);
void WritePoolingList(const Files& files, const PoolingList& list);

}  // namespace korvane
