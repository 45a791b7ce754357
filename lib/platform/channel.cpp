/*
 * Carries messages over a socket pair as a kind of one byte, a payload size of four bytes and the
 * payload. A stream keeps no message boundaries, so Receive relies on the size that Send puts in
 * front. Bequeath and Inherited hand an end across an exec by its descriptor number in the
 * environment.
 */
#include "platform/channel.h"

#include <fcntl.h>
#include <sys/socket.h>

#include <array>
#include <cerrno>
#include <cstdlib>

#include "text/numbers.h"

namespace korvane {
namespace {

using PayloadSize = std::uint32_t;

// A stream may deliver fewer bytes than asked for, hence the loop. An interrupted call is
// repeated; a closed end or another error gives none. A count of 0 succeeds without a call.
std::optional<std::string> ReceiveExactly(int socket, std::size_t count) {
  std::string bytes(count, '\0');
  for (std::size_t filled = 0; filled < count;) {
    const ssize_t received = recv(socket, &bytes[filled], count - filled, 0);
    if (received > 0) {
      filled += received;
    } else if (received == 0 || errno != EINTR) {
      return std::nullopt;
    }
  }
  return bytes;
}

}  // namespace

std::pair<Channel, Channel> Channel::CreatePair() {
  std::array<int, 2> ends{};
  if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends.data()) != 0) {
    throw Failure(std::string("Cannot create a socket: ") + std::strerror(errno));
  }
  return {Channel(FileDescriptor(ends[0])), Channel(FileDescriptor(ends[1]))};
}

std::optional<Channel> Channel::Inherited() {
  const char* const setting = std::getenv(kChannelVariable);
  if (setting == nullptr) return std::nullopt;
  const int number = RoundToInteger(ParseNumber(setting).value_or(-1)).value_or(-1);
  // Fails for -1, which stands for an unreadable setting, and for a number that is not open. On
  // success the descriptor is again kept from programs started later.
  if (fcntl(number, F_SETFD, FD_CLOEXEC) != 0) return std::nullopt;
  return Channel(FileDescriptor(number));
}

void Channel::Bequeath() const {
  fcntl(Descriptor(), F_SETFD, 0);
  setenv(kChannelVariable, std::to_string(Descriptor()).c_str(), 1);
}

bool Channel::Send(MessageKind kind, std::string_view payload) const {
  std::string bytes;
  AppendBytes(bytes, kind);
  AppendBytes(bytes, static_cast<PayloadSize>(payload.size()));
  bytes += payload;
  for (std::string_view rest = bytes; !rest.empty();) {
    // Without MSG_NOSIGNAL, writing to a closed end would raise SIGPIPE and by default end the
    // process.
    const ssize_t sent = send(Descriptor(), rest.data(), rest.size(), MSG_NOSIGNAL);
    if (sent < 0 && errno != EINTR) return false;
    if (sent > 0) rest.remove_prefix(sent);
  }
  return true;
}

std::optional<Message> Channel::Receive() const {
  const auto head = ReceiveExactly(Descriptor(), sizeof(MessageKind) + sizeof(PayloadSize));
  if (!head) return std::nullopt;
  ByteReader reader(*head);
  const auto kind = reader.Read<MessageKind>();
  auto payload = ReceiveExactly(Descriptor(), reader.Read<PayloadSize>());
  if (!payload) return std::nullopt;
  return Message{kind, std::move(*payload)};
}

}  // namespace korvane
