/*
 * Runs the terminal display in child processes on a pseudo terminal and watches from outside what
 * they print, how they end and whether the terminal is restored. Most tests wait for a text before
 * they type or send a signal, because until then the child may not have set up its display. A
 * child reports an unexpected key or answer by throwing, which changes its exit status. The
 * hand-over tests replace the child by the real main menu to see whether keys, signals and the
 * screen carry over from one program to the next.
 */
#include <fcntl.h>
#include <gmock/gmock.h>
#include <sys/mman.h>
#include <unistd.h>

#include <array>
#include <csignal>

#include "platform/console.h"
#include "platform/failure.h"
#include "platform/terminal/display.h"
#include "pseudo_terminal.h"

namespace korvane::test {
namespace {

using namespace std::chrono_literals;
using testing::HasSubstr;
using testing::Not;

// These sequences switch to the terminal's alternate screen and back, so the user's earlier output
// reappears at the end.
constexpr std::string_view kEnterScreen = "\33[?1049h";
constexpr std::string_view kLeaveScreen = "\33[?1049l";

/// A child process that runs a flow on the terminal display.
std::function<void()> OnDisplay(const std::function<void(Console&, Display&)>& flow) {
  return [flow] {
    const std::unique_ptr<Display> display = OpenTerminalDisplay();
    Screen screen;
    Console console(screen, *display);
    flow(console, *display);
  };
}

void AskName(Console& console, Display& /*display*/) {
  const std::string name = console.At(25, 1).AskLine("name");
  console.At(1, 1).Write("<" + name + ">");
  console.Pause(0ms);
}

void BecomeMainMenu() {
  const std::filesystem::path program = BuildTree().Programs() / "korvane3";
  // execl returns only if it fails. _exit then ends the child at once, without destructors or exit
  // handlers that might touch the terminal.
  execl(program.c_str(), program.c_str(), nullptr);
  _exit(EXIT_FAILURE);
}

/// Replaces standard input by a pipe that ends after the bytes.
void PipeIn(std::string_view bytes) {
  std::array<int, 2> ends{};
  if (pipe(ends.data()) != 0) return;
  // Nobody reads the pipe yet, so the bytes must fit into its buffer or the write would block.
  WriteAll(ends[1], bytes);
  // While a write end is open, a reader waits for more instead of seeing the end of input.
  close(ends[1]);
  dup2(ends[0], STDIN_FILENO);
}

TEST(TerminalDisplay, KeysSurviveAPauseAndWhatIsNotNeededIsLeftForTheShell) {
  PseudoTerminal terminal;
  terminal.Run(OnDisplay([](Console& console, Display& display) {
    console.Write("ready");
    console.WaitKey();
    console.Pause(1ms);
    AskName(console, display);
  }));
  ASSERT_TRUE(terminal.Await("ready"));
  // The space answers WaitKey, and the rest must outlast the pause. \177 is Backspace and removes
  // the "x", \r ends the name, and nothing after it may be consumed.
  terminal.Type(" Plzeňx\177\rls\n");
  EXPECT_TRUE(terminal.Await("<Plzeň>"));
  EXPECT_EQ(terminal.Finish(), 0);
  EXPECT_TRUE(terminal.IsRestored());
  EXPECT_EQ(terminal.UnreadInput(), "ls\n");
}

TEST(TerminalDisplay, EscapeAloneArrivesWithoutAnotherKey) {
  PseudoTerminal terminal;
  terminal.Run(OnDisplay([](Console& console, Display&) {
    console.Write("ready");
    if (console.WaitKey() != Key::Escape) throw Failure("another key");
  }));
  ASSERT_TRUE(terminal.Await("ready"));
  // Escape also begins the sequences of the arrow keys, so the display can recognise it only by
  // the silence that follows.
  terminal.Type("\33");
  EXPECT_EQ(terminal.Finish(), 0);
}

TEST(TerminalDisplay, EveryFatalSignalRestoresTheTerminal) {
  for (const int signal : {SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGABRT}) {
    PseudoTerminal terminal;
    terminal.Run(OnDisplay(AskName));
    ASSERT_TRUE(terminal.Await("name?"));
    EXPECT_TRUE(terminal.IsRaw());
    terminal.Signal(signal);
    // Shells report a program killed by a signal with this same status.
    EXPECT_EQ(terminal.Finish(), 128 + signal);
    EXPECT_TRUE(terminal.IsRestored()) << signal;
  }
}

TEST(TerminalDisplay, ACrashRestoresTheTerminal) {
  PseudoTerminal terminal;
  terminal.Run(OnDisplay([](Console&, Display&) {
    // A page without any access rights makes the write fault, and volatile keeps the compiler from
    // dropping it.
    void* const forbidden = mmap(nullptr, 1, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    *static_cast<volatile char*>(forbidden) = 0;
  }));
  EXPECT_NE(terminal.Finish(), 0);
  EXPECT_TRUE(terminal.IsRestored());
#ifdef __SANITIZE_ADDRESS__
  EXPECT_TRUE(terminal.Await(kLeaveScreen) && terminal.Await("AddressSanitizer: SEGV"));
#endif
}

TEST(TerminalDisplay, RedrawsAfterAResizeAndAfterCtrlZ) {
  PseudoTerminal terminal;
  terminal.Run(OnDisplay(AskName));
  // "name? " fills six columns, so the cursor waits in column 7. The question belongs in row 25
  // but shows in row 24 at first, and gets its own row once the terminal has 30.
  ASSERT_TRUE(terminal.Await("name?") && terminal.Await("\33[24;7H"));
  terminal.Resize({30, 100});
  ASSERT_TRUE(terminal.Await("name?") && terminal.Await("\33[25;7H"));

  terminal.Type("\32");  // with no shell to continue it, the child goes on at once
  ASSERT_TRUE(terminal.Await(kLeaveScreen) && terminal.Await(kEnterScreen));
  ASSERT_TRUE(terminal.Await("name?"));
  EXPECT_TRUE(terminal.IsRaw());
  terminal.Type("\r");
  EXPECT_EQ(terminal.Finish(), 0);
  EXPECT_TRUE(terminal.IsRestored());
}

TEST(TerminalDisplay, TheEndOfInputCutsAnyWaitShortOnceTheKeysAreUsedUp) {
  const std::vector<std::function<void(Display&)>> waits = {
      [](Display& display) { display.WaitKey(); },
      [](Display& display) { display.Pause(1h); },
      [](Display& display) { display.Present(Screen()); },
  };
  for (const auto& wait : waits) {
    PseudoTerminal terminal;
    terminal.Run([&] {
      // \r\n and \n must each count as one Enter. If \r\n counted twice, an empty answer would
      // slip in and the result would not be "abc".
      PipeIn("a\r\nb\nc\r\n");
      OnDisplay([&](Console& console, Display& display) {
        console.Pause(1ms);
        std::string answers;
        for (int i = 0; i < 3; ++i) answers += console.AskLine("");
        if (answers != "abc") throw Failure(answers);
        WriteAll(STDOUT_FILENO, "all keys read");
        wait(display);
      })();
    });
    EXPECT_EQ(terminal.Finish(), PseudoTerminal::kShutDown);
    EXPECT_THAT(terminal.Output(), HasSubstr("all keys read"));
  }
}

TEST(TerminalDisplay, AHangUpEndsAPauseEvenUnderNohup) {
  PseudoTerminal terminal;
  terminal.Run([] {
    // With SIGHUP ignored no signal can end the pause, so the display has to notice the closed
    // terminal itself.
    std::signal(SIGHUP, SIG_IGN);
    OnDisplay([](Console& console, Display&) {
      console.Write("ready");
      console.WaitKey();
      console.Write("pausing");
      console.Pause(1h);
    })();
  });
  ASSERT_TRUE(terminal.Await("ready"));
  // "a" ends WaitKey and "b" stays unused, so a waiting key must not hide the hang-up.
  terminal.Type("ab");
  ASSERT_TRUE(terminal.Await("pausing"));
  terminal.HangUp();
  EXPECT_EQ(terminal.Finish(), PseudoTerminal::kShutDown);
}

TEST(TerminalDisplay, AFailedHandOverLeavesKeysAndSignalsWorking) {
  PseudoTerminal terminal;
  terminal.Run(OnDisplay([](Console& console, Display& display) {
    // No other program follows, as when starting one fails, so the display has to resume its work.
    // \3 is Ctrl-C.
    display.PrepareHandOver();
    console.AskLine("still here");
  }));
  ASSERT_TRUE(terminal.Await("still here"));
  terminal.Type("#");
  ASSERT_TRUE(terminal.Await("#"));
  terminal.Type("\3");
  EXPECT_EQ(terminal.Finish(), 128 + SIGINT);
  EXPECT_TRUE(terminal.IsRestored());
}

// Home and Enter open the manual, End and Enter leave it, and End and Enter leave the main menu.
constexpr std::string_view kToTheManualAndOut = "\33[H\r\n\33[F\r\n\33[F\r";

TEST(TerminalHandOver, KeysTypedAheadReachTheNextProgramsAndTheTerminalIsEnteredOnce) {
  for (const bool from_pipe : {false, true}) {
    PseudoTerminal terminal;
    terminal.Run([&] {
      // From a pipe the keys are there before the menu starts; on the terminal they are typed at
      // its first screen, ahead of the manual.
      if (from_pipe) PipeIn(kToTheManualAndOut);
      BecomeMainMenu();
    });
    ASSERT_TRUE(terminal.Await("Program Termination"));
    if (!from_pipe) terminal.Type(kToTheManualAndOut);
    EXPECT_TRUE(terminal.Await("Instruction Manual") && terminal.Await("Program Termination"));
    EXPECT_EQ(terminal.Finish(), 0);
    EXPECT_TRUE(terminal.IsRestored());

    const std::string& output = terminal.Output();
    // The first and the last occurrence coincide, so neither program switches screens a second
    // time.
    EXPECT_EQ(output.find(kEnterScreen), output.rfind(kEnterScreen));
    EXPECT_EQ(output.find(kLeaveScreen), output.rfind(kLeaveScreen));
    // A terminal that echoes input shows Escape as "^[", which would betray a moment between the
    // programs with echo switched on.
    EXPECT_THAT(output, Not(HasSubstr("^["))) << "keys were echoed";
  }
}

TEST(TerminalHandOver, AKeyThatWasReadAheadGoesAlong) {
  PseudoTerminal terminal;
  terminal.Run([] {
    PipeIn("\33[F\rx");  // without its End, the Enter would open the manual
    OnDisplay([](Console& console, Display& display) {
      // The pause reads the keys into this process, out of the next program's reach, so the
      // hand-over has to pass them on.
      console.Pause(1ms);
      display.PrepareHandOver();
      BecomeMainMenu();
    })();
  });
  EXPECT_EQ(terminal.Finish(), 0);
  EXPECT_THAT(terminal.Output(), HasSubstr("Program Termination"));
  EXPECT_THAT(terminal.Output(), Not(HasSubstr("Instruction Manual")));
}

TEST(TerminalHandOver, ASignalInTheMiddleOfItStillRestoresTheTerminal) {
  PseudoTerminal terminal;
  terminal.Run(OnDisplay([](Console&, Display& display) {
    display.PrepareHandOver();
    // The signal must not take effect yet: the text after it still appears, and the process ends
    // by SIGTERM only later.
    raise(SIGTERM);
    WriteAll(STDOUT_FILENO, "held back");
    BecomeMainMenu();
  }));
  EXPECT_EQ(terminal.Finish(), 128 + SIGTERM);
  EXPECT_THAT(terminal.Output(), HasSubstr("held back"));
  EXPECT_TRUE(terminal.IsRestored());
}

}  // namespace
}  // namespace korvane::test
