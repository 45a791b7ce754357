#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "anisotropy/matrix.h"
#include "platform/platform.h"

namespace korvane {

struct FactorSlot {
  int number = 0;                 ///< in the catalogue; 0 in an empty slot
  std::string name = "0       ";  ///< the user's heading, eight characters as stored

  /// The name for a narrow field. Of a right-aligned one the last `kept` characters serve; where
  /// those would not be all of it, it is taken from its beginning, up to `room` characters.
  std::string ShortName(int kept, int room) const;
};

/// The factors that the user has chosen to see, kept in "PAFA.SAV".
struct FactorSelection {
  std::array<FactorSlot, 8> slots;

  /// The slots before the first empty one.
  int Count() const;
};

/// Tables and listings always show the first six slots, filled or not.
inline constexpr int kListedFactors = 6;

/// A factor that is not computable has no value, and is shown as a dash. A formula that failed
/// keeps its marker.
using FactorValues = std::array<std::optional<float>, kListedFactors>;

/// See ComputeAnisotropyFactor; an empty slot gives kFactorFailed.
FactorValues ComputeAnisotropyFactors(const FactorSelection& selection,
                                      const Vector3& principal_values);

/// The same for the listings and the export, where an empty slot has no value either.
FactorValues ListAnisotropyFactors(const FactorSelection& selection,
                                   const Vector3& principal_values);

/// A record of a selection file that should hold a factor number and holds no number, or one too
/// large to be a factor number.
struct FactorNumberFlaw {
  int record = 0;    ///< counted from 1
  std::string text;  ///< as it stands in the file
  std::string why;   ///< in words that follow the record's name, as NumberFlaw has them
};

/// What the contents of a selection file hold: a selection, or none. A file that the dialog has
/// not finished holds none and says nothing; one with a flawed factor number says why.
struct StoredFactors {
  std::optional<FactorSelection> selection;
  std::optional<FactorNumberFlaw> flaw;
};

/// Each factor number is the whole number nearest to the number in its record, a tie rounded
/// away from zero as the file's own pattern rounds it, so " 8.6" is 9 and " 9.5" is 10. A blank
/// record is an empty slot.
StoredFactors DecodeFactorSelection(std::string_view contents);

/// The first seven records mean nothing to the suite and are kept from the `old_contents`.
std::string EncodeFactorSelection(const FactorSelection& selection,
                                  std::string_view old_contents = {});

enum class FactorDialog { OnlyWhenMissing, Always };

/// The stored selection, after the user has had the chance to change it if the dialog is shown.
/// Does not return before a valid one is stored. Leaves the screen cleared.
FactorSelection SelectAnisotropyFactors(Platform& platform,
                                        FactorDialog dialog = FactorDialog::OnlyWhenMissing);

}  // namespace korvane
