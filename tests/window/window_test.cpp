#include <fcntl.h>
#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include <future>

#include "desktop.h"
#include "platform/channel_display.h"
#include "raster/raster.h"
#include "support/desk.h"
#include "support/setting.h"
#include "support/suite.h"

namespace korvane::test {
namespace {

using namespace std::chrono_literals;
using testing::AssertionResult;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

/// Where a screen is expected in the window.
struct Area {
  Pixel corner;
  window::Size size;
};

constexpr Area kTextArea{{0, 40}, {640, 400}};
constexpr Area kWholeFrame{{0, 0}, {640, 480}};

/// The first pixel that is not that of the picture spread over the area, with black around it.
std::optional<Pixel> FirstDifference(const Snapshot& seen, const Picture& picture, Area area) {
  for (int y = 0; y < seen.size.height; ++y) {
    for (int x = 0; x < seen.size.width; ++x) {
      const Pixel at{x - area.corner.x, y - area.corner.y};
      const bool inside =
          at.x >= 0 && at.x < area.size.width && at.y >= 0 && at.y < area.size.height;
      const Colour colour = inside ? picture.At({at.x * picture.width / area.size.width,
                                                 at.y * picture.height / area.size.height})
                                   : Colour::Black;
      if (seen.At({x, y}) != Rgb(colour)) return Pixel{x, y};
    }
  }
  return std::nullopt;
}

AssertionResult ComesToShow(const Desktop& desktop, const Screen& screen, Area area) {
  const Picture picture = Rasteriser(BuildTree().SuppliedFiles()).Render(screen);
  Pixel wrong;
  const auto is_shown = [&] {
    const std::optional<Pixel> difference = FirstDifference(desktop.Look(), picture, area);
    wrong = difference.value_or(Pixel{});
    return !difference;
  };
  return AssertionResult(Eventually(is_shown))
         << "the window differs at " << wrong.x << ", " << wrong.y << " from\n"
         << TextOf(screen);
}

/// Every colour, single pixels up to the edges, text and a cursor.
Screen TestCard(ScreenMode mode) {
  Screen screen(mode);
  for (int y = 0; y < screen.Height(); ++y) {
    for (int x = 0; x < Screen::kWidth; ++x) screen.SetPixel({x, y}, Colour((x + 3 * y + 1) % 16));
  }
  for (int row = 1; row <= screen.Rows(); ++row) {
    screen.Put({row, 80}, {U'Ř', {Colour(row % 16), Colour::Blue}});
  }
  screen.SetCursor(Position{2, 3});
  return screen;
}

/// The test is the program at the other end of the window's channel.
class WindowTest : public testing::Test {
 protected:
  void SetUp() override {
    std::optional<Channel> channel = StartWindow(BuildTree().Window());
    if (!channel) FAIL() << "no window opened";
    display = std::make_unique<ChannelDisplay>(std::move(*channel));
  }

  /// The window goes with its channel; a sanitizer's report would show in its exit status.
  void TearDown() override {
    display.reset();
    int status = -1;
    EXPECT_TRUE(Eventually([&] { return waitpid(-1, &status, WNOHANG) != 0; }));
    EXPECT_EQ(status, 0);
  }

