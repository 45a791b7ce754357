/*
 * Leads the console dialogue around a store: it repeats failed attempts, checks the target's name,
 * asks how to treat existing specimens and shows a note on the count. RequireLastingName reports
 * by the same Failure that StoreUntilDone catches, so inside an attempt it leads to another try.
 */
#include "dataentry/storing.h"

#include <chrono>
#include <string>

#include "dataentry/questions.h"
#include "platform/failure.h"
#include "platform/paths.h"
#include "text/numbers.h"
#include "text/strings.h"

namespace korvane {

void StoreUntilDone(Console& console, const std::function<void()>& attempt) {
  for (;;) {
    try {
      // A normal return ends the loop. Only a Failure leads to a repeat; an exception of another
      // type passes on to the caller.
      return attempt();
    } catch (const Failure& failure) {
      RefuseAnswer(console, failure.what());
      console.Line("wrong input, repeat, please");
    }
  }
}

void RequireLastingName(const Files& files, std::string_view path) {
  const std::string refusal = std::string("Cannot write ").append(path);
  if (BaseNameOf(path).empty()) throw Failure(refusal + ": The file needs a name");
  if (files.IsScratch(path)) throw Failure(refusal + ": The name is that of a scratch file");
}

StoreMode AskOverwriteOrAppend(Console& console, std::string_view subject, std::size_t specimens,
                               std::size_t uncounted) {
  console.Line();
  SayInWholeWords(console, std::string(subject) + " contains " +
                               StandardNumber(static_cast<double>(specimens)) + " specimens");
  if (uncounted == 1) console.Line("An append keeps the record that lies beyond the count");
  if (uncounted > 1) {
    console.Line("An append keeps the " + std::to_string(uncounted) +
                 " records that lie beyond the count");
  }
  console.Line();
  // The answer is put in upper case, so "o" overwrites too, while an empty or mistyped one
  // appends.
  const bool overwrite = Upper(console.AskLine("overwrite/append (o/a)")) == "O";
  return overwrite ? StoreMode::Overwrite : StoreMode::Append;
}

void TellCountSet(Console& console, const std::optional<std::string>& note) {
  if (!note) return;
  SayInWholeWords(console, *note);
  console.Pause(std::chrono::seconds(3));
}

}  // namespace korvane
