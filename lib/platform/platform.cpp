/*
 * Sets up what a program needs, runs its flow and turns the outcome into an exit status. Run opens
 * the display, builds a Platform on it and passes that to the flow; RunMenuEntry wraps the flow so
 * that it ends by starting the menu in place of this process. Failures are shown on the console,
 * at once or, after WriteAside, when ReportPostponedFailures is called.
 */
#include "platform/platform.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <utility>
#include <vector>

#include "platform/channel_display.h"
#include "platform/terminal/display.h"
#include "text/strings.h"

namespace korvane {
namespace {

std::string_view Setting(const char* name) {
  const char* const value = std::getenv(name);
  return value != nullptr ? value : "";
}

std::unique_ptr<Display> OpenDisplay(const Installation& installation) {
  // An inherited channel wins over the settings; a new window is tried only without one.
  std::optional<Channel> channel = Channel::Inherited();
  const bool has_desktop = !Setting("DISPLAY").empty() || !Setting("WAYLAND_DISPLAY").empty();
  if (!channel && has_desktop && Setting("KORVANE_DISPLAY") != "terminal") {
    channel = StartWindow(installation.Window());
  }
  if (channel) return std::make_unique<ChannelDisplay>(std::move(*channel));
  setenv("KORVANE_DISPLAY", "terminal", 1);  // the programs after this one need not try again
  return OpenTerminalDisplay();
}

/// Says why the suite ended, once the display is closed and cannot wipe the message away.
int ExitStatus(std::string_view message) {
  if (message.empty()) return EXIT_SUCCESS;
  std::fprintf(stderr, "%.*s\n", static_cast<int>(message.size()), message.data());
  return EXIT_FAILURE;
}

/// From the start of a line, ending after the last word.
void WriteInWholeWords(ColumnWriter& out, std::string_view text) {
  const std::vector<std::string> lines = WholeWordLines(text, Screen::kColumns);
  for (std::size_t i = 0; i < lines.size(); ++i) (i == 0 ? out : out.Line()).Write(lines[i]);
}

int Run(const std::function<void(Platform&)>& flow) {
  // These would end the program silently; as failed writes they can be reported.
  std::signal(SIGPIPE, SIG_IGN);
  std::signal(SIGXFSZ, SIG_IGN);
  // The display belongs to this block, so it is destroyed before the outer handlers write their
  // message.
  try {
    const Installation installation = Installation::OfThisProgram();
    const std::unique_ptr<Display> display = OpenDisplay(installation);
    Platform platform(*display, std::filesystem::current_path(), installation);
    try {
      flow(platform);
    } catch (const std::exception& failure) {
      ReportFailure(platform.console, failure);
      // Thrown on after being shown, so that the program still ends with a failure status.
      throw;
    }
    return EXIT_SUCCESS;
  } catch (const Shutdown& shutdown) {
    return ExitStatus(shutdown.message);
  } catch (const std::exception& failure) {
    return ExitStatus(failure.what());
  }
}

}  // namespace

// Members are initialised in the order of their declaration. The screen and the installation are
// declared ahead of the tools because these are built from them.
Platform::Platform(Display& display, const std::filesystem::path& working_directory,
                   Installation installation)
    : display_(display),
      installation_(std::move(installation)),
      console(screen_, display),
      graphics(screen_, console),
      lettering(screen_, graphics),
      files(working_directory, installation_.SuppliedFiles()),
      printer(console, files) {}

void Platform::WriteAside(const std::function<void()>& write) {
  try {
    write();
  } catch (const Failure& failure) {
    // Many writes that fail with the same message are reported once. Exceptions other than Failure
    // pass straight through.
    if (std::ranges::count(postponed_failures_, failure.what()) == 0) {
      postponed_failures_.emplace_back(failure.what());
    }
  }
}

void Platform::ReportPostponedFailures() {
  // The list is emptied before the first message is shown, so none is reported twice.
  for (const std::string& message : std::exchange(postponed_failures_, {})) {
    ReportFailure(console, Failure(message));
  }
}

void Platform::Start(std::string_view program) {
  const std::filesystem::path executable = installation_.Programs() / Lower(program);
  // Checked first, so that the display is prepared for the change only when there is a program to
  // run.
  if (access(executable.c_str(), X_OK) == 0) {
    display_.PrepareHandOver();
    execl(executable.c_str(), executable.c_str(), nullptr);
  }
  // Reached only when access or execl has failed. The cause is taken first, before other calls can
  // change errno.
  const std::string cause = std::strerror(errno);
  throw Failure("Cannot start the program " + Lower(program) + ": " + cause);
}

void Platform::RequireFonts(std::string_view message) {
  if (!lettering.RegisterFonts(files)) {
    console.Line(message);
    display_.Present(screen_);
    throw Shutdown{std::string(message)};
  }
  // The third entry, n5, is the fifth registered face; with fewer than five registered, LoadFaces
  // falls back to the last.
  lettering.LoadFaces("n3/n4/n5/n6/n2/n1");
  lettering.SelectFace(3);
  lettering.SetDirection(WritingDirection::LeftToRight);
}

void ReportFailure(Console& console, const std::exception& failure) {
  console.SetMode(ScreenMode::Text);
  console.SetColours(kGreyOnBlack).Clear().Beep();
  WriteInWholeWords(console.Line(), failure.what());
  console.EmptyLines(2).Line("Press any key to continue");
  console.WaitKey();
  console.Clear();
}

int RunProgram(Flow flow) {
  return Run(flow);
}

int RunMenuEntry(Flow flow) {
  return Run([flow](Platform& platform) {
    try {
      flow(platform);
    } catch (const std::exception& failure) {
      // Handled here rather than in Run, so that the menu still starts after a failed flow. If
      // Start itself throws, Run reports it.
      ReportFailure(platform.console, failure);
    }
    platform.ReportPostponedFailures();
    platform.Start("korvane3");
  });
}

}  // namespace korvane
