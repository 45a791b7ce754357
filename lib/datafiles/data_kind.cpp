/*
 * Two lookups by file extension: one describes the kinds with tensor data, the other names what
 * else the suite stores. Both compare the text exactly as given, so a caller has to pass it in
 * upper case; "ran" finds nothing in either. No extension stands in both, so at most one of them
 * has an answer.
 */
#include "datafiles/data_kind.h"

#include <array>
#include <utility>

namespace korvane {

std::optional<DataKind> DescribeDataKind(std::string_view extension) {
  if (extension == "RAN" || extension == "POO") return DataKind{"AMS", "[SI]", "  Km", 1e-6};
  if (extension == "ARE" || extension == "ARP") return DataKind{"ARM", "[SI]", "  Rm", 1};
  if (extension == "EDT") return DataKind{"EDT", "[J/m3]", "  Iv", 1};
  if (extension == "ASF") return DataKind{"ASF", "[SI]", "  Km", 1e-6};
  if (extension == "ASP") return DataKind{"ASP", "[SI]", "  Km", 1e-6};
  return std::nullopt;
}

std::optional<std::string_view> OtherKindOf(std::string_view extension) {
  // The result is a view of a string literal, so it stays valid after this local table is gone.
  constexpr auto kKinds = std::to_array<std::pair<std::string_view, std::string_view>>({
      {"GED", "a geological file"},
      {"CUR", "a curve file"},
      {"CLW", "a curve file"},
      {"AS1", "a report"},
      {"AS2", "a report"},
      {"AS3", "a report"},
      {"LIF", "a report"},
      {"AEX", "a report"},
      {"AMP", "a report"},
      {"AMO", "a report"},
      {"CUC", "a report"},
      {"SAV", "a settings file"},
      {"FON", "a font file"},
      {"ASC", "a text file"},
      {"TXT", "a text file"},
      {"DAT", "a text file"},
      {"VYB", "a text file"},
      {"AST", "a text file"},
  });
  for (const auto& [known, kind] : kKinds) {
    if (known == extension) return kind;
  }
  return std::nullopt;
}

}  // namespace korvane
