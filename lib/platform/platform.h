#pragma once

#include <exception>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/console.h"
#include "platform/display.h"
#include "platform/failure.h"
#include "platform/files.h"
#include "platform/graphics.h"
#include "platform/installation.h"
#include "platform/lettering.h"
#include "platform/printer.h"

namespace korvane {

/// Everything that a program has of the world outside it.
class Platform {
  Display& display_;
  Installation installation_;
  Screen screen_;
  std::vector<std::string> postponed_failures_;

 public:
  Platform(Display& display, const std::filesystem::path& working_directory,
           Installation installation);
  Platform(const Platform&) = delete;
  Platform& operator=(const Platform&) = delete;

  Console console;
  Graphics graphics;
  Lettering lettering;
  Files files;
  Printer printer;

  /// The screen as drawn so far.
  const Screen& CurrentScreen() const { return screen_; }

  /// Makes a write without which the results can still be shown. Its Failure would wipe them off
  /// the screen, and so waits for ReportPostponedFailures.
  void WriteAside(const std::function<void()>& write);
  void ReportPostponedFailures();

  /// Replaces this program by another of the suite, named in any case.
  /// Throws Failure when it cannot be started.
  [[noreturn]] void Start(std::string_view program);

  /// Registers the fonts and selects the face of most plots, the third of "n3/n4/n5/n6/n2/n1".
  /// Without fonts it shows the message and ends the suite.
  void RequireFonts(std::string_view message = "no fonts available");
};

/// Shows why work stopped on an empty text screen, waits for a key and clears the screen.
void ReportFailure(Console& console, const std::exception& failure);

using Flow = void (*)(Platform&);

/// The whole of main for a program that ends to the operating system: opens the display, runs the
/// flow and gives the exit status.
int RunProgram(Flow flow);

/// The whole of main for a program that serves an entry of the main menu. When the flow has ended
/// and the user has read of whatever failed, the main menu is started again.
int RunMenuEntry(Flow flow);

}  // namespace korvane
