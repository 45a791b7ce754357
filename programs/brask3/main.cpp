/*
 * Passes RunQuickView to RunMenuEntry, whose result becomes the exit status.
 */
#include "brask3/flow.h"

int main() {
  return korvane::RunMenuEntry(korvane::brask3::RunQuickView);
}
