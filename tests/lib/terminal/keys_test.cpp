/*
 * Checks how the bytes of a terminal become keys, with each case giving a string of bytes and the
 * keys expected from it. KeysOf plays the part of the reader: it asks for a complete keystroke
 * after each byte and settles an unfinished one only when no bytes are left.
 */
#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "platform/terminal/keys.h"

namespace korvane {
namespace {

using enum Key;

struct Case {
  std::string bytes;
  std::vector<Key> keys;
};

/// Feeds the bytes one by one, as they may arrive, and then falls silent.
std::vector<Key> KeysOf(std::string_view bytes) {
  std::vector<Key> keys;
  std::string unread;
  while (!bytes.empty() || !unread.empty()) {
    std::optional<Keystroke> stroke = CompleteKeystroke(unread);
    if (!stroke && !bytes.empty()) {
      unread += bytes.front();
      bytes.remove_prefix(1);
      continue;
    }
    if (!stroke) stroke = InterruptedKeystroke(unread);
    if (stroke->key) keys.push_back(*stroke->key);
    // A keystroke without a key still has a length, so unknown sequences are removed without a
    // trace and the loop moves on.
    unread.erase(0, stroke->length);
  }
  return keys;
}

void Check(const std::vector<Case>& cases) {
  for (const auto& [bytes, keys] : cases) {
    EXPECT_EQ(KeysOf(bytes), keys) << testing::PrintToString(bytes);
  }
}

TEST(TerminalKeys, KnowsTheNamedKeysOfEveryTerminal) {
  // Here \r and \n are two separate Enters, whereas the display tests expect \r\n to answer only
  // one question.
  Check({
      {"\33[A\33[B\33[C\33[D\33[H\33[F", {Up, Down, Right, Left, Home, End}},
      {"\33OA\33OB\33OC\33OD\33OH\33OF", {Up, Down, Right, Left, Home, End}},
      {"\33[1~\33[2~\33[3~\33[4~\33[5~\33[6~", {Home, Insert, Delete, End, PageUp, PageDown}},
      {"\33[1;5A\33[1;2F\33[3;5~\33O5C", {Up, End, Delete, Right}},
      {"\33[7~\33[8$\33[5^\33[6@\33[a\33Od", {Home, End, PageUp, PageDown, Up, Left}},
      {"\33OM\33Oq\33On", {Enter, KeyOf('1'), KeyOf('.')}},
      {"\r\n\177\b\t", {Enter, Enter, Backspace, Backspace, Tab}},
  });
}

TEST(TerminalKeys, EscapeCostsNoKeyThatFollowsIt) {
  // Escape followed by an ordinary character is two keys, not a combination. The sequences broken
  // off right after "O" or "[" also come out as single keys.
  Check({
      {"\33", {Escape}},
      {"\33\33", {Escape, Escape}},
      {"\33y", {Escape, KeyOf('y')}},
      {"\33\33[B", {Escape, Down}},
      {"\33ž", {Escape, KeyOf(U'ž')}},
      {"\33O", {Escape, KeyOf('O')}},
      {"\33O\r", {Escape, KeyOf('O'), Enter}},
      {"\33[\r", {Escape, KeyOf('['), Enter}},
  });
}

TEST(TerminalKeys, SwallowsWhatItDoesNotKnow) {
  // Once it has parameters, an unfinished sequence vanishes whole, and a new Escape inside it
  // starts afresh. The long number exceeds 64 bits and must do no harm.
  Check({
      {"\33OP\33[15~\33[24;2~\33[[A\33[Z\33[?1;2cx", {KeyOf('x')}},
      {"\33[200~a\33[201~", {KeyOf('a')}},
      {"\33[99999999999999999999~x", {KeyOf('x')}},
      {"\33[1;", {}},
      {"\33[1;\33[A", {Up}},
  });
}

TEST(TerminalKeys, DecodesUtf8AndDropsBrokenCharacters) {
  // The broken ones are a character cut short by "x", a stray continuation byte, a byte that UTF-8
  // never uses, an overlong zero, a surrogate and a character cut off by the end.
  Check({
      {"é€𝛘", {KeyOf(U'é'), KeyOf(U'€'), KeyOf(U'𝛘')}},
      {"\xE9x\x80\xFF\xC0\x80\xED\xA0\x80y\xE2\x82", {KeyOf('x'), KeyOf('y')}},
  });
}

}  // namespace
}  // namespace korvane
