/*
 * Hands RunEditor to RunMenuEntry, whose result is the exit code.
 */
#include "veskin3/flow.h"

int main() {
  return korvane::RunMenuEntry(korvane::veskin3::RunEditor);
}
