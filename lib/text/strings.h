#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

/// Texts are UTF-8 throughout. Bytes that are not (old data files hold some) pass through unharmed.
namespace korvane {

/// A stray byte b becomes the code 0xDC00 + b, which EncodeUtf8 turns back into that byte.
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view text);
/// Whether every byte belongs to a character: no stray byte among them.
bool IsUtf8(std::string_view text);

/// The number of columns that a text takes: one for each character.
int Width(std::string_view text);

/// The columns that a terminal gives a character: 2 for a double-width one, 0 for a combining one,
/// and -1 for one that it may not know.
int TerminalColumns(char32_t character);

char32_t Upper(char32_t character);
std::string Upper(std::string_view text);
/// Changes the letters A to Z only.
std::string Lower(std::string_view text);

/// These drop blanks, tabs and the zero bytes of a field that was never written.
std::string TrimLeft(std::string_view text);
std::string TrimRight(std::string_view text);
std::string Trim(std::string_view text);

/// A byte that no one types: below a blank, or DEL. A tab is one too.
inline bool IsControl(char byte) {
  return static_cast<unsigned char>(byte) < 0x20 || byte == '\x7F';
}

/// The text as a message quotes it: a zero byte or another control character, which would show as
/// nothing or cut the message, is written as "<NUL>" or, say, "<0x1A>". A tab stays a tab.
std::string Visible(std::string_view text);

/// Empty for a count that is not positive.
std::string Blanks(int count);

/// Fill up to `width` columns with blanks; a longer text stays whole.
std::string AlignLeft(std::string_view text, int width);
std::string AlignRight(std::string_view text, int width);

/// At most `count` characters from the start or from the end.
std::string FirstCharacters(std::string_view text, int count);
std::string LastCharacters(std::string_view text, int count);

/// The text as a field of a record: exactly `bytes` long, left-aligned, cut between characters.
std::string FixedField(std::string_view text, std::size_t bytes);

std::vector<std::string> Split(std::string_view text, char separator);

/// The text in lines of at most `columns` characters, broken between words. Only a word that is
/// longer than a line is broken inside.
std::vector<std::string> WholeWordLines(std::string_view text, int columns);

/// A count and the words that agree with it: Counted(3, "record lies", "records lie") gives
/// "3 records lie".
std::string Counted(std::size_t count, std::string_view one, std::string_view more);

/// The lines of a text file, each ended by CR LF or LF, mixed as they may be, or in a file without
/// any LF by a CR alone, as old editors end them. CRs directly before an LF, however many, are part
/// of its line end; any other CR stays in its line. The last line needs no end. A byte-order mark
/// before the first line and an end-of-file mark (character 26) after the last are dropped.
std::vector<std::string> SplitLines(std::string_view text);

/// The contents of a text file: every line ends in CR LF.
std::string JoinLines(const std::vector<std::string>& lines);

}  // namespace korvane
