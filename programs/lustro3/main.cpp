/*
 * Runs the concise outprint as a menu entry of its own.
 */
#include "lustro3/flow.h"

int main() {
  return korvane::RunMenuEntry(korvane::lustro3::RunConciseOutprint);
}
