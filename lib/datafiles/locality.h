#pragma once

#include <array>
#include <string>

#include "platform/bytes.h"

namespace korvane {

/// The locality data that head an AMS file and a geological file alike. Every field is text: as
/// stored, padding included, when it was read; cut or padded to its width when it is written.
struct Locality {
  std::string name;
  std::string longitude;
  std::string latitude;
  std::string rock_type;
  std::string stratigraphy;
  std::string lithostratigraphy;
  std::string regional_position;
  std::array<std::string, 4> orientation;  ///< the parameters p1 to p4

  static constexpr std::array<std::size_t, 11> kWidths = {16, 7, 7, 4, 4, 4, 4, 3, 3, 3, 3};

  /// The fields in their stored order, counted from 0.
  std::string& Field(std::size_t index);
  const std::string& Field(std::size_t index) const;

  static Locality Decode(ByteReader& reader);
  std::string Encode() const;

  bool operator==(const Locality&) const = default;
};

}  // namespace korvane
