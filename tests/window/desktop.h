#pragma once

#include <sys/types.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/screen.h"
#include "window/canvas.h"

namespace korvane::test {

/// Waits until a condition holds; false when it is plain that it never will.
bool Eventually(const std::function<bool()>& condition);

/// A process that ends with this object at the latest.
class Process {
 public:
  /// Runs a command from PATH; `prepare` is called in the new process first.
  explicit Process(std::vector<std::string> command, const std::function<void()>& prepare = {});
  Process(const Process&) = delete;
  Process& operator=(const Process&) = delete;
  ~Process();

  /// The name of the executable that it runs now.
  std::string Program() const;
  /// Waits for its end. None when it hangs or a signal ended it.
  std::optional<int> ExitStatus();

 private:
  pid_t id_;
};

/// The pixels of a window as 0xRRGGBB.
struct Snapshot {
  window::Size size;
  std::vector<std::uint32_t> pixels;

  std::uint32_t At(Pixel pixel) const { return pixels[pixel.y * size.width + pixel.x]; }
};

/// An X server of the test's own, 1400 by 1000, that DISPLAY names while this object lasts. The
/// test plays both the user and the window manager.
class Desktop {
 public:
  Desktop();
  ~Desktop();

  /// The identities of the windows on view.
  std::vector<unsigned long> Windows() const;

  // These act on the one window on view.
  Snapshot Look() const;
  /// Presses keys by their X names, such as "Return" or "shift+a". The keyboard is American, with
  /// "rcaron" in place of "q".
  void Press(std::vector<std::string> keys) const;
  void Resize(window::Size size) const;
  void Close() const;

 private:
  struct Server;

  unsigned long OnlyWindow() const;

  std::unique_ptr<Server> server_;
};

}  // namespace korvane::test
