/*
 * Prints a report through lp when KORVANE_PRINTER names a queue, and otherwise appends it to a
 * text file. Print passes the cleaned text to SendToQueue, which feeds lp through a pipe and waits
 * for its exit status; if that fails, the untouched text goes to the file and the user is told.
 */
#include "platform/printer.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdlib>

#include "platform/file_descriptor.h"
#include "text/strings.h"

namespace korvane {
namespace {

constexpr std::string_view kPrinterFile = "printer.txt";

/// Starts lp on `input`, with its own messages kept off the screen; -1 when it does not start.
pid_t StartLp(std::string queue, const FileDescriptor& input) {
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, input.Number(), STDIN_FILENO);
  // Standard output has to be redirected before standard error is made a copy of it.
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
  std::string program = "lp";
  std::string option = "-d";
  const std::array<char*, 4> arguments = {program.data(), option.data(), queue.data(), nullptr};
  pid_t child = -1;
  const int error = posix_spawnp(&child, "lp", &actions, nullptr, arguments.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  return error == 0 ? child : -1;
}

/// A queue ejects the last sheet by itself, and its text filter gives up at the first byte that is
/// not UTF-8.
std::string QueueText(std::string_view job) {
  constexpr std::string_view kNewPage = "\f\r\n";
  constexpr std::u32string_view kLayoutCodes = U"\t\n\f\r";
  while (job.ends_with(kNewPage)) job.remove_suffix(kNewPage.size());
  std::u32string text = DecodeUtf8(job);
  for (char32_t& character : text) {
    // Tabs, line ends and form feeds lay out the page and stay as they are.
    if (kLayoutCodes.find(character) == std::u32string_view::npos) character = Showable(character);
  }
  return EncodeUtf8(text);
}

bool SendToQueue(const std::string& queue, std::string_view job) {
  std::array<int, 2> ends{};
  // Close-on-exec keeps the writing end out of lp, which would otherwise hold its own input open
  // and never see it end.
  if (pipe2(ends.data(), O_CLOEXEC) != 0) return false;
  FileDescriptor writing(ends[1]);
  const pid_t child = StartLp(queue, FileDescriptor(ends[0]));
  if (child < 0) return false;
  const bool sent = WriteAll(writing.Number(), job);
  // Closing the pipe tells lp that the job is complete; waiting with it open could last forever.
  writing = FileDescriptor();
  int status = 0;
  while (waitpid(child, &status, 0) < 0) {
    // A signal can interrupt the wait while lp is still running, so only other errors give up.
    if (errno != EINTR) return false;
  }
  return sent && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace

void Printer::Print(const TextReport& job) {
  const char* const setting = std::getenv("KORVANE_PRINTER");
  const std::string queue = setting != nullptr ? setting : "";
  if (!queue.empty() && SendToQueue(queue, QueueText(job.Text()))) return;

  files_.Append(kPrinterFile, job.Text());
  // Without a queue the file is the intended place, so there is nothing to report.
  if (queue.empty()) return;
  console_.Beep();
  console_.Line().Line("Cannot print on " + queue + "; the job was added to printer.txt instead.");
  console_.Line("Press any key to continue");
  console_.WaitKey();
}

}  // namespace korvane
