/*
 * Hands the curve evaluation to RunProgram and returns its result.
 */
#include "morvin6/flow.h"

int main() {
  return korvane::RunProgram(korvane::morvin6::RunCurveEvaluation);
}
