#pragma once

#include <string>
#include <vector>

#include "datafiles/data_kind.h"
#include "lustro3/values.h"

namespace korvane::lustro3 {

/// What an outprint or an export is made from.
struct Source {
  std::string base_name;
  DataKind data_kind;
  FactorSelection selection;
  std::vector<AmsSpecimenRecord> specimens;  ///< none of them defective

  OutprintValues ValuesOf(const AmsSpecimenRecord& record, const ReferenceCodes& codes) const {
    return ComputeOutprintValues(record, codes, selection, data_kind.unit_factor);
  }
};

}  // namespace korvane::lustro3
