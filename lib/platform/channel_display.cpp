/*
 * Implements the display by sending requests over the channel and, for keys and pauses, waiting
 * for the answer. A lost connection surfaces as a thrown Shutdown, so callers get no error value
 * to check. StartWindow creates the process at the other end.
 */
#include "platform/channel_display.h"

#include <sys/wait.h>
#include <unistd.h>

namespace korvane {
namespace {

void ShutDownUnless(bool connected) {
  if (!connected) throw Shutdown{};
}

}  // namespace

void ChannelDisplay::Present(const Screen& screen) {
  ShutDownUnless(channel_.Send(MessageKind::Frame, screen.Pack()));
}

Key ChannelDisplay::WaitKey() {
  ShutDownUnless(channel_.Send(MessageKind::WantKey));
  return Await(MessageKind::Key).Value<Key>();
}

void ChannelDisplay::Pause(std::chrono::milliseconds duration) {
  ShutDownUnless(
      channel_.SendValue(MessageKind::Pause, static_cast<std::int32_t>(duration.count())));
  Await(MessageKind::Ready);
}

void ChannelDisplay::Beep() {
  ShutDownUnless(channel_.Send(MessageKind::Beep));
}

Message ChannelDisplay::Await(MessageKind kind) const {
  std::optional<Message> message = channel_.Receive();
  // An answer of the wrong kind is treated like a lost connection.
  ShutDownUnless(message && message->kind == kind);
  return std::move(*message);
}

std::optional<Channel> StartWindow(const std::filesystem::path& executable) {
  auto [ours, theirs] = Channel::CreatePair();
  const pid_t window = fork();
  if (window < 0) return std::nullopt;
  if (window == 0) {
    // Only this end loses its close-on-exec flag; the child's copy of the other closes at execl.
    theirs.Bequeath();
    execl(executable.c_str(), executable.c_str(), nullptr);
    // Reached only when execl fails; _exit skips the exit handlers copied from the parent.
    _exit(EXIT_FAILURE);
  }
  theirs = Channel(FileDescriptor());  // or we would never notice that the window is gone
  if (ours.Receive()) return std::move(ours);
  waitpid(window, nullptr, 0);
  return std::nullopt;
}

}  // namespace korvane
