/*
 * Runs the strain modelling through RunMenuEntry, whose result becomes the exit status.
 */
#include "zephran3/flow.h"

int main() {
  return korvane::RunMenuEntry(korvane::zephran3::RunStrainModelling);
}
