/*
 * Carries bytes in an environment variable as decimal numbers, since its value cannot hold a zero
 * byte: 27 and 0 become "27 0 ".
 */
#include "platform/terminal/bequest.h"

#include <cstdlib>
#include <sstream>

namespace korvane {

void LeaveBequest(const char* name, std::string_view bytes) {
  std::string numbers;
  for (const unsigned char byte : bytes) numbers += std::to_string(byte) + ' ';
  setenv(name, numbers.c_str(), 1);
}

std::string TakeBequest(const char* name) {
  const char* const value = std::getenv(name);
  std::istringstream numbers(value != nullptr ? value : "");
  // The stream has its own copy by now, so the value may go.
  unsetenv(name);
  std::string bytes;
  for (int byte = 0; numbers >> byte;) bytes += static_cast<char>(byte);
  return bytes;
}

}  // namespace korvane
