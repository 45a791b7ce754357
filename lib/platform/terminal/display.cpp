/*
 * Shows screens on the terminal and waits for keys. It remembers the last screen and the grid the
 * terminal was last sent, so that painting sends only the differences. When the terminal has been
 * disturbed, the remembered grid is replaced by an empty one, which forces a full repaint. Every
 * operation except the hand-over first reclaims the terminal.
 */
#include "platform/terminal/display.h"

#include <sys/ioctl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <string_view>
#include <utility>

#include "platform/failure.h"
#include "platform/file_descriptor.h"
#include "platform/terminal/codes.h"
#include "platform/terminal/input.h"
#include "platform/terminal/layout.h"
#include "platform/terminal/mode.h"

namespace korvane {
namespace {

constexpr TerminalSize kUsualSize{24, 80};
constexpr TerminalSize kSizeForEveryScreen{30, 80};
constexpr int kLargestExtent = 1000;

TerminalSize CurrentSize() {
  winsize size{};
  if (ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) != 0) return kSizeForEveryScreen;  // a pipe or a file
  if (size.ws_row == 0 || size.ws_col == 0) return kUsualSize;
  // The limit bounds the memory that a grid takes, whatever size is reported.
  return {std::min<int>(size.ws_row, kLargestExtent), std::min<int>(size.ws_col, kLargestExtent)};
}

TerminalKind CurrentKind() {
  const char* const name = std::getenv("TERM");
  // A name such as "linux-16color" counts as the console too; without TERM an emulator is assumed.
  const bool is_console = name != nullptr && std::string_view(name).starts_with("linux");
  return is_console ? TerminalKind::LinuxConsole : TerminalKind::Emulator;
}

void Send(std::string_view codes) {
  if (!WriteAll(STDOUT_FILENO, codes)) throw Shutdown{};
}

class TerminalDisplay final : public Display {
 public:
  void Present(const Screen& screen) override {
    mode_.Reclaim();
    // Kept as a copy because Await may have to paint it again long after this call.
    screen_ = screen;
    if (mode_.TakeDisturbance()) shown_ = TerminalGrid();
    Paint();
    input_.IsTypedAhead();  // throws at the end of the input, which so stops long work
  }

  Key WaitKey() override {
    mode_.Reclaim();
    for (;;) {
      // Comes before the wait because a key that has already been read no longer makes the
      // descriptor ready.
      if (const std::optional<Key> key = input_.TakeKey()) return *key;
      pollfd keyboard{STDIN_FILENO, POLLIN};
      Await(keyboard, std::nullopt);
    }
  }

  void Pause(std::chrono::milliseconds duration) override {
    mode_.Reclaim();
    const auto now = std::chrono::steady_clock::now;
    // The end is fixed once, so waking early does not lengthen the pause: after a key at 200 of
    // 500 ms, the remaining 300 are still waited out.
    const auto end = now() + duration;
    for (auto left = end - now(); left.count() > 0; left = end - now()) {
      // Once a key waits, the end of the input is not near; only a hang-up cuts the pause short.
      pollfd watched =
          input_.IsTypedAhead() ? pollfd{STDOUT_FILENO, 0} : pollfd{STDIN_FILENO, POLLIN};
      Await(watched, left);
      if (watched.fd == STDOUT_FILENO && watched.revents != 0) throw Shutdown{};
    }
  }

  void Beep() override {
    mode_.Reclaim();
    Send("\a");
  }

  void PrepareHandOver() override {
    mode_.Bequeath();
    input_.Bequeath();
  }

 private:
  void Paint() {
    TerminalGrid wanted = LayOut(screen_, CurrentSize());
    Send(UpdateCodes(shown_, wanted, kind_));
    // Updated only after Send has succeeded, since the next update is computed against it.
    shown_ = std::move(wanted);
  }

  void Await(pollfd& watched, std::optional<std::chrono::nanoseconds> timeout) {
    mode_.Await(watched, timeout);
    if (!mode_.TakeDisturbance()) return;
    shown_ = TerminalGrid();
    Paint();
  }

  TerminalMode mode_;
  TerminalInput input_;
  TerminalKind kind_ = CurrentKind();
  Screen screen_;
  // Starts with size 0 by 0, so the first painting finds a different size and writes every cell.
  TerminalGrid shown_;
};

}  // namespace

std::unique_ptr<Display> OpenTerminalDisplay() {
  return std::make_unique<TerminalDisplay>();
}

}  // namespace korvane
