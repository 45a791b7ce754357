#pragma once

#include "platform/console.h"
#include "platform/files.h"
#include "text/column_writer.h"

namespace korvane {

/// The line printer: the queue that KORVANE_PRINTER names, or else the end of "printer.txt" in the
/// working directory.
class Printer {
 public:
  Printer(Console& console, const Files& files) : console_(console), files_(files) {}

  /// When the queue refuses, the job goes to the file and the user is told.
  /// Throws Failure when the file cannot be written.
  void Print(const TextReport& job);

 private:
  Console& console_;
  const Files& files_;
};

}  // namespace korvane
