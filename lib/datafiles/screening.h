#pragma once

#include <chrono>
#include <span>
#include <string_view>
#include <vector>

#include "datafiles/ams_file.h"
#include "platform/console.h"

/// How the analysis programs turn away what they cannot use.
namespace korvane {

/// What follows the name of a defective specimen, and for how long it is shown.
struct DefectNotice {
  std::string_view text = " - Defected Record (processing denied)";
  std::chrono::seconds pause{3};
};

void AnnounceDefective(Console& console, const AmsSpecimenRecord& record, DefectNotice notice = {});

/// The specimens that are not defective, in their order; each of the others is announced.
std::vector<AmsSpecimenRecord> UsableSpecimens(Console& console,
                                               std::span<const AmsSpecimenRecord> specimens,
                                               DefectNotice notice = {});

/// Shows "File is empty," and its consequence on a cleared screen, for three seconds.
void DenyEmptyFile(Console& console, std::string_view consequence = "processing denied");

}  // namespace korvane
