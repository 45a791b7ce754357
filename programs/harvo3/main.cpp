/*
 * Hands the pooling to RunMenuEntry, whose result becomes the exit status.
 */
#include "harvo3/flow.h"

int main() {
  return korvane::RunMenuEntry(korvane::harvo3::RunPooling);
}
