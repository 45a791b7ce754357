#pragma once

#include <stdexcept>
#include <string>

namespace korvane {

/// Work cannot go on. The text is for the user and names the file and the cause.
class Failure : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// Thrown to end the whole suite at once. No std::exception, so that no handler of failures can
/// swallow it on its way to main.
struct Shutdown {
  /// Why, for the user; empty when the user closed the window or the input ended.
  std::string message;
};

}  // namespace korvane
