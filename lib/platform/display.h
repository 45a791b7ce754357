#pragma once

#include <chrono>

#include "platform/key.h"
#include "platform/screen.h"

namespace korvane {

/// The one seam to the user: a terminal, the desktop window, or a test.
///
/// Every call throws Shutdown once the user is gone (the window closed, the input at its end).
class Display {
 public:
  Display() = default;
  Display(const Display&) = delete;
  Display& operator=(const Display&) = delete;
  virtual ~Display() = default;

  virtual void Present(const Screen& screen) = 0;

  /// The next key. Keys typed ahead are kept, across pauses and hand-overs.
  virtual Key WaitKey() = 0;

  virtual void Pause(std::chrono::milliseconds duration) = 0;
  virtual void Beep() = 0;

  /// Called just before the process is replaced, so that the next program can take the display
  /// over as it is. The display stays usable, since the replacement may fail.
  virtual void PrepareHandOver() = 0;
};

}  // namespace korvane
