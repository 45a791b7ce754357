/*
 * Starts the orientation tensor program and returns its exit code.
 */
#include "faskor3/flow.h"

int main() {
  return korvane::RunMenuEntry(korvane::faskor3::RunOrientationTensor);
}
