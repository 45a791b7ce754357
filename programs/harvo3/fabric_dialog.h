#pragma once

#include <functional>

#include "datafiles/ams_file.h"
#include "datafiles/handoff.h"
#include "platform/console.h"

namespace korvane::harvo3 {

/// Gives a specimen the fabric sets with which it is pooled. It may ask the user for them.
using FabricTreatment = std::function<void(AmsSpecimenRecord&)>;

/// Asks what the mode needs to know before the first specimen.
FabricTreatment AskFabricTreatment(Console& console, PoolingList::Fabric mode);

}  // namespace korvane::harvo3
