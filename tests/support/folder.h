#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "platform/installation.h"

namespace korvane::test {

/// The build tree that these tests belong to.
Installation BuildTree();

/// The contents of a file of examples/.
std::string Example(std::string_view name);

/// A working directory that lasts as long as this object. Names are host names, exact in case.
class Folder {
 public:
  Folder();
  Folder(const Folder&) = delete;
  Folder& operator=(const Folder&) = delete;
  ~Folder();

  const std::filesystem::path& Path() const { return path_; }

  /// Makes the directories that the name needs.
  void Write(std::string_view name, std::string_view contents) const;
  void CopyExamples() const;

  bool Has(std::string_view name) const;
  std::string Read(std::string_view name) const;
  std::vector<std::string> Lines(std::string_view name) const;
  /// Of every file, those in subdirectories too, sorted.
  std::vector<std::string> Names() const;

 private:
  std::filesystem::path path_;
};

}  // namespace korvane::test
