#pragma once

#include <chrono>
#include <deque>
#include <string_view>
#include <vector>

#include "platform/platform.h"
#include "support/folder.h"
#include "support/screens.h"

namespace korvane::test {

/// A display in memory, with its keys typed ahead. Asking for more throws Shutdown.
class MemoryDisplay final : public Display {
 public:
  void Present(const Screen& screen) override { shown = screen; }
  Key WaitKey() override;
  void Pause(std::chrono::milliseconds duration) override { pauses.push_back(duration); }
  void Beep() override { ++beeps; }
  void PrepareHandOver() override {}

  std::deque<Key> keys;
  Screen shown;  ///< when the code under test last waited
  int beeps = 0;
  std::vector<std::chrono::milliseconds> pauses;
};

/// A platform inside the test's own process, for the dialogs and drawings of the libraries.
struct Desk {
  Desk& Press(std::same_as<Key> auto... keys) {
    (display.keys.push_back(keys), ...);
    return *this;
  }

  /// "\n" is Enter and "\b" Backspace.
  Desk& Type(std::string_view text);

  const Screen& Drawn() const { return platform.CurrentScreen(); }

  Folder folder;
  MemoryDisplay display;
  Platform platform{display, folder.Path(), BuildTree()};
  Console& console = platform.console;
};

/// The keys that type a text; "\n" is Enter and "\b" Backspace.
std::vector<Key> KeysOf(std::string_view text);

}  // namespace korvane::test
