#pragma once

#include <string>

#include "datafiles/ams_file.h"
#include "datafiles/geological_file.h"

/// The changes that the record viewers make. What is refused throws Failure with the reason.
namespace korvane::veskin3 {

/// Records and columns are numbered as the viewers show them; record 1 is the locality.
struct Correction {
  int record = 0;
  int column = 0;
  std::string value;
};

/// A text is cut to its field, as when it was first typed. A number must be one, and must fit.
StandardAmsFile Corrected(StandardAmsFile file, const Correction& correction);
GeologicalFile Corrected(GeologicalFile file, const Correction& correction);

/// Only a counted specimen can be deleted. The records beyond the count move up behind it.
StandardAmsFile WithoutRecord(StandardAmsFile file, int record);
GeologicalFile WithoutRecord(GeologicalFile file, int record);

}  // namespace korvane::veskin3
