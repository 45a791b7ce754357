#pragma once

#include <atomic>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/channel.h"

namespace korvane::window {

/// Collects the program's messages. SDL cannot wait for a socket, so a thread does, and wakes the
/// event loop with an SDL_USEREVENT for each message and when the channel closes.
class Inbox {
 public:
  explicit Inbox(const Channel& channel);
  Inbox(const Inbox&) = delete;
  Inbox& operator=(const Inbox&) = delete;
  /// Shuts the channel down, which ends the program at its other end.
  ~Inbox();

  /// The messages since the last call, oldest first.
  std::vector<Message> Take();

  bool IsClosed() const { return closed_; }

 private:
  void Collect();

  const Channel& channel_;
  std::mutex mutex_;
  std::vector<Message> messages_;
  std::atomic<bool> closed_ = false;
  std::jthread collector_;
};

}  // namespace korvane::window