  Desktop desktop;
  std::unique_ptr<ChannelDisplay> display;
};

TEST_F(WindowTest, ShowsEveryModeInOneFrameAndKeepsItsShapeWhenResized) {
  for (const auto& [mode, area] : {std::pair{ScreenMode::Graphics640x480, kWholeFrame},
                                   {ScreenMode::Graphics640x350, kWholeFrame},
                                   {ScreenMode::Text, kTextArea}}) {
    display->Present(TestCard(mode));
    EXPECT_TRUE(ComesToShow(desktop, TestCard(mode), area));
    EXPECT_EQ(desktop.Look().size, window::kFrame);
  }
  desktop.Resize({1400, 960});
  EXPECT_TRUE(ComesToShow(desktop, TestCard(ScreenMode::Text), {{60, 80}, {1280, 800}}));
  desktop.Resize({800, 1000});
  EXPECT_TRUE(ComesToShow(desktop, TestCard(ScreenMode::Text), {{0, 250}, {800, 500}}));
}

TEST_F(WindowTest, ABeepFlashesTheBorderForAMoment) {
  EXPECT_TRUE(Eventually([&] {
    display->Beep();
    return desktop.Look().At({0, 0}) == Rgb(Colour::Yellow);
  }));
  EXPECT_TRUE(ComesToShow(desktop, Screen(), kTextArea));
}

TEST_F(WindowTest, KeysTypedAheadComeInOrderAfterAPause) {
  // Numbers are key codes: those of the keypad's 8, 1, 0 and point, which Num Lock governs.
  desktop.Press(
      {"Up", "Down", "Left", "Right", "Home", "End", "Prior", "Next", "Insert", "Delete"});
  desktop.Press({"80", "87", "90", "91", "Num_Lock", "80", "87", "90", "91", "KP_Enter"});
  desktop.Press(
      {"alt+Tab", "F1", "a", "shift+a", "rcaron", "space", "BackSpace", "Tab", "Escape", "Return"});
  std::vector<Key> expected = {Key::Up,  Key::Down,   Key::Left,     Key::Right,  Key::Home,
                               Key::End, Key::PageUp, Key::PageDown, Key::Insert, Key::Delete,
                               Key::Up,  Key::End,    Key::Insert,   Key::Delete};
  for (const Key key : KeysOf("810.\naAř \b\t\x1B\n")) expected.push_back(key);

  display->Pause(1ms);
  for (std::size_t i = 0; i < expected.size(); ++i) {
    ASSERT_EQ(CharacterOf(display->WaitKey()), CharacterOf(expected[i])) << "key " << i;
  }
}

TEST_F(WindowTest, ClosingCutsAPauseShort) {
  std::future<void> pause = std::async(std::launch::async, [&] { display->Pause(2min); });
  desktop.Close();
  EXPECT_THROW(pause.get(), Shutdown);
}

/// The main menu as a user starts it, with its input at an end and its output in "output".
Process StartSuite(const Folder& folder) {
  return Process({BuildTree().Programs() / "korvane3"}, [&] {
    unsetenv("KORVANE_DISPLAY");
    std::filesystem::current_path(folder.Path());
    dup2(open("/dev/null", O_RDONLY), STDIN_FILENO);
    dup2(creat("output", 0600), STDOUT_FILENO);
    dup2(STDOUT_FILENO, STDERR_FILENO);
  });
}

TEST(SuiteInWindow, HandsOverInOneWindowAndEndsWhenItIsClosed) {
  Suite twin;  // tells what the window must show
  const Desktop desktop;
  const Folder folder;
  Process suite = StartSuite(folder);
  ASSERT_TRUE(ComesToShow(desktop, twin.Start().Shown(), kTextArea));

  desktop.Resize({1280, 960});        // a new window would open at its first size again
  desktop.Press({"Return", "Down"});  // the second is typed ahead for the next program
  ASSERT_TRUE(
      ComesToShow(desktop, twin.Press(Key::Enter, Key::Down).Shown(), {{0, 80}, {1280, 800}}));
  EXPECT_EQ(suite.Program(), "wirlan3");

  desktop.Close();
  EXPECT_EQ(suite.ExitStatus(), 0);
  EXPECT_TRUE(Eventually([&] { return desktop.Windows().empty(); }));
  EXPECT_THAT(folder.Read("output"), IsEmpty());
}

TEST(SuiteInWindow, UsesTheTerminalWhenTheDesktopIsNotThere) {
  const Setting nowhere("DISPLAY", "no such display");
  const Setting no_other_desktop("WAYLAND_DISPLAY", "none");
  const Setting no_runtime_folder("XDG_RUNTIME_DIR", "");  // draws a complaint from libwayland
  const Setting unseen("SDL_VIDEODRIVER", "dummy");
  const Folder folder;
  EXPECT_EQ(StartSuite(folder).ExitStatus(), 0);
  EXPECT_THAT(folder.Read("output"), HasSubstr("Program Termination"));
  EXPECT_THAT(folder.Read("output"), Not(HasSubstr("XDG_RUNTIME_DIR")));
}

}  // namespace
}  // namespace korvane::test
