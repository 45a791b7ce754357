#pragma once

#include <sys/types.h>
#include <termios.h>

#include <functional>
#include <string>
#include <string_view>

#include "platform/file_descriptor.h"
#include "platform/terminal/grid.h"
#include "support/folder.h"

namespace korvane::test {

/// A terminal of 80 by 24, at which the test is the user of one child process.
class PseudoTerminal {
 public:
  PseudoTerminal();
  PseudoTerminal(const PseudoTerminal&) = delete;
  PseudoTerminal& operator=(const PseudoTerminal&) = delete;
  ~PseudoTerminal();

  /// Where the child runs.
  Folder folder;

  /// Runs a function in the child, which ends with status 0 after it, or with kShutDown.
  void Run(const std::function<void()>& child);
  static constexpr int kShutDown = 42;

  void Type(std::string_view bytes) const;
  void Resize(TerminalSize size) const;
  void Signal(int signal) const;
  void HangUp();

  /// Reads on until the text comes, after the one that was awaited last. False if it never does.
  bool Await(std::string_view text);
  /// Reads to the end, and gives the exit status, or 128 and the number of the signal.
  int Finish();

  const std::string& Output() const { return output_; }
  /// Whether the settings are those from before the run, and the normal screen is back.
  bool IsRestored() const;
  bool IsRaw() const;
  /// What was typed and is still there for the shell, up to the end of a line.
  std::string UnreadInput() const;

 private:
  bool ReadMore();
  termios Settings() const;

  FileDescriptor user_side_;
  FileDescriptor program_side_;
  /// Reaches its end when the child and the programs that replace it have gone.
  FileDescriptor lifeline_;
  termios settings_before_{};
  pid_t child_ = -1;
  std::string output_;
  std::size_t awaited_ = 0;
};

}  // namespace korvane::test
