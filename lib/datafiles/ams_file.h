#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "anisotropy/tensor.h"
#include "datafiles/locality.h"
#include "datafiles/record_file.h"
#include "platform/files.h"

/// The standard AMS data file, which every analysis reads; docs/file-formats.md has its bytes.
namespace korvane {

/// The letters, from the symbol table, of a kind of foliation and a kind of lineation.
struct StructureCode {
  static constexpr char kNone = '0';

  char foliation = kNone;
  char lineation = kNone;  ///< kNone beside a foliation stands for its strike line

  /// The first two characters of a text, filled up with blanks.
  static StructureCode From(std::string_view text);
  std::string Text() const { return {foliation, lineation}; }

  bool operator==(const StructureCode&) const = default;
};

inline constexpr StructureCode kNoFabric{'0', '0'};
/// In the first set: the tensor has not yet been turned into geographic coordinates.
inline constexpr StructureCode kSpecimenSystem{'S', 'S'};

/// The trend of the strike line of a plane, from its azimuth of dip.
template <typename Number>
constexpr Number StrikeOf(Number dip_azimuth) {
  return static_cast<Number>(dip_azimuth < 90 ? dip_azimuth + 270 : dip_azimuth - 90);
}

/// A mesoscopic foliation and lineation, in whole degrees. Two zeros mean "not measured".
struct FabricSet {
  StructureCode code;
  std::int16_t dip_azimuth = 0;
  std::int16_t dip = 0;  ///< above 90 when the plane is overturned
  std::int16_t trend = 0;
  std::int16_t plunge = 0;

  bool operator==(const FabricSet&) const = default;
};

/// The set with the angles that its code dictates: all zero for "00", and the strike line for a
/// foliation without a lineation letter.
FabricSet WithImpliedAngles(FabricSet set);

struct AmsSpecimenRecord {
  static constexpr std::size_t kNameWidth = 12;

  std::string name;           ///< once read, as stored: twelve characters
  float characteristic = 0;   ///< the signed mean susceptibility, or the measuring field
  float norming_factor = 0;   ///< what the measured tensor was divided by
  TensorComponents tensor{};  ///< normed
  std::array<FabricSet, 2> fabric{};

  /// The name in twelve columns, filled up with blanks whatever the file pads it with.
  std::string ListedName() const;

  /// The norming factor or a diagonal component is zero, or a number is not finite.
  bool IsDefective() const;

  /// Km in the file's own units: the norming factor with the sign of the characteristic.
  double SignedMean() const;

  /// The mean of the tensor's diagonal, in the file's own units.
  double TensorMean() const;

  bool operator==(const AmsSpecimenRecord&) const = default;
};

Matrix3 LoadTensorFromRecord(const AmsSpecimenRecord& record);

/// Of the normed tensor. Throws std::domain_error when it is not finite.
PrincipalAxes SpecimenPrincipalDirections(const AmsSpecimenRecord& record);

struct AmsLocalityHeader {
  Locality locality;
  std::array<char, 4> spare{};

  bool operator==(const AmsLocalityHeader&) const = default;
};

using StandardAmsFile = RecordFile<AmsLocalityHeader, AmsSpecimenRecord>;

/// As many as the 16-bit count allows.
inline constexpr std::size_t kMostAmsSpecimens = 32765;

/// Any bytes make a file: the count is bounded by the whole records that are there.
StandardAmsFile DecodeAmsFile(std::string_view bytes);

/// Throws Failure when the file has more specimens than it can count.
std::string EncodeAmsFile(const StandardAmsFile& file);

/// Decodes a file that can hold AMS data, and throws Failure, starting with `refusal` and the path,
/// for one that cannot: the suite knows its extension as that of another kind of file, or its
/// contents are none that an AMS writer makes. Such contents are text without the zero bytes of
/// small counts and angles, a count that its records cannot explain together with a record whose
/// name or codes hold control characters, or a header whose text fields hold them, also where the
/// file is shorter than its header. Only in front of specimens as a person types them is such a
/// header a flaw of its fields, for the viewer to show and mend: every one that the count takes
/// in, or every record where it takes in none, has a name, whole characters in its name and codes,
/// and angles of a few turns at most, which no picture or archive has by chance.
StandardAmsFile AmsFileIn(const FileSnapshot& file, std::string_view refusal = "Cannot use");

/// For reading only: a change starts from a FileSnapshot.
StandardAmsFile ReadAmsFile(const Files& files, std::string_view path);

/// The file into which new specimens are to go, as it stands: empty when it is new, and refused as
/// AmsFileIn refuses when it exists.
StandardAmsFile AmsTargetIn(const Files& files, const FileSnapshot& target);

}  // namespace korvane
