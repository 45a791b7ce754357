/*
 * Puts the eleven fields of a locality into one ordered list, which reading, writing and access by
 * index all go through.
 */
#include "datafiles/locality.h"

#include "text/strings.h"

namespace korvane {
namespace {

// The order has to match kWidths, which is paired with it by position alone.
auto FieldsOf(auto& locality) {
  auto& [p1, p2, p3, p4] = locality.orientation;
  return std::array{&locality.name,
                    &locality.longitude,
                    &locality.latitude,
                    &locality.rock_type,
                    &locality.stratigraphy,
                    &locality.lithostratigraphy,
                    &locality.regional_position,
                    &p1,
                    &p2,
                    &p3,
                    &p4};
}

}  // namespace

std::string& Locality::Field(std::size_t index) {
  return *FieldsOf(*this).at(index);
}

const std::string& Locality::Field(std::size_t index) const {
  return *FieldsOf(*this).at(index);
}

// The reader must stand at the first column of the locality, so a geological file takes its count
// off first. It is left just behind the last orientation parameter.
Locality Locality::Decode(ByteReader& reader) {
  Locality locality;
  for (std::size_t i = 0; i < kWidths.size(); ++i) locality.Field(i) = reader.Take(kWidths[i]);
  return locality;
}

std::string Locality::Encode() const {
  const auto fields = FieldsOf(*this);
  std::string bytes;
  for (std::size_t i = 0; i < kWidths.size(); ++i) bytes += FixedField(*fields[i], kWidths[i]);
  return bytes;
}

}  // namespace korvane
