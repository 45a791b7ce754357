/*
 * Runs the contour diagram as a menu entry of its own.
 */
#include "krimbel3/flow.h"

int main() {
  return korvane::RunMenuEntry(korvane::krimbel3::RunContourDiagram);
}
