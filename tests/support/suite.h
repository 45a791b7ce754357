#pragma once

#include <sys/types.h>

#include <chrono>
#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/channel.h"
#include "platform/key.h"
#include "support/folder.h"
#include "support/screens.h"

namespace korvane::test {

/// A pause that a program made, and what the user saw during it.
struct Paused {
  std::chrono::milliseconds duration;
  Screen screen;
  std::size_t peak_memory = 0;  ///< see Suite::PeakMemory

  std::string Text() const { return TextOf(screen); }
};

/// Runs the real executables in a folder of their own and sits where the window would.
///
/// Every call that sends keys returns when a program waits for the next one, or the suite has
/// ended; pauses pass at once. A crash, a sanitizer report or a hang fails the test.
///
///     Suite suite;
///     suite.folder.CopyExamples();
///     suite.Start().Choose("Quick View").Choose("SLATE.RAN");
///     EXPECT_EQ(suite.Program(), "brask3");
class Suite {
 public:
  Suite() = default;
  Suite(const Suite&) = delete;
  Suite& operator=(const Suite&) = delete;
  ~Suite();

  Folder folder;
  /// Settings for the next Start.
  std::map<std::string, std::string> environment;
  Installation installation = BuildTree();

  /// Ends the run before, if there is one, and starts a program.
  Suite& Start(std::string_view program = "korvane3");
  /// Starts a program as the main menu would, on a file of the folder.
  Suite& StartOn(std::string_view program, std::string_view file_name, int operation = 0);

  Suite& Press(std::same_as<Key> auto... keys) {
    (Send(keys), ...);
    return *this;
  }
  /// "\n" is Enter and "\b" Backspace.
  Suite& Type(std::string_view text);
  /// Types each answer and Enter.
  Suite& Answer(const std::convertible_to<std::string_view> auto&... answers) {
    (Type(answers).Press(Key::Enter), ...);
    return *this;
  }
  /// Moves the bar of a menu or of the file dialog to the first entry that holds the text, with
  /// the cursor keys, and presses Enter.
  Suite& Choose(std::string_view entry);

  /// From now on no file can grow beyond this size, as if the disk were full.
  Suite& LimitFileSize(std::size_t bytes);
  /// As the user closing the window.
  void Close();

  /// The program that waits for a key; empty when the suite has ended.
  std::string Program() const;
  /// Once the suite has ended: its exit status, or 128 and the number of the signal.
  std::optional<int> ExitStatus() const { return exit_status_; }
  /// The most memory that the running program has held, in bytes.
  std::size_t PeakMemory() const;

  const Screen& Shown() const { return screen_; }
  std::string Row(int row) const { return screen_.RowText(row); }
  std::vector<std::string> Rows() const { return RowsOf(screen_); }
  std::string Text() const { return TextOf(screen_); }
  std::vector<std::string> Labels() const { return LabelsOf(screen_); }
  void SavePicture(const std::filesystem::path& path) const { test::SavePicture(screen_, path); }

  /// The beeps and the pauses since they were last taken.
  int TakeBeeps();
  std::vector<Paused> TakePauses();

 private:
  void Send(Key key);
  void RunUntilKeyIsWanted();
  void Reap();
  /// Presses a key and tells where the bar is then, if it moved.
  std::optional<Position> MoveBar(Key key);

  std::optional<Channel> channel_;
  pid_t process_ = -1;
  FileDescriptor errors_;
  std::optional<int> exit_status_;
  Screen screen_;
  int beeps_ = 0;
  std::vector<Paused> pauses_;
};

}  // namespace korvane::test
