#include "window/desktop_window.h"

#include <string_view>

#include "platform/failure.h"

namespace korvane::window {
namespace {

void Require(bool succeeded) {
  if (!succeeded) throw Failure(SDL_GetError());
}

SDL_Window* OpenWindow() {
  SDL_Rect desktop{};
  SDL_GetDisplayUsableBounds(0, &desktop);
  const Size size = OpeningSize({desktop.w, desktop.h});
  return SDL_CreateWindow("Korvane", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width,
                          size.height, SDL_WINDOW_RESIZABLE);
}

}  // namespace

DesktopWindow::Desktop::Desktop() {
  // The other drivers draw where nobody looks, or take the console away from the terminal.
  SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "x11,wayland", SDL_HINT_OVERRIDE);
  // An ordinary window, not a game's.
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  Require(SDL_Init(SDL_INIT_VIDEO) == 0);
  // X11 takes pixels as they are. That starts faster than OpenGL and works over any connection.
  if (std::string_view(SDL_GetCurrentVideoDriver()) == "x11") {
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  }
}

DesktopWindow::DesktopWindow() : window_(OpenWindow(), SDL_DestroyWindow) {
  Require(window_ != nullptr);
  SDL_SetWindowMinimumSize(window_.get(), kFrame.width, kFrame.height);
  Require(SDL_GetWindowSurface(window_.get()) != nullptr);
  SDL_StartTextInput();
}

void DesktopWindow::Show(const Picture& picture, ScreenMode mode, bool flashing) {
  // Failing here costs one frame; giving up would cost the user's unsaved work.
  SDL_Surface* const surface = SDL_GetWindowSurface(window_.get());
  if (surface == nullptr) return;
  Canvas canvas({surface->w, surface->h});
  canvas.Paint(picture, mode);
  if (flashing) canvas.Flash();
  SDL_ConvertPixels(surface->w, surface->h, SDL_PIXELFORMAT_XRGB8888, canvas.Pixels().data(),
                    surface->w * static_cast<int>(sizeof(std::uint32_t)), surface->format->format,
                    surface->pixels, surface->pitch);
  SDL_UpdateWindowSurface(window_.get());
}

}  // namespace korvane::window
