#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

#include "platform/key.h"

namespace korvane {

/// What a terminal sends for one press of a key.
struct Keystroke {
  /// None for a key that means nothing to the suite, such as a function key.
  std::optional<Key> key;
  std::size_t length = 1;
};

/// The keystroke at the start of some input, in the codes of xterm, tmux, screen, rxvt or the Linux
/// console. Shift, Ctrl and Alt on the named keys are ignored. None while only more input can tell.
std::optional<Keystroke> CompleteKeystroke(std::string_view bytes);

/// What an incomplete keystroke stands for when the rest of it does not come.
Keystroke InterruptedKeystroke(std::string_view bytes);

}  // namespace korvane
