#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace korvane {

/// The new contents of a file, safely on disk beside it but not yet in its place. Whatever
/// happens, the file itself is whole: old before Commit, new after it.
class PendingFile {
 public:
  /// Throws Failure, which calls the file `name`, when it is write-protected or the disk refuses.
  PendingFile(const std::filesystem::path& target, std::string_view contents, std::string name);
  PendingFile(const PendingFile&) = delete;
  PendingFile& operator=(const PendingFile&) = delete;
  ~PendingFile() { Discard(); }

  void Commit();

 private:
  void Discard() noexcept;
  [[noreturn]] void Fail(int error);

  std::filesystem::path target_;
  std::string temporary_;
  std::string name_;
};

}  // namespace korvane
