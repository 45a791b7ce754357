#pragma once

namespace korvane {

/// A key press: the Unicode character that it types, or one of the named keys.
enum class Key : char32_t {
  Backspace = 8,
  Tab = 9,
  Enter = 13,
  Escape = 27,
  Up = 0x110000,  // beyond the last character
  Down,
  Left,
  Right,
  Home,
  End,
  PageUp,
  PageDown,
  Insert,
  Delete,
};

constexpr Key KeyOf(char32_t character) {
  return static_cast<Key>(character);
}

constexpr char32_t CharacterOf(Key key) {
  return static_cast<char32_t>(key);
}

/// Whether the key types a character that can be shown.
constexpr bool IsPrintable(Key key) {
  const char32_t code = CharacterOf(key);
  return (code >= 0x20 && code < 0x7F) || (code >= 0xA0 && code < 0xD800) ||
         (code >= 0xE000 && key < Key::Up);
}

}  // namespace korvane
