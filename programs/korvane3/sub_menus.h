#pragma once

#include "korvane3/launcher.h"

/// The entries of the main menu that ask something more. Each returns to go back to the main menu.
namespace korvane::korvane3 {

void CompletePlottingMenu(Launcher& launcher);
void PoolWholeFiles(Launcher& launcher);
void CompletePoolingOffer(Launcher& launcher);
void AdditionalEditOffer(Launcher& launcher);

enum class Outcome { Finished, Abandoned };
Outcome AuxiliaryMenu(Launcher& launcher);

}  // namespace korvane::korvane3
