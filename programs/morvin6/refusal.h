#pragma once

#include <concepts>

#include "platform/platform.h"

namespace korvane::morvin6 {

/// An operation does not suit the data or the user's answer, and has changed nothing. Unlike after
/// other failures, work on the same file can go on.
class Refusal : public Failure {
 public:
  using Failure::Failure;
};

/// Runs an operation; when it is refused, shows why and gives false.
bool Attempt(Console& console, const std::invocable auto& operation) {
  try {
    operation();
    return true;
  } catch (const Refusal& refusal) {
    ReportFailure(console, refusal);
    return false;
  }
}

}  // namespace korvane::morvin6
