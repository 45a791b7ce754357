#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "anisotropy/factor_selection.h"
#include "datafiles/ams_file.h"

namespace korvane::nebrik3 {

/// The seven columns of one row.
struct FactorRow {
  std::optional<double> mean_value;  ///< in the file's own units
  FactorValues factors;
};

struct SpecimenRow {
  std::string name;
  FactorRow values;
};

/// Markers enter neither statistic. A column needs one value for its average and two for its
/// deviation.
struct FactorTable {
  std::vector<SpecimenRow> specimens;
  FactorRow average;
  FactorRow deviation;       ///< of a sample, so with n - 1
  FactorValues mean_tensor;  ///< of the mean of the normed tensors; no values without specimens
};

/// No specimen may be defective.
FactorTable TabulateFactors(std::span<const AmsSpecimenRecord> specimens,
                            const FactorSelection& selection);

}  // namespace korvane::nebrik3
