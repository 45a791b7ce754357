#pragma once

#include <SDL.h>

#include <memory>

#include "window/canvas.h"

namespace korvane::window {

/// The window itself, and the connection to the desktop that it needs.
class DesktopWindow {
 public:
  /// Throws Failure when there is no desktop on which the user would see it.
  DesktopWindow();

  /// Shows a picture at the window's present size, with the border of a beep if `flashing`.
  void Show(const Picture& picture, ScreenMode mode, bool flashing);

 private:
  struct Desktop {
    Desktop();
    Desktop(const Desktop&) = delete;
    Desktop& operator=(const Desktop&) = delete;
    ~Desktop() { SDL_Quit(); }
  };

  Desktop desktop_;
  std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)> window_;
};

}  // namespace korvane::window
