/*
 * Starts a private Xvfb, points DISPLAY at it and drives the one window on view over Xlib and
 * xdotool. Server brings the pieces up in member order: pipe, Xvfb, environment, connection. With
 * no window manager running, the calls here set focus, place the window and ask it to close
 * themselves. Other processes act in their own time, so waiting goes through Eventually, and
 * requests are followed by XSync before anyone relies on them.
 */
#include "desktop.h"

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <stdexcept>
#include <thread>

#include "platform/file_descriptor.h"
#include "support/setting.h"

// Last, because they define common words as macros.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/keysym.h>

namespace korvane::test {
namespace {

using namespace std::chrono_literals;

// Both ends close on exec, so a started program keeps only the copy that dup2 makes for it.
struct Pipe {
  Pipe() {
    std::array<int, 2> ends{};
    if (pipe2(ends.data(), O_CLOEXEC) != 0) throw std::runtime_error("Cannot create a pipe");
    reading = FileDescriptor(ends[0]);
    writing = FileDescriptor(ends[1]);
  }

  /// The line that another process writes.
  std::string ReadLine() {
    // Our own writing end must go first: while it is open, read would block for ever if the other
    // process died without a newline.
    writing = FileDescriptor();
    std::string line;
    for (char next = 0; read(reading.Number(), &next, 1) == 1 && next != '\n';) line += next;
    return line;
  }

