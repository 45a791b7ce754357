/*
 * Decodes the bytes at the front of terminal input into one keystroke at a time. CompleteKeystroke
 * picks a decoder by the first byte or two, and an empty result means that the bytes so far could
 * still grow into something else. Once no more will come, InterruptedKeystroke settles the matter.
 * No state is kept between calls: the length in the result tells how many bytes are used up, and
 * whatever follows them is to be decoded afresh.
 */
#include "platform/terminal/keys.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <string>

#include "text/strings.h"

namespace korvane {
namespace {

constexpr char kEscape = '\x1B';
constexpr std::size_t kIntroducerLength = 2;
// Its length is 1, so the bytes after Esc stay in the input and are decoded as keys of their own.
constexpr Keystroke kEscapeKey{Key::Escape};

/// By the last character of a sequence; rxvt marks a modifier by the lower case.
std::optional<Key> LetteredKey(char letter) {
  if (letter >= 'a' && letter <= 'd') letter += 'A' - 'a';
  switch (letter) {
    case 'A': return Key::Up;
    case 'B': return Key::Down;
    case 'C': return Key::Right;
    case 'D': return Key::Left;
    case 'F': return Key::End;
    case 'H': return Key::Home;
    default: return std::nullopt;
  }
}

/// By the first parameter of a sequence.
std::optional<Key> NumberedKey(std::string_view parameters) {
  // Stays 0, which names no key, when from_chars finds no digits or a number too large for an int.
  int number = 0;
  std::from_chars(parameters.data(), parameters.data() + parameters.size(), number);
  switch (number) {
    case 1:
    case 7: return Key::Home;
    case 2: return Key::Insert;
    case 3: return Key::Delete;
    case 4:
    case 8: return Key::End;
    case 5: return Key::PageUp;
    case 6: return Key::PageDown;
    default: return std::nullopt;
  }
}

bool IsOneOf(char character, std::string_view set) {
  return set.find(character) != std::string_view::npos;
}

/// Esc [ and what follows.
std::optional<Keystroke> ControlSequence(std::string_view bytes) {
  if (bytes.starts_with("\x1B[[")) {  // F1 to F5 of the Linux console
    if (bytes.size() < 4) return std::nullopt;
    return IsOneOf(bytes[3], "ABCDE") ? Keystroke{std::nullopt, 4} : kEscapeKey;
  }
  // In Esc [ 1 ; 5 A the first byte past the parameters is A at index 5, which gives Up with
  // length 6.
  const std::size_t end = bytes.find_first_not_of("0123456789:;<=>?", kIntroducerLength);
  if (end == std::string_view::npos) return std::nullopt;
  const char last = bytes[end];
  if (IsOneOf(last, "~$^@")) {
    return Keystroke{NumberedKey(bytes.substr(kIntroducerLength)), end + 1};
  }
  if (last >= 'a' && last <= 'z' && end > kIntroducerLength) {
    return Keystroke{std::nullopt, end + 1};  // a report of the terminal's, not a key of rxvt
  }
  if (last >= 'A' && last <= 'z') return Keystroke{LetteredKey(last), end + 1};
  // A byte that cannot end a sequence, such as a new Esc, is not consumed. Esc [ 1 Esc drops three
  // bytes, while Esc [ Esc gives the Escape key.
  return InterruptedKeystroke(bytes.substr(0, end));
}

/// Esc O and what follows. A user can well type these two, so only real codes count.
std::optional<Keystroke> KeypadSequence(std::string_view bytes) {
  const std::size_t end = bytes.find_first_not_of("0123456789;", kIntroducerLength);
  if (end == std::string_view::npos) return std::nullopt;
  const char last = bytes[end];
  if (last == 'M') return Keystroke{Key::Enter, end + 1};
  // The codes run parallel to ASCII: p becomes 0, y becomes 9 and k becomes +.
  if (last >= 'j' && last <= 'y') return Keystroke{KeyOf(last - 'p' + '0'), end + 1};
  if (IsOneOf(last, "ABCDEFHPQRSabcd")) return Keystroke{LetteredKey(last), end + 1};
  return kEscapeKey;
}

std::optional<Keystroke> MultibyteCharacter(std::string_view bytes) {
  // The leading one bits give the length: 0xE2 is 11100010, hence 3 bytes. A stray continuation
  // byte has one such bit and is skipped alone.
  const std::size_t length = std::countl_one(static_cast<unsigned char>(bytes.front()));
  if (length < 2 || length > 4) return Keystroke{};
  bytes = bytes.substr(0, length);
  const auto continues = [](char byte) { return (byte & 0xC0) == 0x80; };
  // Tested before the length, so that a broken character is rejected at once instead of waiting
  // for bytes that cannot mend it.
  if (!std::ranges::all_of(bytes.substr(1), continues)) return Keystroke{};
  if (bytes.size() < length) return std::nullopt;
  const Key key = KeyOf(DecodeUtf8(bytes).front());
  return Keystroke{IsPrintable(key) ? std::optional(key) : std::nullopt, length};
}

}  // namespace

std::optional<Keystroke> CompleteKeystroke(std::string_view bytes) {
  if (bytes.empty()) return std::nullopt;
  switch (const auto first = static_cast<unsigned char>(bytes.front())) {
    case '\0': return Keystroke{};
    case '\n': return Keystroke{Key::Enter};
    case '\x7F': return Keystroke{Key::Backspace};
    case kEscape:
      if (bytes.size() == 1) return std::nullopt;
      if (bytes[1] == '[') return ControlSequence(bytes);
      return bytes[1] == 'O' ? KeypadSequence(bytes) : kEscapeKey;
    default: return first < 0x80 ? Keystroke{KeyOf(first)} : MultibyteCharacter(bytes);
  }
}

Keystroke InterruptedKeystroke(std::string_view bytes) {
  // Esc alone, or with just [ or O after it, may have been typed, so it counts as Escape. A longer
  // Esc [ sequence or part of a multibyte character is dropped whole, lest its tail appear as
  // typed text.
  const bool fragment =
      !bytes.starts_with(kEscape) || (bytes.size() > kIntroducerLength && bytes[1] == '[');
  return fragment ? Keystroke{std::nullopt, bytes.size()} : kEscapeKey;
}

}  // namespace korvane
