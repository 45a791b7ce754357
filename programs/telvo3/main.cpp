/*
 * Hands the direction statistics to RunMenuEntry, whose result becomes the exit code.
 */
#include "telvo3/flow.h"

int main() {
  return korvane::RunMenuEntry(korvane::telvo3::RunDirectionStatistics);
}
