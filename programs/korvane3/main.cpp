/*
 * Runs the main menu through RunProgram, whose result becomes the exit code.
 */
#include "korvane3/flow.h"

int main() {
  return korvane::RunProgram(korvane::korvane3::RunMainMenu);
}
