#pragma once

#include <chrono>
#include <optional>
#include <string>

#include "platform/key.h"

namespace korvane {

/// The keys on standard input. It reads at most one key ahead and leaves the rest where it is, for
/// the next program or the shell.
class TerminalInput {
 public:
  /// Starts with what the program before had read ahead.
  TerminalInput();

  /// Whether a key is there to be taken; does not wait for one to be pressed.
  /// Throws Shutdown when none is left and none can come.
  bool HasKey();
  std::optional<Key> TakeKey();

  /// Leaves what was read ahead to the program that replaces this one.
  void Bequeath() const;

 private:
  /// False when no byte comes in time, or the input has ended.
  bool ReadByte(std::chrono::milliseconds patience);

  std::optional<Key> key_;
  std::string undecoded_;
  /// A line feed that comes next is the second half of the same Enter.
  bool after_return_ = false;
  bool ended_ = false;
};

}  // namespace korvane
