/*
 * Runs the separation through RunMenuEntry, whose result is the exit code.
 */
#include "quintel3/flow.h"

int main() {
  return korvane::RunMenuEntry(korvane::quintel3::RunParaFerroSeparation);
}
