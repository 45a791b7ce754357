/*
 * Closes a descriptor with its owner, and repeats write() until no bytes are left, since one call
 * may accept only part of them.
 */
#include "platform/file_descriptor.h"

#include <unistd.h>

#include <cerrno>

namespace korvane {

FileDescriptor::~FileDescriptor() {
  if (IsOpen()) close(number_);
}

bool WriteAll(int descriptor, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = write(descriptor, bytes.data(), bytes.size());
    if (written < 0 && errno != EINTR) return false;
    if (written > 0) bytes.remove_prefix(written);
  }
  return true;
}

}  // namespace korvane
