/*
 * Starts the parameter plot program and returns its exit code.
 */
#include "gundra3/flow.h"

int main() {
  return korvane::RunMenuEntry(korvane::gundra3::RunParameterPlot);
}
