#include "platform/terminal/input.h"

#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

#include "platform/bytes.h"
#include "platform/failure.h"
#include "platform/terminal/bequest.h"
#include "platform/terminal/keys.h"

namespace korvane {
namespace {

using std::chrono::milliseconds;

constexpr const char* kBequestName = "KORVANE_TYPED_AHEAD";

/// How long the next byte of a keystroke may take. Esc alone must feel immediate; anything else
/// that is incomplete is most likely a keystroke torn apart by a slow connection.
milliseconds PatienceAfter(std::string_view bytes) {
  if (bytes.empty()) return milliseconds(0);
  return milliseconds(bytes == "\x1B" ? 50 : 500);
}

}  // namespace

TerminalInput::TerminalInput() {
  const std::string bytes = TakeBequest(kBequestName);
  if (bytes.size() < sizeof(Key) + sizeof(bool)) return;
  ByteReader reader(bytes);
  if (const auto key = reader.Read<Key>(); key != Key{}) key_ = key;
  after_return_ = reader.Read<bool>();
  undecoded_ = bytes.substr(sizeof(Key) + sizeof(bool));
}

bool TerminalInput::IsTypedAhead() {
  // Only reading tells whether a pipe or a file has a key left. What is typed at a terminal stays
  // unread, since it may be meant for the shell.
  if (isatty(STDIN_FILENO) == 0) return ReadKey();
  pollfd input{STDIN_FILENO, POLLIN};
  const bool has_event = poll(&input, 1, 0) > 0;
  if ((input.revents & POLLHUP) != 0) throw Shutdown{};
  return has_event || key_ || !undecoded_.empty();
}

std::optional<Key> TerminalInput::TakeKey() {
  return ReadKey() ? std::exchange(key_, std::nullopt) : std::nullopt;
}

void TerminalInput::Bequeath() const {
  std::string bytes;
  AppendBytes(bytes, key_.value_or(Key{}));
  AppendBytes(bytes, after_return_);
  LeaveBequest(kBequestName, bytes + undecoded_);
}

bool TerminalInput::ReadKey() {
  while (!key_) {
    std::optional<Keystroke> stroke = CompleteKeystroke(undecoded_);
    if (!stroke) {
      if (ReadByte(PatienceAfter(undecoded_))) continue;
      if (undecoded_.empty()) break;
      stroke = InterruptedKeystroke(undecoded_);
    }
    if (!(after_return_ && undecoded_.starts_with('\n'))) key_ = stroke->key;
    after_return_ = undecoded_.starts_with('\r');
    undecoded_.erase(0, stroke->length);
  }
  if (!key_ && ended_) throw Shutdown{};
  return key_.has_value();
}

bool TerminalInput::ReadByte(milliseconds patience) {
  while (!ended_) {
    pollfd input{STDIN_FILENO, POLLIN};
    const int ready = poll(&input, 1, static_cast<int>(patience.count()));
    if (ready == 0) break;
    char byte = 0;
    const ssize_t count = ready > 0 ? read(STDIN_FILENO, &byte, 1) : -1;
    if (count > 0) {
      undecoded_ += byte;
      return true;
    }
    ended_ = count == 0 || (errno != EINTR && errno != EAGAIN);
  }
  return false;
}

}  // namespace korvane
