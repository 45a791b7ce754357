/*
 * Runs a program as a child process and plays its user over a message channel. Start and Send both
 * read messages until the program wants a key or ends, so a test finds the screen settled between
 * calls. An open channel marks a program that has not been reaped. Reap closes it, collects the
 * exit status and turns crashes and sanitizer messages into test failures.
 */
#include "support/suite.h"

#include <gtest/gtest.h>
#include <poll.h>
#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <stdexcept>
#include <utility>

#include "platform/files.h"
#include "support/desk.h"
#include "text/numbers.h"
#include "text/strings.h"

namespace korvane::test {
namespace {

/// Far longer than any work takes, even under the sanitizers on a busy machine.
constexpr int kHangMilliseconds = 120'000;

std::filesystem::path ProcessFile(pid_t process, std::string_view name) {
  return std::filesystem::path("/proc") / std::to_string(process) / name;
}

/// Where the bar of a menu begins, for the bar that has just been drawn on `after`.
std::optional<Position> MovedBar(const Screen& before, const Screen& after, Key key) {
  std::vector<Position> changed;  // the first cell of each run of cells whose colours changed
  for (int row = 1; row <= after.Rows(); ++row) {
    for (int column = 1; column <= Screen::kColumns; ++column) {
      const auto differs = [&](int at) {
        return at >= 1 && before.CellAt({row, at}).colours != after.CellAt({row, at}).colours;
      };
      // The old and the new bar can touch, so a changed cell continues a run only if its new
      // colours equal those of its left neighbour. A bar that moves from columns 1-10 to 11-20
      // thus gives two runs, at 1 and 11.
      const bool continues_run = differs(column - 1) && after.CellAt({row, column - 1}).colours ==
                                                            after.CellAt({row, column}).colours;
      if (differs(column) && !continues_run) changed.push_back({row, column});
    }
  }
  if (changed.empty()) return std::nullopt;
  const Position first = changed.front();
  const Position last = changed.back();
  // Up and Down in the main menu wrap from one column to the other, and Right may go lower.
  const bool wrapped = (key == Key::Up || key == Key::Down) && last.row - first.row > 2;
  // The changes are the old and the new place of the bar. Down from row 5 to 6 gives the last one;
  // Down from row 20 to row 5 of the next column spans 15 rows, counts as wrapped and gives the
  // first.
  return (key == Key::Down || key == Key::Right) != wrapped ? last : first;
}

/// The text of the bar that begins at a place.
std::string BarText(const Screen& screen, Position start) {
  std::u32string text;
  for (Position at = start;
       at.column <= Screen::kColumns && screen.CellAt(at).colours == screen.CellAt(start).colours;
       ++at.column) {
    text += screen.CellAt(at).character;
  }
  return EncodeUtf8(text);
}

}  // namespace

Suite::~Suite() {
  Close();
}

Suite& Suite::Start(std::string_view program) {
  Close();
  exit_status_.reset();
  // A file in memory takes errors of great length without blocking the program, as a full pipe
  // would. This descriptor closes at exec, but the copy that dup2 makes stays open.
  errors_ = FileDescriptor(memfd_create("errors", MFD_CLOEXEC));
  const std::filesystem::path executable = installation.Programs() / program;
  {
    // The enclosing block ends the parent's hold on theirs; while the parent held it, the end of
    // the program would not end the channel.
    auto [ours, theirs] = Channel::CreatePair();
    process_ = fork();
    if (process_ == 0) {
      theirs.Bequeath();
      // Comes before the loop, so that a value inherited from the tester is dropped but one from
      // the test's environment holds.
      unsetenv("KORVANE_PRINTER");
      for (const auto& [name, value] : environment) setenv(name.c_str(), value.c_str(), 1);
      dup2(errors_.Number(), STDERR_FILENO);
      if (chdir(folder.Path().c_str()) == 0) execl(executable.c_str(), executable.c_str(), nullptr);
      // Reached only if chdir or execl fails. Reap reports 127 as a failure, and _exit skips the
      // exit handlers that the child copied from the test.
      _exit(127);
    }
    channel_ = std::move(ours);
  }
  RunUntilKeyIsWanted();
  return *this;
}

Suite& Suite::StartOn(std::string_view program, std::string_view file_name, int operation) {
  // Must be written before Start, which returns only when the program already waits for a key or
  // has ended.
  folder.Write("anifile.sav",
               JoinLines({"C:\\", std::string(file_name), StandardNumber(operation)}));
  return Start(program);
}

Suite& Suite::Type(std::string_view text) {
  for (const Key key : KeysOf(text)) Send(key);
  return *this;
}

Suite& Suite::Choose(std::string_view entry) {
  const auto is_on_entry = [&](Position bar) {
    return BarText(screen_, bar).find(entry) != std::string::npos;
  };
  // Home serves all but the hot-key menu, which has Up. A step forth and back finds the bar.
  const auto find_bar = [&](Key forth, Key back) {
    return MoveBar(forth) ? MoveBar(back) : std::nullopt;
  };
  Send(Key::Home);
  while (MoveBar(Key::Up)) continue;
  std::optional<Position> bar = find_bar(Key::Down, Key::Up);
  if (!bar) bar = find_bar(Key::Right, Key::Left);

  const bool is_grid = Row(3).starts_with("DIRECTORY");
  while (bar && !is_on_entry(*bar)) {
    // A grid is searched row by row: Right to the end of a row, Left back to its start, then Down.
    // Other menus go straight to Down.
    bar = is_grid ? MoveBar(Key::Right) : std::nullopt;
    if (bar) continue;
    while (is_grid && MoveBar(Key::Left)) continue;
    bar = MoveBar(Key::Down);
  }
  // A menu with a single entry shows no movement and so no bar; then it is enough that the entry
  // stands on the screen.
  if (!bar && Text().find(entry) == std::string::npos) {
    throw std::runtime_error(std::string("No entry '").append(entry) + "' on\n" + Text());
  }
  return Press(Key::Enter);
}

Suite& Suite::LimitFileSize(std::size_t bytes) {
  // Applies to the process now running, so it must follow Start and be repeated after another one.
  const rlimit limit{bytes, RLIM_INFINITY};
  if (prlimit(process_, RLIMIT_FSIZE, &limit, nullptr) != 0) {
    throw std::runtime_error("Cannot limit the file size");
  }
  return *this;
}

void Suite::Close() {
  if (channel_) Reap();
}

std::string Suite::Program() const {
  // The link follows exec, so it names the program now running even if a different one was
  // started.
  return channel_ ? std::filesystem::read_symlink(ProcessFile(process_, "exe")).filename() : "";
}

std::size_t Suite::PeakMemory() const {
  constexpr std::string_view kField = "VmHWM:";
  const std::string status = ReadHostFile(ProcessFile(process_, "status"), "the process status");
  const double kilobytes = LeadingNumber(status.substr(status.find(kField) + kField.size()));
  // The field counts units of 1024 bytes: 5120 gives 5242880.
  return static_cast<std::size_t>(kilobytes) * 1024;
}

int Suite::TakeBeeps() {
  return std::exchange(beeps_, 0);
}

std::vector<Paused> Suite::TakePauses() {
  return std::exchange(pauses_, {});
}

void Suite::Send(Key key) {
  if (!channel_) throw std::runtime_error("The suite has ended; its last screen was\n" + Text());
  channel_->SendValue(MessageKind::Key, key);
  RunUntilKeyIsWanted();
}

void Suite::RunUntilKeyIsWanted() {
  for (;;) {
    pollfd socket{channel_->Descriptor(), POLLIN, 0};
    if (poll(&socket, 1, kHangMilliseconds) == 0) {
      // The channel stays open, so Close still reaps the process, and Reap does not report a death
      // by SIGKILL again.
      kill(process_, SIGKILL);
      throw std::runtime_error(Program() + " hangs on\n" + Text());
    }
    const std::optional<Message> message = channel_->Receive();
    if (!message) return Reap();
    switch (message->kind) {
      case MessageKind::Frame: screen_ = Screen::Unpack(message->payload); break;
      case MessageKind::Beep: ++beeps_; break;
      case MessageKind::Pause:
        // The duration is recorded, not waited for. Screen and memory are taken before Ready lets
        // the program go on.
        pauses_.push_back(
            {std::chrono::milliseconds(message->Value<std::int32_t>()), screen_, PeakMemory()});
        channel_->Send(MessageKind::Ready);
        break;
      default: return;
    }
  }
}

void Suite::Reap() {
  // Closing must come before waitpid, or a program that waits for a key would not learn of the
  // end, and both would wait for each other.
  channel_.reset();
  int status = 0;
  waitpid(process_, &status, 0);
  // A signal gives 128 plus its number, as in a shell: SIGSEGV, 11, gives 139.
  exit_status_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  // Opening the file anew through /proc reads it from the beginning, whereas the shared descriptor
  // stands where the program stopped writing.
  const std::string errors =
      ReadHostFile(ProcessFile(getpid(), "fd") / std::to_string(errors_.Number()), "the errors");
  const bool killed_by_test = WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
  // Status 1 is left for the test to judge; a higher one fails at once, unless SIGKILL caused it.
  if ((*exit_status_ > EXIT_FAILURE && !killed_by_test) ||
      errors.find("Sanitizer") != std::string::npos ||
      errors.find("runtime error") != std::string::npos) {
    ADD_FAILURE() << "The suite ended with status " << *exit_status_ << ":\n"
                  << errors << "\nIts last screen was\n"
                  << Text();
  }
}

std::optional<Position> Suite::MoveBar(Key key) {
  // Send replaces screen_, so the comparison needs a copy made beforehand.
  const Screen before = screen_;
  Send(key);
  return MovedBar(before, screen_, key);
}

}  // namespace korvane::test