  FileDescriptor reading;
  FileDescriptor writing;
};

}  // namespace

// The condition is tested before the clock, so it runs at least once; a condition that itself
// blocks is not cut short.
bool Eventually(const std::function<bool()>& condition) {
  const auto deadline = std::chrono::steady_clock::now() + 60s;
  while (!condition()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(5ms);
  }
  return true;
}

Process::Process(std::vector<std::string> command, const std::function<void()>& prepare)
    : id_(fork()) {
  if (id_ < 0) throw std::runtime_error("Cannot start " + command.front());
  if (id_ > 0) return;
  // Should the test die without running destructors, the kernel sends this signal. The setting
  // survives the exec below.
  prctl(PR_SET_PDEATHSIG, SIGTERM);
  if (prepare) prepare();
  // The extra element stays null, which is how execvp finds the end of the arguments.
  std::vector<char*> arguments(command.size() + 1);
  for (std::size_t i = 0; i < command.size(); ++i) arguments[i] = command[i].data();
  execvp(command.front().c_str(), arguments.data());
  // Reached only if execvp fails. Unlike exit, _exit does not flush stream buffers or run exit
  // handlers copied from the test.
  _exit(127);
}

Process::~Process() {
  // ExitStatus has already collected the process. Going on would call kill with 0, which signals
  // the test's whole process group.
  if (id_ == 0) return;
  kill(id_, SIGTERM);
  waitpid(id_, nullptr, 0);
}

// The link follows an exec, so the name changes when one program replaces itself by another. It is
// empty if the link cannot be read.
std::string Process::Program() const {
  std::error_code error;
  return std::filesystem::read_symlink("/proc/" + std::to_string(id_) + "/exe", error).filename();
}

std::optional<int> Process::ExitStatus() {
  int status = 0;
  // On a timeout id_ is kept, so the destructor still ends the process.
  if (!Eventually([&] { return waitpid(id_, &status, WNOHANG) == id_; })) return std::nullopt;
  id_ = 0;
  return WIFEXITED(status) ? std::optional(WEXITSTATUS(status)) : std::nullopt;
}

// The order of the members matters: ReadLine needs Xvfb running, and XOpenDisplay(nullptr) needs
// DISPLAY set. Destruction runs backwards, so the connection closes before Xvfb is ended.
struct Desktop::Server {
  Pipe number;  ///< Xvfb picks a free display and tells its number when it is ready
  Process xvfb{
      {"Xvfb", "-displayfd", "1", "-screen", "0", "1400x1000x24", "-nolisten", "tcp"}, [this] {
        dup2(number.writing.Number(), STDOUT_FILENO);
        dup2(open("/dev/null", O_WRONLY), STDERR_FILENO);  // it remarks on every display in use
      }};
  // Blocks until Xvfb has written its number, so 99 becomes ":99".
  Setting name{"DISPLAY", ":" + number.ReadLine()};
  Setting no_other_desktop{"WAYLAND_DISPLAY", "none"};
  Setting no_input_method{"XMODIFIERS", "@im=none"};
  Setting no_bus{"DBUS_SESSION_BUS_ADDRESS", "disabled:"};
  std::unique_ptr<::Display, decltype(&XCloseDisplay)> connection{XOpenDisplay(nullptr),
                                                                  XCloseDisplay};
};

Desktop::Desktop() : server_(std::make_unique<Server>()) {
  if (!server_->connection) throw std::runtime_error("Cannot start Xvfb");
  // A window may go between two requests about it; the second then just fails.
  XSetErrorHandler([](::Display*, XErrorEvent*) { return 0; });
  ::Display* const x = server_->connection.get();
  // On a busy machine a key may stay down for long enough to repeat.
  XAutoRepeatOff(x);
  // xdotool would map a missing character for a moment only, which a slow window could miss.
  KeySym added = XK_rcaron;
  XChangeKeyboardMapping(x, XKeysymToKeycode(x, XK_q), 1, &added, 1);
  XSync(x, False);
}

// Defined here because unique_ptr needs the complete Server to delete it.
Desktop::~Desktop() = default;

std::vector<Window> Desktop::Windows() const {
  ::Display* const x = server_->connection.get();
  Window ignored = 0;
  Window* children = nullptr;
  unsigned count = 0;
  XQueryTree(x, DefaultRootWindow(x), &ignored, &ignored, &children, &count);
  std::vector<Window> windows(children, children + count);
  XFree(children);
  // A window may vanish after the query, and then its attributes cannot be read. Windows that
  // exist but are not mapped are dropped too.
  std::erase_if(windows, [&](Window window) {
    XWindowAttributes attributes;
    return XGetWindowAttributes(x, window, &attributes) == 0 || attributes.map_state != IsViewable;
  });
  return windows;
}

Snapshot Desktop::Look() const {
  ::Display* const x = server_->connection.get();
  const Window window = OnlyWindow();
  XWindowAttributes attributes{};
  XGetWindowAttributes(x, window, &attributes);
  // X refuses this when part of the window lies off the screen.
  XImage* const image =
      XGetImage(x, window, 0, 0, attributes.width, attributes.height, AllPlanes, ZPixmap);
  if (image == nullptr) throw std::runtime_error("Cannot read the window's pixels");
  Snapshot snapshot{{image->width, image->height}};
  for (int row = 0; row < image->height; ++row) {
    for (int column = 0; column < image->width; ++column) {
      snapshot.pixels.push_back(XGetPixel(image, column, row) & 0xFFFFFF);
    }
  }
  XDestroyImage(image);
  return snapshot;
}

void Desktop::Press(std::vector<std::string> keys) const {
  // Without a window manager nobody else gives the window focus, and xdotool types into whatever
  // has it. The sync matters because xdotool uses a connection of its own.
  XSetInputFocus(server_->connection.get(), OnlyWindow(), RevertToParent, CurrentTime);
  XSync(server_->connection.get(), False);
  keys.insert(keys.begin(), {"xdotool", "key"});
  // An empty status also differs from 0, so a hang or a signal throws as well.
  if (Process(std::move(keys)).ExitStatus() != 0) throw std::runtime_error("xdotool failed");
}

void Desktop::Resize(window::Size size) const {
  // Moving to the corner keeps any size up to 1400 by 1000 wholly on the screen, as Look needs.
  XMoveResizeWindow(server_->connection.get(), OnlyWindow(), 0, 0, size.width, size.height);
  XSync(server_->connection.get(), False);
}

// Sends the message a window manager sends for its close button. It is only a request: the program
// ends by itself, perhaps after this returns.
void Desktop::Close() const {
  ::Display* const x = server_->connection.get();
  XEvent event{.xclient = {.type = ClientMessage,
                           .window = OnlyWindow(),
                           .message_type = XInternAtom(x, "WM_PROTOCOLS", False),
                           .format = 32}};
  event.xclient.data.l[0] = static_cast<long>(XInternAtom(x, "WM_DELETE_WINDOW", False));
  XSendEvent(x, event.xclient.window, False, NoEventMask, &event);
  XSync(x, False);
}

// Waits out moments with no window or with two. The last list seen outlives the wait and supplies
// the count for the error.
Window Desktop::OnlyWindow() const {
  std::vector<Window> windows;
  if (!Eventually([&] { return (windows = Windows()).size() == 1; })) {
    throw std::runtime_error(std::to_string(windows.size()) + " windows are on view");
  }
  return windows.front();
}

}  // namespace korvane::test
