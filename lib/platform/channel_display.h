#pragma once

#include <filesystem>
#include <optional>

#include "platform/channel.h"
#include "platform/display.h"

namespace korvane {

/// The display at the other end of a channel.
class ChannelDisplay final : public Display {
 public:
  explicit ChannelDisplay(Channel channel) : channel_(std::move(channel)) {}

  void Present(const Screen& screen) override;
  Key WaitKey() override;
  void Pause(std::chrono::milliseconds duration) override;
  void Beep() override;
  void PrepareHandOver() override { channel_.Bequeath(); }

 private:
  Message Await(MessageKind kind) const;

  Channel channel_;
};

/// Starts the window as a process of its own and waits until it is open; none when it does not
/// open. It goes when the returned end is closed, that is with the last program of the suite.
std::optional<Channel> StartWindow(const std::filesystem::path& executable);

}  // namespace korvane
