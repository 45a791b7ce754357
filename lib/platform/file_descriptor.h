#pragma once

#include <string_view>
#include <utility>

namespace korvane {

/// Owns a descriptor of the operating system; -1 is none.
class FileDescriptor {
 public:
  explicit FileDescriptor(int number = -1) : number_(number) {}
  FileDescriptor(FileDescriptor&& other) noexcept : number_(std::exchange(other.number_, -1)) {}
  FileDescriptor& operator=(FileDescriptor&& other) noexcept {
    std::swap(number_, other.number_);
    return *this;
  }
  ~FileDescriptor();

  int Number() const { return number_; }
  bool IsOpen() const { return number_ >= 0; }

 private:
  int number_;
};

/// Goes on after short and interrupted writes. False, with errno set, on an error.
bool WriteAll(int descriptor, std::string_view bytes);

}  // namespace korvane
