/*
 * Runs the window as a loop: each turn obeys the messages that have come in, sends what is due,
 * repaints if something changed, then sleeps. Obey and AwaitEvents record what happened in state
 * such as stale_, key_wanted_ and the two deadlines; Answer and Refresh act on it. The wait comes
 * last, so that it holds up nothing that is already due.
 */
#include "window/viewer.h"

#include <algorithm>
#include <chrono>
#include <deque>
#include <optional>
#include <utility>

#include "window/desktop_window.h"
#include "window/inbox.h"
#include "window/keyboard.h"

namespace korvane::window {
namespace {

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

constexpr Clock::time_point kNever = Clock::time_point::max();
constexpr milliseconds kFlashDuration{150};

class Viewer {
 public:
  Viewer(const Channel& channel, const Rasteriser& rasteriser)
      : channel_(channel), rasteriser_(rasteriser), inbox_(channel) {}

  void Run() {
    // The window is open by now, since window_ was built with the Viewer, so the other end hears
    // Ready only after that succeeded.
    channel_.Send(MessageKind::Ready);
    while (!closed_by_user_ && !inbox_.IsClosed()) {
      for (const Message& message : inbox_.Take()) Obey(message);
      Answer();
      Refresh();
      AwaitEvents();
    }
  }

 private:
  void Obey(const Message& message) {
    switch (message.kind) {
      case MessageKind::Frame:
        screen_ = Screen::Unpack(message.payload);
        stale_ = true;
        break;
      case MessageKind::Beep:
        // A beep during a flash moves its end back: beeps at 0 and 100 ms keep the border until
        // about 250 ms.
        flash_end_ = Clock::now() + kFlashDuration;
        stale_ = true;
        break;
      case MessageKind::WantKey: key_wanted_ = true; break;
      case MessageKind::Pause:
        pause_end_ = Clock::now() + milliseconds(message.Value<std::int32_t>());
        break;
      case MessageKind::Key:
      case MessageKind::Ready: break;
    }
  }

  void Answer() {
    // One request gets one key; keys typed ahead stay queued until the next WantKey.
    if (key_wanted_ && !keys_.empty()) {
      channel_.SendValue(MessageKind::Key, keys_.front());
      keys_.pop_front();
      key_wanted_ = false;
    }
    // kNever is the clock's largest value, so this stays false while no pause is running.
    if (Clock::now() >= pause_end_) {
      channel_.Send(MessageKind::Ready);
      pause_end_ = kNever;
    }
  }

  void Refresh() {
    if (Clock::now() >= flash_end_) {
      flash_end_ = kNever;
      stale_ = true;
    }
    if (std::exchange(stale_, false)) {
      window_.Show(rasteriser_.Render(screen_), screen_.Mode(), flash_end_ != kNever);
    }
  }

  /// Sleeps until something happens or is due, and takes in all that has happened.
  void AwaitEvents() {
    SDL_Event event;
    if (SDL_WaitEventTimeout(&event, MillisecondsToWait()) == 0) return;
    do {
      if (event.type == SDL_QUIT) closed_by_user_ = true;
      if (event.type == SDL_WINDOWEVENT && NeedsRepainting(event.window)) stale_ = true;
      for (const Key key : KeysTyped(event)) keys_.push_back(key);
    } while (SDL_PollEvent(&event) != 0);
  }

  /// -1 for no limit.
  int MillisecondsToWait() const {
    const Clock::time_point due = std::min(pause_end_, flash_end_);
    if (due == kNever) return -1;
    // Rounded up, because 0.4 ms cut down to 0 would keep the loop spinning until the deadline. A
    // deadline already past gives 0, as a negative number would mean no limit.
    return std::max(static_cast<int>(std::chrono::ceil<milliseconds>(due - Clock::now()).count()),
                    0);
  }

  static bool NeedsRepainting(const SDL_WindowEvent& change) {
    return change.event == SDL_WINDOWEVENT_EXPOSED || change.event == SDL_WINDOWEVENT_SIZE_CHANGED;
  }

  const Channel& channel_;
  const Rasteriser& rasteriser_;
  DesktopWindow window_;
  Inbox inbox_;  ///< after the window, whose events it needs for as long as it lives

  Screen screen_;
  bool stale_ = true;
  std::deque<Key> keys_;
  bool key_wanted_ = false;
  bool closed_by_user_ = false;
  Clock::time_point pause_end_ = kNever;
  Clock::time_point flash_end_ = kNever;
};

}  // namespace

void RunViewer(const Channel& channel, const Rasteriser& rasteriser) {
  Viewer(channel, rasteriser).Run();
}

}  // namespace korvane::window
