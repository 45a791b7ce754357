/*
 * Forks a child onto one side of a pseudo-terminal and plays its user from the other. The
 * constructor opens both sides and notes the settings, which IsRestored later compares. Run must
 * come before Await and Finish, which both gather the child's output through ReadMore. The parent
 * keeps the program side open to inspect the settings, so the terminal itself never reports an
 * end, and a pipe held by the child does so instead.
 */
#include "pseudo_terminal.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <pty.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <utmp.h>

#include <array>
#include <csignal>
#include <cstdlib>
#include <utility>

#include "platform/failure.h"

namespace korvane::test {
namespace {

// The time starts anew with each wait, so it limits a silence and not the whole run.
constexpr int kMillisecondsUntilHung = 60'000;

std::string ReadSome(const FileDescriptor& descriptor) {
  std::string bytes(4096, '\0');
  // A failed read gives -1, which would become a huge size. An end, an error and nothing to read
  // all give an empty string.
  bytes.resize(std::max<ssize_t>(read(descriptor.Number(), bytes.data(), bytes.size()), 0));
  return bytes;
}

}  // namespace

PseudoTerminal::PseudoTerminal() {
  int user = -1;
  int program = -1;
  EXPECT_EQ(openpty(&user, &program, nullptr, nullptr, nullptr), 0);
  // ReadMore also reads when only the pipe has woken it, and would block there if no output were
  // left.
  fcntl(user, F_SETFL, O_NONBLOCK);
  user_side_ = FileDescriptor(user);
  program_side_ = FileDescriptor(program);
  Resize({24, 80});
  settings_before_ = Settings();
}

PseudoTerminal::~PseudoTerminal() {
  // Finish has already reaped the child, or none was started. Otherwise a test that stops early
  // must not leave one running.
  if (child_ < 0) return;
  Signal(SIGKILL);
  waitpid(child_, nullptr, 0);
}

void PseudoTerminal::Run(const std::function<void()>& child) {
  std::array<int, 2> ends{};
  ASSERT_EQ(pipe(ends.data()), 0);
  lifeline_ = FileDescriptor(ends[0]);
  // The parent's copy closes when Run returns. The child leaves by _exit and never closes its own,
  // and a program it executes inherits it, so the pipe ends with the last of them.
  const FileDescriptor held_by_child(ends[1]);
  child_ = fork();
  if (child_ != 0) return;

  // With a copy left in the child, HangUp would not close the last one, and the terminal would not
  // hang up.
  user_side_ = FileDescriptor();
  // This makes the terminal the controlling one of a new session, so that typed keys such as
  // Ctrl-C can raise signals.
  login_tty(program_side_.Number());
  std::filesystem::current_path(folder.Path());
  setenv("KORVANE_DISPLAY", "terminal", 1);
  setenv("TERM", "xterm", 1);
  // Whoever runs the tests in the background may have had these ignored.
  for (const int signal : {SIGHUP, SIGINT, SIGQUIT, SIGTSTP}) std::signal(signal, SIG_DFL);
  const rlimit no_core_file{};
  setrlimit(RLIMIT_CORE, &no_core_file);
  try {
    child();
  } catch (const Shutdown&) {
    _exit(kShutDown);
  } catch (const std::exception&) {
    _exit(EXIT_FAILURE);
  }
  // A plain exit would run the exit handlers of the test program and flush its copied buffers a
  // second time.
  _exit(EXIT_SUCCESS);
}

void PseudoTerminal::Type(std::string_view bytes) const {
  EXPECT_TRUE(WriteAll(user_side_.Number(), bytes));
}

void PseudoTerminal::Resize(TerminalSize size) const {
  const winsize wanted{static_cast<unsigned short>(size.rows),
                       static_cast<unsigned short>(size.columns)};
  EXPECT_EQ(ioctl(user_side_.Number(), TIOCSWINSZ, &wanted), 0);
}

void PseudoTerminal::Signal(int signal) const {
  // The check matters, as kill() takes -1 for every process it may reach and 0 for the caller's
  // own group.
  if (child_ > 0) kill(child_, signal);
}

void PseudoTerminal::HangUp() {
  user_side_ = FileDescriptor();
}

bool PseudoTerminal::Await(std::string_view text) {
  // The search starts again from the same place after each read, so a text split between two reads
  // is found.
  while (output_.find(text, awaited_) == std::string::npos) {
    if (!ReadMore()) return false;
  }
  awaited_ = output_.find(text, awaited_) + text.size();
  return true;
}

int PseudoTerminal::Finish() {
  while (ReadMore()) {
  }
  int status = 0;
  waitpid(std::exchange(child_, -1), &status, 0);
  // A child ended by SIGKILL, number 9, gives 137.
  return WIFSIGNALED(status) ? 128 + WTERMSIG(status) : WEXITSTATUS(status);
}

bool PseudoTerminal::IsRestored() const {
  const termios now = Settings();
  const auto last_switch_is = [&](const std::string& mode, char state) {
    const std::size_t at = output_.rfind("\33[?" + mode);
    // The state follows the three characters "\33[?" and the number. A mode that was never
    // switched counts as not restored.
    return at != std::string::npos && output_[at + 3 + mode.size()] == state;
  };
  return now.c_lflag == settings_before_.c_lflag && now.c_iflag == settings_before_.c_iflag &&
         last_switch_is("1049", 'l') && last_switch_is("25", 'h') && last_switch_is("7", 'h');
}

bool PseudoTerminal::IsRaw() const {
  return (Settings().c_lflag & (ICANON | ECHO)) == 0;
}

std::string PseudoTerminal::UnreadInput() const {
  // Reading an empty terminal would block. The child shares this flag through its standard input,
  // so call this once the child has ended.
  fcntl(program_side_.Number(), F_SETFL, O_NONBLOCK);
  return ReadSome(program_side_);
}

bool PseudoTerminal::ReadMore() {
  std::array<pollfd, 2> watched = {{{user_side_.Number(), POLLIN}, {lifeline_.Number(), POLLIN}}};
  if (poll(watched.data(), watched.size(), kMillisecondsUntilHung) == 0) {
    ADD_FAILURE() << "The program hangs after " << testing::PrintToString(output_);
    Signal(SIGKILL);
    return false;
  }
  const std::string more = ReadSome(user_side_);
  output_ += more;
  return !more.empty();
}

termios PseudoTerminal::Settings() const {
  termios settings{};
  EXPECT_EQ(tcgetattr(program_side_.Number(), &settings), 0);
  return settings;
}

}  // namespace korvane::test
