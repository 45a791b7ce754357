#include "platform/terminal/mode.h"

#include <termios.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <string>
#include <string_view>

#include "platform/bytes.h"
#include "platform/file_descriptor.h"
#include "platform/terminal/bequest.h"

namespace korvane {
namespace {

constexpr const char* kBequestName = "KORVANE_TERMINAL_SETTINGS";

// The alternate screen, no cursor, and no wrapping, so that the last cell does not scroll.
constexpr std::string_view kEnterScreen = "\x1B[?1049h\x1B[?25l\x1B[?7l";
// The last row is cleared for the shell of a terminal that has no alternate screen.
constexpr std::string_view kLeaveScreen = "\x1B[0m\x1B[999H\x1B[K\x1B[?7h\x1B[?25h\x1B[?1049l";

constexpr std::array kEndingSignals = {SIGHUP,  SIGINT,  SIGQUIT, SIGTERM,
                                       SIGALRM, SIGUSR1, SIGUSR2, SIGXCPU};
constexpr std::array kCrashSignals = {SIGABRT, SIGBUS, SIGFPE, SIGILL, SIGSEGV};
constexpr std::array kDisturbingSignals = {SIGTSTP, SIGCONT, SIGWINCH};

struct Settings {
  bool is_terminal = false;
  termios found{};
};

/// What the signal handlers need. They take no argument of ours, so it has to be static.
struct HandlerState {
  Settings settings;
  std::atomic<bool> entered = false;
  std::atomic<bool> disturbed = false;
  std::array<struct sigaction, NSIG> previous{};
  /// To run on when the stack has overflowed.
  std::array<char, 1 << 16> stack{};
};

HandlerState& State() {
  static constinit HandlerState state;
  return state;
}

void MakeRaw() {
  if (!State().settings.is_terminal) return;
  termios raw = State().settings.found;
  raw.c_iflag &= ~(ICRNL | INLCR | IGNCR | ISTRIP | IXON);
  raw.c_lflag &= ~(ICANON | ECHO | ECHONL | IEXTEN);
  raw.c_cc[VMIN] = 1;
  raw.c_cc[VTIME] = 0;
  tcsetattr(STDIN_FILENO, TCSANOW, &raw);  // not TCSAFLUSH, which drops the keys typed ahead
}

void Enter() {
  const bool was_entered = State().entered.exchange(true);
  MakeRaw();
  if (!was_entered) WriteAll(STDOUT_FILENO, kEnterScreen);
}

void Leave() {
  // In the background the terminal is the shell's, and touching it would stop the process.
  const pid_t foreground = tcgetpgrp(STDIN_FILENO);
  if (!State().entered.exchange(false) || (foreground > 0 && foreground != getpgrp())) return;
  if (State().settings.is_terminal) tcsetattr(STDIN_FILENO, TCSANOW, &State().settings.found);
  WriteAll(STDOUT_FILENO, kLeaveScreen);
}

void Release(int signal) {
  sigaction(signal, &State().previous[signal], nullptr);
}

void OnEnding(int signal, siginfo_t* /*info*/, void* /*context*/) {
  Leave();
  Release(signal);
  raise(signal);
}

void OnCrash(int signal, siginfo_t* info, void* /*context*/) {
  Leave();
  Release(signal);
  // A real fault happens again on return, and so reaches a sanitizer or a core file unaltered.
  const bool was_sent = info->si_code <= 0;
  if (was_sent) raise(signal);
}

void StopUntilContinued() {
  struct sigaction ours {};
  sigaction(SIGTSTP, &State().previous[SIGTSTP], &ours);
  raise(SIGTSTP);
  sigaction(SIGTSTP, &ours, nullptr);
}

void OnDisturbance(int signal, siginfo_t* /*info*/, void* /*context*/) {
  const int interrupted_errno = errno;
  if (signal == SIGTSTP) {
    Leave();
    StopUntilContinued();
  }
  if (signal != SIGWINCH) Enter();
  State().disturbed = true;
  errno = interrupted_errno;
}

/// A signal that the parent had us ignore, as nohup does, stays ignored.
void Catch(int signal, void (*handler)(int, siginfo_t*, void*)) {
  sigaction(signal, nullptr, &State().previous[signal]);
  if (State().previous[signal].sa_handler == SIG_IGN) return;
  struct sigaction action {};
  action.sa_sigaction = handler;
  action.sa_flags = SA_SIGINFO | SA_RESTART | SA_ONSTACK | SA_NODEFER;
  // A shell ends a stopped job by SIGTERM and SIGCONT; the second must not overtake the first.
  if (handler != OnDisturbance) sigfillset(&action.sa_mask);
  sigaction(signal, &action, nullptr);
}

void ProvideHandlerStack() {
  stack_t stack{};
  sigaltstack(nullptr, &stack);
  if ((stack.ss_flags & SS_DISABLE) == 0) return;
  stack = {};
  stack.ss_sp = State().stack.data();
  stack.ss_size = State().stack.size();
  sigaltstack(&stack, nullptr);
}

/// Blocks or unblocks all that we catch but the crashes, and gives the mask as it was.
sigset_t MaskSignals(int how) {
  sigset_t signals;
  sigemptyset(&signals);
  for (const int signal : kEndingSignals) sigaddset(&signals, signal);
  for (const int signal : kDisturbingSignals) sigaddset(&signals, signal);
  sigset_t before;
  sigprocmask(how, &signals, &before);
  return before;
}

}  // namespace

TerminalMode::TerminalMode() {
  Settings& settings = State().settings;
  const std::string bequest = TakeBequest(kBequestName);
  const bool inherited = bequest.size() == sizeof(Settings);
  if (inherited) {
    settings = ByteReader(bequest).Read<Settings>();
  } else {
    tcdrain(STDIN_FILENO);  // a background job stops here, before it can save the shell's settings
    settings.is_terminal = tcgetattr(STDIN_FILENO, &settings.found) == 0;
  }
  State().entered = inherited;

  ProvideHandlerStack();
  for (const int signal : kEndingSignals) Catch(signal, OnEnding);
  for (const int signal : kCrashSignals) Catch(signal, OnCrash);
  for (const int signal : kDisturbingSignals) Catch(signal, OnDisturbance);
  if (!inherited) Enter();
  MaskSignals(SIG_UNBLOCK);
}

TerminalMode::~TerminalMode() {
  MaskSignals(SIG_BLOCK);
  Leave();
  for (const int signal : kEndingSignals) Release(signal);
  for (const int signal : kCrashSignals) Release(signal);
  for (const int signal : kDisturbingSignals) Release(signal);
  MaskSignals(SIG_UNBLOCK);
}

void TerminalMode::Bequeath() {
  MaskSignals(SIG_BLOCK);  // the mask and the pending signals outlast exec; the handlers do not
  std::string bytes;
  AppendBytes(bytes, State().settings);
  LeaveBequest(kBequestName, bytes);
  bequeathed_ = true;
}

void TerminalMode::Reclaim() {
  if (!bequeathed_) return;
  bequeathed_ = false;
  TakeBequest(kBequestName);
  MaskSignals(SIG_UNBLOCK);
}

bool TerminalMode::TakeDisturbance() {
  return State().disturbed.exchange(false);
}

void TerminalMode::Await(pollfd& descriptor,
                         std::optional<std::chrono::nanoseconds> timeout) const {
  const auto nanoseconds = timeout.value_or(std::chrono::nanoseconds(0)).count();
  const timespec limit{nanoseconds / std::nano::den, nanoseconds % std::nano::den};
  // Signals get through only inside ppoll, so none can slip in between the test and the sleep.
  const sigset_t usual = MaskSignals(SIG_BLOCK);
  if (!State().disturbed) ppoll(&descriptor, 1, timeout ? &limit : nullptr, &usual);
  sigprocmask(SIG_SETMASK, &usual, nullptr);
}

}  // namespace korvane

#ifdef __SANITIZE_ADDRESS__
// The sanitizers call these before they report, and then exit without a signal or a destructor.
extern "C" void __asan_on_error() {
  korvane::Leave();
}
extern "C" void __ubsan_on_report() {
  korvane::Leave();
}
#endif
