/*
 * Turns text into keys for the code under test: Type puts them at the back of the display's queue,
 * and each wait takes one from the front.
 */
#include "support/desk.h"

#include "text/strings.h"

namespace korvane::test {

Key MemoryDisplay::WaitKey() {
  if (keys.empty()) throw Shutdown{};
  const Key key = keys.front();
  keys.pop_front();
  return key;
}

Desk& Desk::Type(std::string_view text) {
  for (const Key key : KeysOf(text)) Press(key);
  return *this;
}

std::vector<Key> KeysOf(std::string_view text) {
  std::vector<Key> keys;
  for (const char32_t character : DecodeUtf8(text)) {
    keys.push_back(character == U'\n' ? Key::Enter : KeyOf(character));
  }
  return keys;
}

}  // namespace korvane::test
