#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "platform/bytes.h"
#include "platform/file_descriptor.h"

namespace korvane {

/// The environment variable that tells a program the descriptor of its end of the channel.
inline constexpr const char* kChannelVariable = "KORVANE_CHANNEL";

/// The viewer (the window or the test driver) speaks only when asked. So nothing is ever on its
/// way when a program is replaced, and the keys typed ahead wait in the viewer.
enum class MessageKind : std::uint8_t {
  Frame,    ///< program: a packed Screen
  Beep,     ///< program
  WantKey,  ///< program: answer with Key
  Pause,    ///< program: milliseconds as std::int32_t; answer with Ready when they are over
  Key,      ///< viewer: a Key
  Ready,    ///< viewer: the pause is over; also the window's first word, once it is open
};

struct Message {
  MessageKind kind;
  std::string payload;

  template <PlainValue T>
  T Value() const {
    return ByteReader(payload).Read<T>();
  }
};

/// One end of the socket between the running program and its viewer.
class Channel {
 public:
  explicit Channel(FileDescriptor socket) : socket_(std::move(socket)) {}

  /// Two connected ends, neither of which a started program inherits until it is told to.
  static std::pair<Channel, Channel> CreatePair();

  /// The end that kChannelVariable names, if it is set.
  static std::optional<Channel> Inherited();

  /// Makes this the end that the next program run by this process inherits.
  void Bequeath() const;

  int Descriptor() const { return socket_.Number(); }

  /// False when the other end is gone.
  bool Send(MessageKind kind, std::string_view payload = {}) const;

  template <PlainValue T>
  bool SendValue(MessageKind kind, T value) const {
    std::string payload;
    AppendBytes(payload, value);
    return Send(kind, payload);
  }

  /// Waits for the next message; none when the other end is gone.
  std::optional<Message> Receive() const;

 private:
  FileDescriptor socket_;
};

}  // namespace korvane
