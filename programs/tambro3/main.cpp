/*
 * Hands the separation to RunMenuEntry, whose result becomes the exit code.
 */
#include "tambro3/flow.h"

int main() {
  return korvane::RunMenuEntry(korvane::tambro3::RunLowFieldSeparation);
}
