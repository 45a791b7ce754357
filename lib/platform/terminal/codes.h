#pragma once

#include <string>

#include "platform/terminal/grid.h"

namespace korvane {

enum class TerminalKind {
  /// Has 256 colours, braille and all the block characters.
  Emulator,
  /// Has 16 colours, 8 of them for backgrounds, and of the drawing characters only half blocks.
  LinuxConsole,
};

/// The output that turns what a terminal shows into what it should show; empty when they agree.
/// If the two differ in size, nothing is taken for granted and every cell is written.
std::string UpdateCodes(const TerminalGrid& shown, const TerminalGrid& wanted, TerminalKind kind);

}  // namespace korvane
