#pragma once

#include <memory>

#include "platform/display.h"

namespace korvane {

/// The display on standard input and output. It takes the terminal over from the program before,
/// if there was one, and restores it when it is destroyed or the process gets a fatal signal.
std::unique_ptr<Display> OpenTerminalDisplay();

}  // namespace korvane
