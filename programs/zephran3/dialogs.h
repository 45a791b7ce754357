#pragma once

#include "platform/console.h"
#include "zephran3/model.h"

namespace korvane::zephran3 {

void ShowHelp(Console& console);

/// The model menu and the dialog of the chosen model. Every value is within the range that the
/// models ask for, and no curve has too many points.
ModelParameters AskModelParameters(Console& console);

enum class Output { Draw, Write, Print, Terminate };

Output AskOutput(Console& console);

}  // namespace korvane::zephran3
