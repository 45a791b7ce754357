#pragma once

#include <poll.h>

#include <chrono>
#include <optional>

namespace korvane {

/// While it lives, the terminal is raw and on its alternate screen. It is given back as it was
/// found by the destructor, by every fatal signal that can be caught, and for the length of a
/// Ctrl-Z. A process has one at a time.
class TerminalMode {
 public:
  /// Takes over from the program before, if there was one, without touching the terminal.
  TerminalMode();
  TerminalMode(const TerminalMode&) = delete;
  TerminalMode& operator=(const TerminalMode&) = delete;
  ~TerminalMode();

  /// Leaves the terminal as it is to the program that replaces this one. Signals are held back
  /// until that program is ready to restore it, or until Reclaim.
  void Bequeath();
  /// Undoes Bequeath, if it was called.
  void Reclaim();

  /// Whether what the terminal shows was spoilt since the last call: it was resized, or the shell
  /// had it for a while.
  bool TakeDisturbance();

  /// Sleeps until the descriptor has an event, the time is over or there is a disturbance.
  void Await(pollfd& descriptor, std::optional<std::chrono::nanoseconds> timeout) const;

 private:
  bool bequeathed_ = false;
};

}  // namespace korvane
