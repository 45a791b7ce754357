#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include "anisotropy/factor_selection.h"
#include "support/suite.h"

namespace korvane::test {

/// A suite whose folder has the factor selection L, F, P, P', T, U and a small file "FOLD.RAN":
///
///     HINGE       bedding and cleavage, each with its lineation (BL and CS)
///     BROKEN      defective
///     EAST LIMB   bedding alone, striking exactly north (B0)
///     WEST LIMB   BL and CS, but the lineation L was not measured
///     QUARTZITE   diamagnetic, without fabric
///     MARBLE      principal values of mixed signs; BL, but the bedding was not measured
///
/// What tests expect of this file was worked out apart from the suite, with the closed form of the
/// eigenvalues and Rodrigues' rotation formula.
struct FoldSite : Suite {
  FoldSite();

  /// Stores another factor selection, its names left-aligned as when they are typed.
  void SelectFactors(std::initializer_list<FactorSlot> factors) const;
};

/// The lines of a text that begins on the line after the opening of its raw string.
std::vector<std::string> Page(std::string_view text);

}  // namespace korvane::test
