/*
 * Runs the manual viewer through RunMenuEntry, whose result becomes the exit status.
 */
#include "wirlan3/flow.h"

int main() {
  return korvane::RunMenuEntry(korvane::wirlan3::RunManualViewer);
}
