#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "datafiles/ams_file.h"
#include "faskor3/orientation_tensor.h"

/// The unit vectors of one fabric element, one for each specimen that has the element and is not
/// defective.
namespace korvane::faskor3 {

using Specimens = std::span<const AmsSpecimenRecord>;

/// The magnetic foliation is normal to K3, and the magnetic lineation is K1. Geographic system.
std::vector<Vector3> MagneticDirections(Specimens specimens, Element element);

enum class System { Palaeogeographic, Tectonic };

/// The same in a system of a reference code.
std::vector<Vector3> MagneticDirections(Specimens specimens, Element element, System system,
                                        std::string_view code);

/// The measured element that has this letter, in the geographic system.
std::vector<Vector3> MesoscopicDirections(Specimens specimens, Element element, char letter);

}  // namespace korvane::faskor3
