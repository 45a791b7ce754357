/*
 * Turns SDL events into keys by two separate paths: key presses are looked up in a table of named
 * keys, and text input is decoded into characters. A press that also types text must yield nothing
 * on the first path, or it would count twice.
 */
#include "window/keyboard.h"

#include <array>

#include "text/strings.h"

namespace korvane::window {
namespace {

struct NamedKey {
  Key key;
  SDL_Keycode main;
  SDL_Keycode keypad;
  // True where the keypad key types a digit or a point while Num Lock is on.
  bool keypad_also_types = true;
};

constexpr std::array<NamedKey, 14> kNamedKeys = {{
    {Key::Backspace, SDLK_BACKSPACE, SDLK_KP_BACKSPACE, false},
    {Key::Tab, SDLK_TAB, SDLK_KP_TAB, false},
    {Key::Enter, SDLK_RETURN, SDLK_KP_ENTER, false},
    {Key::Escape, SDLK_ESCAPE, SDLK_ESCAPE, false},
    {Key::Up, SDLK_UP, SDLK_KP_8},
    {Key::Down, SDLK_DOWN, SDLK_KP_2},
    {Key::Left, SDLK_LEFT, SDLK_KP_4},
    {Key::Right, SDLK_RIGHT, SDLK_KP_6},
    {Key::Home, SDLK_HOME, SDLK_KP_7},
    {Key::End, SDLK_END, SDLK_KP_1},
    {Key::PageUp, SDLK_PAGEUP, SDLK_KP_9},
    {Key::PageDown, SDLK_PAGEDOWN, SDLK_KP_3},
    {Key::Insert, SDLK_INSERT, SDLK_KP_0},
    {Key::Delete, SDLK_DELETE, SDLK_KP_PERIOD},
}};

std::vector<Key> KeysPressed(const SDL_Keysym& pressed) {
  const auto holds = [&](int modifiers) { return (pressed.mod & modifiers) != 0; };
  if (holds(KMOD_LALT | KMOD_GUI)) return {};  // Alt+Tab and its like are meant for the desktop
  // Shift suspends Num Lock: keypad 8 gives Up with Num Lock off or Shift held, but with Num Lock
  // alone it matches nothing here and its 8 comes as text input.
  const bool keypad_types = holds(KMOD_NUM) && !holds(KMOD_SHIFT);
  for (const NamedKey& named : kNamedKeys) {
    if (pressed.sym == named.main) return {named.key};
    if (pressed.sym == named.keypad && !(named.keypad_also_types && keypad_types)) {
      return {named.key};
    }
  }
  return {};
}

}  // namespace

std::vector<Key> KeysTyped(const SDL_Event& event) {
  if (event.type == SDL_KEYDOWN) return KeysPressed(event.key.keysym);
  std::vector<Key> keys;
  if (event.type == SDL_TEXTINPUT) {
    for (const char32_t character : DecodeUtf8(event.text.text)) {
      if (IsPrintable(KeyOf(character))) keys.push_back(KeyOf(character));
    }
  }
  return keys;
}

}  // namespace korvane::window
