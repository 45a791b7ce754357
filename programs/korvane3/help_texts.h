/*
 * Help screens filled from supplied text files, for the auxiliary menu.
 */
#pragma once

#include "platform/platform.h"

namespace korvane::korvane3 {

void ShowExtensionList(Platform& platform);
void ShowFileStructures(Platform& platform);

}  // namespace korvane::korvane3
