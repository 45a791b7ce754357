/*
 * Tells the user which specimens or files are turned away, and filters the defective specimens out
 * of a list.
 */
#include "datafiles/screening.h"

namespace korvane {

void AnnounceDefective(Console& console, const AmsSpecimenRecord& record, DefectNotice notice) {
  // Nothing is put between the name and the text, so a notice has to bring its own leading blank.
  console.Write(record.name).Line(notice.text);
  console.Pause(notice.pause);
}

std::vector<AmsSpecimenRecord> UsableSpecimens(Console& console,
                                               std::span<const AmsSpecimenRecord> specimens,
                                               DefectNotice notice) {
  std::vector<AmsSpecimenRecord> usable;
  usable.reserve(specimens.size());
  for (const AmsSpecimenRecord& record : specimens) {
    if (record.IsDefective()) {
      // Each defective specimen has its own pause, so several in a row add up.
      AnnounceDefective(console, record, notice);
    } else {
      usable.push_back(record);
    }
  }
  return usable;
}

void DenyEmptyFile(Console& console, std::string_view consequence) {
  console.Clear().Line().Line("File is empty,").Line(consequence);
  console.Pause(std::chrono::seconds(3));
}

}  // namespace korvane
