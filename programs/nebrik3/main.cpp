/*
 * Runs the factor listing through RunMenuEntry, whose result is the exit code.
 */
#include "nebrik3/flow.h"

int main() {
  return korvane::RunMenuEntry(korvane::nebrik3::RunFactorListing);
}
