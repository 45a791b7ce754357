/*
 * Gives a test its own temporary directory, fills it and reads back what programs left there. The
 * constructor makes the directory and the destructor deletes it, so its files must be read while
 * the Folder lasts.
 */
#include "support/folder.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <stdexcept>

#include "platform/files.h"
#include "text/strings.h"

namespace korvane::test {
namespace {

namespace fs = std::filesystem;

fs::path Examples() {
  return fs::path(KORVANE_SOURCE_DIR) / "examples";
}

}  // namespace

Installation BuildTree() {
  return {KORVANE_BUILD_DIR};
}

std::string Example(std::string_view name) {
  return ReadHostFile(Examples() / name, name);
}

Folder::Folder() {
  std::string path = fs::temp_directory_path() / "korvane-test-XXXXXX";
  // mkdtemp replaces the X's in place, so it needs the string's own buffer.
  if (mkdtemp(path.data()) == nullptr) throw std::runtime_error("Cannot create " + path);
  // Resolves symbolic links, so that Path() equals what a process working there gets as its
  // current directory.
  path_ = fs::canonical(path);
}

Folder::~Folder() {
  // Taking the error as a value keeps a failed removal from throwing out of the destructor.
  std::error_code error;
  fs::remove_all(path_, error);
}

void Folder::Write(std::string_view name, std::string_view contents) const {
  fs::create_directories((path_ / name).parent_path());
  std::ofstream(path_ / name, std::ios::binary) << contents;
}

void Folder::CopyExamples() const {
  // Files that a test wrote before the copy keep their contents.
  fs::copy(Examples(), path_, fs::copy_options::recursive | fs::copy_options::skip_existing);
}

bool Folder::Has(std::string_view name) const {
  return fs::exists(path_ / name);
}

std::string Folder::Read(std::string_view name) const {
  return ReadHostFile(path_ / name, name);
}

std::vector<std::string> Folder::Lines(std::string_view name) const {
  return SplitLines(Read(name));
}

std::vector<std::string> Folder::Names() const {
  std::vector<std::string> names;
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(path_)) {
    if (!entry.is_directory()) names.push_back(entry.path().lexically_relative(path_));
  }
  std::ranges::sort(names);
  return names;
}

}  // namespace korvane::test
