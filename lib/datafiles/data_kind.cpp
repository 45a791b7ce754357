#include "datafiles/data_kind.h"

namespace korvane {

std::optional<DataKind> DescribeDataKind(std::string_view extension) {
  if (extension == "RAN" || extension == "POO") return DataKind{"AMS", "[SI]", "  Km", 1e-6};
  if (extension == "ARE" || extension == "ARP") return DataKind{"ARM", "[SI]", "  Rm", 1};
  if (extension == "EDT") return DataKind{"EDT", "[J/m3]", "  Iv", 1};
  if (extension == "ASF") return DataKind{"ASF", "[SI]", "  Km", 1e-6};
  if (extension == "ASP") return DataKind{"ASP", "[SI]", "  Km", 1e-6};
  return std::nullopt;
}

}  // namespace korvane
