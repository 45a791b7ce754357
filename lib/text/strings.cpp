/*
 * Decodes UTF-8 into characters and back, and builds the trimming, padding, cutting and line
 * splitting of texts on that. DecodeFirst takes one character off the front and tells how many
 * bytes it used; the loops that walk a text advance by that length, which is at least 1, so they
 * end on any input. A byte that fits no valid sequence gets a code of its own, which AppendEncoded
 * turns back into the byte.
 */
#include "text/strings.h"

#include <algorithm>
#include <array>
#include <clocale>
#include <cwchar>
#include <cwctype>

namespace korvane {
namespace {

// These codes lie among the surrogates, which DecodeFirst refuses as characters, so a stray byte
// cannot be mistaken for decoded text.
constexpr char32_t kStrayByte = 0xDC00;
// The length is given because the string would otherwise end at its zero byte and leave that out
// of the set.
constexpr std::string_view kPadding(" \t\0", 3);
// Indexed by sequence length: the smallest code that needs so many bytes. C0 80 would decode to 0,
// below 0x80, and is refused as overlong.
constexpr std::array<char32_t, 5> kFirstCodeOfLength = {0, 0, 0x80, 0x800, 0x10000};

struct Decoded {
  char32_t code;
  std::size_t length;
};

// The text must not be empty. A failed sequence uses up its lead byte only, so the bytes after it
// are each tried afresh.
Decoded DecodeFirst(std::string_view text) {
  const auto lead = static_cast<unsigned char>(text.front());
  if (lead < 0x80) return {lead, 1};
  const Decoded stray{kStrayByte + lead, 1};
  const std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
  if (lead < 0xC0 || lead > 0xF4 || text.size() < length) return stray;
  // The mask keeps the payload of the lead byte: five bits for length 2, four for 3, three for 4.
  // E2 82 AC starts as 2, becomes 0x82 and then 0x20AC.
  char32_t code = lead & (0x7FU >> length);
  for (const char byte : text.substr(1, length - 1)) {
    if ((byte & 0xC0) != 0x80) return stray;
    code = code << 6 | (byte & 0x3F);
  }
  const bool surrogate = code >= 0xD800 && code <= 0xDFFF;
  if (code < kFirstCodeOfLength[length] || code > 0x10FFFF || surrogate) return stray;
  return {code, length};
}

void AppendEncoded(char32_t code, std::string& text) {
  if (code < 0x80 || (code >= kStrayByte && code <= kStrayByte + 0xFF)) {
    text += static_cast<char>(code & 0xFF);
    return;
  }
  const int length = code >= 0x10000 ? 4 : code >= 0x800 ? 3 : 2;
  // The cast keeps the low eight bits, so 0xF00 shifted by 2, 3 or 4 leaves the lead marks C0, E0
  // or F0. For 0x20AC this gives E0 | 2 = E2.
  text += static_cast<char>(0xF00 >> length | code >> 6 * (length - 1));
  for (int shift = 6 * (length - 2); shift >= 0; shift -= 6) {
    text += static_cast<char>(0x80 | (code >> shift & 0x3F));
  }
}

/// Case rules and widths that do not depend on the user's language; null where the system has none.
locale_t UnicodeLocale() {
  // Created on the first call and kept for the rest of the run, so callers must not free it.
  static const auto locale = newlocale(LC_CTYPE_MASK, "C.UTF-8", nullptr);
  return locale;
}

}  // namespace

std::u32string DecodeUtf8(std::string_view text) {
  std::u32string characters;
  while (!text.empty()) {
    const auto [code, length] = DecodeFirst(text);
    characters += code;
    text.remove_prefix(length);
  }
  return characters;
}

std::string EncodeUtf8(std::u32string_view text) {
  std::string bytes;
  for (const char32_t code : text) AppendEncoded(code, bytes);
  return bytes;
}

bool IsUtf8(std::string_view text) {
  while (!text.empty()) {
    const auto [code, length] = DecodeFirst(text);
    if (code >= kStrayByte && code <= kStrayByte + 0xFF) return false;
    text.remove_prefix(length);
  }
  return true;
}

int Width(std::string_view text) {
  int width = 0;
  for (; !text.empty(); ++width) text.remove_prefix(DecodeFirst(text).length);
  return width;
}

int TerminalColumns(char32_t character) {
  if (character < 0x80 || UnicodeLocale() == nullptr) return 1;
  // wcwidth has no locale parameter, so the locale of this thread is switched for the one call and
  // must be put back before returning.
  const locale_t before = uselocale(UnicodeLocale());
  const int columns = wcwidth(static_cast<wchar_t>(character));
  uselocale(before);
  return columns;
}

char32_t Upper(char32_t character) {
  if (character < 0x80) return character >= 'a' && character <= 'z' ? character - 32 : character;
  return UnicodeLocale() != nullptr ? towupper_l(character, UnicodeLocale()) : character;
}

std::string Upper(std::string_view text) {
  std::u32string characters = DecodeUtf8(text);
  for (char32_t& character : characters) character = Upper(character);
  return EncodeUtf8(characters);
}

std::string Lower(std::string_view text) {
  std::string lower(text);
  // Working on bytes is enough: in UTF-8 each byte of a longer character is 0x80 or above and
  // never matches A to Z.
  for (char& letter : lower) {
    if (letter >= 'A' && letter <= 'Z') letter += 32;
  }
  return lower;
}

std::string TrimLeft(std::string_view text) {
  // For a text of padding alone the search gives npos, which substr would reject with an
  // exception; the minimum turns it into the size and the result is empty.
  return std::string(text.substr(std::min(text.find_first_not_of(kPadding), text.size())));
}

std::string TrimRight(std::string_view text) {
  // When nothing but padding is found, npos + 1 wraps to 0 and the result is empty.
  return std::string(text.substr(0, text.find_last_not_of(kPadding) + 1));
}

std::string Trim(std::string_view text) {
  return TrimLeft(TrimRight(text));
}

std::string Visible(std::string_view text) {
  constexpr std::string_view kHexDigits = "0123456789ABCDEF";
  std::string shown;
  for (const char byte : text) {
    const auto code = static_cast<unsigned char>(byte);
    if (code == 0) {
      shown += "<NUL>";
    } else if (IsControl(byte) && byte != '\t') {
      shown += std::string("<0x") + kHexDigits[code >> 4] + kHexDigits[code & 0xF] + ">";
    } else {
      shown += byte;
    }
  }
  return shown;
}

std::string Blanks(int count) {
  // Without the clamp a negative count would turn into a huge unsigned size. AlignLeft and
  // AlignRight rely on this when the text is too long.
  return std::string(std::max(count, 0), ' ');
}

std::string AlignLeft(std::string_view text, int width) {
  return std::string(text) + Blanks(width - Width(text));
}

std::string AlignRight(std::string_view text, int width) {
  return Blanks(width - Width(text)).append(text);
}

std::string FirstCharacters(std::string_view text, int count) {
  return EncodeUtf8(DecodeUtf8(text).substr(0, std::max(count, 0)));
}

std::string LastCharacters(std::string_view text, int count) {
  // The start never passes the end, because Width counts the same characters as DecodeUtf8. Of 5
  // characters, a count of 2 starts at 3 and a count of 9 at 0.
  return EncodeUtf8(DecodeUtf8(text).substr(std::max(Width(text) - std::max(count, 0), 0)));
}

std::string FixedField(std::string_view text, std::size_t bytes) {
  std::size_t kept = 0;
  while (kept < text.size()) {
    const std::size_t length = DecodeFirst(text.substr(kept)).length;
    // The limit is in bytes, not columns. "né" in a field of 2 keeps the n, since é would end at
    // byte 3, and gets one blank.
    if (kept + length > bytes) break;
    kept += length;
  }
  return std::string(text.substr(0, kept)).append(bytes - kept, ' ');
}

// Gives one part more than there are separators: "a,,b" has an empty middle part, and an empty
// text gives one empty part.
std::vector<std::string> Split(std::string_view text, char separator) {
  std::vector<std::string> parts;
  for (;;) {
    const std::size_t end = text.find(separator);
    parts.emplace_back(text.substr(0, end));
    if (end == std::string_view::npos) return parts;
    text.remove_prefix(end + 1);
  }
}

std::string Counted(std::size_t count, std::string_view one, std::string_view more) {
  return std::to_string(count).append(" ").append(count == 1 ? one : more);
}

// Needs `columns` of at least 1, since the inner loop shortens a long word by that many characters
// each time. At 4 columns "ab cdefgh" gives "ab", "cdef" and "gh".
std::vector<std::string> WholeWordLines(std::string_view text, int columns) {
  std::vector<std::string> lines(1);
  for (std::string word : Split(text, ' ')) {
    const int gap = lines.back().empty() ? 0 : 1;
    if (Width(lines.back()) + gap + Width(word) <= columns) {
      lines.back().append(gap, ' ').append(word);
      continue;
    }
    if (!lines.back().empty()) lines.emplace_back();
    while (Width(word) > columns) {
      lines.back() = FirstCharacters(word, columns);
      word = LastCharacters(word, Width(word) - columns);
      lines.emplace_back();
    }
    // The rest of a broken word stays on the open line, where the next word may still join it.
    lines.back() = word;
  }
  return lines;
}

std::vector<std::string> SplitLines(std::string_view text) {
  constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
  if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
  if (text.ends_with('\x1A')) text.remove_suffix(1);
  // Lines end in LF unless none does. The CRs in front of an LF belong to its line end, since a
  // file converted twice holds CR CR LF; any other CR is a byte of its line, for the reader to
  // judge as it judges any stray byte.
  const bool has_line_feeds = text.find('\n') != std::string_view::npos;
  const char line_end = has_line_feeds ? '\n' : '\r';
  std::vector<std::string> lines;
  while (!text.empty()) {
    const std::size_t end = text.find(line_end);
    std::string_view line = text.substr(0, end);
    // Reached only by a last line without an end. A text that closes with a line end runs empty
    // first, so "a\nb\n" gives two lines, not three.
    if (end == std::string_view::npos) {
      lines.emplace_back(line);
      break;
    }
    if (has_line_feeds) line = line.substr(0, line.find_last_not_of('\r') + 1);
    lines.emplace_back(line);
    text.remove_prefix(end + 1);
  }
  return lines;
}

std::string JoinLines(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text.append(line).append("\r\n");
  return text;
}

}  // namespace korvane
