#pragma once

#include <chrono>
#include <optional>
#include <string>

#include "platform/key.h"

namespace korvane {

/// The keys on standard input. It reads no further than it must, and leaves the rest where it is,
/// for the next program or the shell. Neither call waits for a key to be pressed, and both throw
/// Shutdown when none is left and none can come.
class TerminalInput {
 public:
  /// Starts with what the program before had read ahead.
  TerminalInput();

  /// Whether anything was typed that has not been taken.
  bool IsTypedAhead();
  std::optional<Key> TakeKey();

  /// Leaves what was read ahead to the program that replaces this one.
  void Bequeath() const;

 private:
  /// Reads up to the next key; false when there is none yet.
  bool ReadKey();
  /// False when no byte comes in time, or the input has ended.
  bool ReadByte(std::chrono::milliseconds patience);

  std::optional<Key> key_;
  std::string undecoded_;
  /// A line feed that comes next is the second half of the same Enter.
  bool after_return_ = false;
  bool ended_ = false;
};

}  // namespace korvane
