/*
 * A background thread moves messages from the channel into a list guarded by a mutex, and Take
 * swaps that list for an empty one.
 */
#include "window/inbox.h"

#include <SDL.h>
#include <sys/socket.h>

#include <utility>

namespace korvane::window {
namespace {

void WakeEventLoop() {
  SDL_Event event{.type = SDL_USEREVENT};
  SDL_PushEvent(&event);
}

}  // namespace

Inbox::Inbox(const Channel& channel) : channel_(channel), collector_([this] { Collect(); }) {}

Inbox::~Inbox() {
  // The thread sits in Receive, so the shutdown must come before collector_, destroyed after this
  // body, joins it.
  shutdown(channel_.Descriptor(), SHUT_RDWR);
}

std::vector<Message> Inbox::Take() {
  const std::scoped_lock lock(mutex_);
  return std::exchange(messages_, {});
}

void Inbox::Collect() {
  while (std::optional<Message> message = channel_.Receive()) {
    const std::scoped_lock lock(mutex_);
    messages_.push_back(std::move(*message));
    WakeEventLoop();
  }
  closed_ = true;
  WakeEventLoop();
}

}  // namespace korvane::window
