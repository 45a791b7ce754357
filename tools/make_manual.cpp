// Turns the text of the manual into the records that the manual viewer reads:
//
//     make_manual <output> <text>
//
// A line "@ 43" starts the chapter whose first record is 43. What stands before the first such line
// is dropped.

#include <filesystem>
#include <string>
#include <vector>

#include "platform/failure.h"
#include "platform/files.h"
#include "run_tool.h"
#include "text/numbers.h"
#include "text/strings.h"

namespace korvane {
namespace {

constexpr std::size_t kLineWidth = 80;

void MakeManual(const std::vector<std::string>& arguments) {
  if (arguments.size() != 2) throw Failure("Usage: make_manual <output> <text>");
  std::vector<std::string> records;
  bool in_chapter = false;
  for (const std::string& line : SplitLines(ReadHostFile(arguments[1], arguments[1]))) {
    if (line.starts_with("@ ")) {
      const int before = RoundToInteger(LeadingNumber(line.substr(2))).value_or(0) - 1;
      if (std::ssize(records) > before)
        throw Failure("The chapter before " + line + " is too long");
      records.resize(before, Blanks(kLineWidth));
      in_chapter = true;
    } else if (in_chapter) {
      if (line.size() > kLineWidth) throw Failure("This line is too long: " + line);
      records.push_back(FixedField(line, kLineWidth));
    }
  }
  PendingFile(std::filesystem::absolute(arguments[0]), JoinLines(records), arguments[0]).Commit();
}

}  // namespace
}  // namespace korvane

int main(int argc, char** argv) {
  return korvane::RunTool(korvane::MakeManual, {argv + 1, argv + argc});
}
