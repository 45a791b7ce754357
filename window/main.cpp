// The desktop window. The first program of the suite starts it (see StartWindow), and it lasts
// through all hand-overs.

#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>
#include <exception>

#include "platform/installation.h"
#include "window/viewer.h"

namespace {

/// If no window opens the suite goes on in the terminal, where the complaints of the desktop's
/// libraries would spoil its screen.
void LeaveTerminal() {
  const int nowhere = open("/dev/null", O_RDWR);
  for (const int stream : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) dup2(nowhere, stream);
  if (nowhere > STDERR_FILENO) close(nowhere);
}

}  // namespace

int main() {
  using namespace korvane;
  LeaveTerminal();
  try {
    const std::optional<Channel> channel = Channel::Inherited();
    if (!channel) return EXIT_FAILURE;
    window::RunViewer(*channel, Rasteriser(Installation::OfThisWindow().SuppliedFiles()));
    return EXIT_SUCCESS;
  } catch (const std::exception&) {
    return EXIT_FAILURE;
  }
}
