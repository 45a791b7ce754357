#include "datafiles/ams_file.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <optional>

#include "datafiles/data_kind.h"
#include "platform/bytes.h"
#include "platform/paths.h"
#include "text/strings.h"

namespace korvane {
namespace {

static_assert(sizeof(FabricSet) == 10, "A fabric set is stored as it lies in memory");

AmsSpecimenRecord DecodeSpecimen(ByteReader& reader) {
  return {.name = std::string(reader.Take(AmsSpecimenRecord::kNameWidth)),
          .characteristic = reader.Read<float>(),
          .norming_factor = reader.Read<float>(),
          .tensor = reader.Read<TensorComponents>(),
          .fabric = {reader.Read<FabricSet>(), reader.Read<FabricSet>()}};
}

void AppendSpecimen(std::string& bytes, const AmsSpecimenRecord& record) {
  bytes += FixedField(record.name, AmsSpecimenRecord::kNameWidth);
  AppendBytes(bytes, record.characteristic);
  AppendBytes(bytes, record.norming_factor);
  AppendBytes(bytes, record.tensor);
  AppendBytes(bytes, record.fabric);
}

/// As an AMS writer leaves a text field: characters that can be typed, padded with blanks, or
/// with zero bytes where the field, or its end, was never written.
bool IsWrittenText(std::string_view field) {
  const std::size_t end = std::min(field.find('\0'), field.size());
  return std::ranges::none_of(field.substr(0, end), IsControl) &&
         field.find_first_not_of('\0', end) == std::string_view::npos;
}

bool HoldsLocality(std::string_view header) {
  std::size_t offset = sizeof(std::int16_t);
  for (const std::size_t width : Locality::kWidths) {
    if (!IsWrittenText(header.substr(offset, width))) return false;
    offset += width;
  }
  return true;
}

bool HoldsSpecimen(std::string_view record) {
  constexpr std::size_t kFirstCode = 44;
  constexpr std::size_t kSecondCode = 54;
  return IsWrittenText(record.substr(0, AmsSpecimenRecord::kNameWidth)) &&
         IsWrittenText(record.substr(kFirstCode, 2)) &&
         IsWrittenText(record.substr(kSecondCode, 2));
}

constexpr std::string_view kNoHeader =
    "It holds no AMS data: record 1 is not the header of an AMS file";

/// Whether a record holds a specimen as a person types it, as the bytes of a picture or an archive
/// do not by chance, whatever its size or colour: a name, names and codes in whole characters, and
/// angles of a few turns at most. Where the bytes of a picture of one colour pass for a name, some
/// angle is two of them, and two bytes whose second is a character of text, or a part of one,
/// read more than 2800 from 0.
bool ShowsTypedSpecimen(std::string_view record) {
  constexpr int kFarthestAngle = 4 * 360;
  ByteReader reader(record);
  const AmsSpecimenRecord specimen = DecodeSpecimen(reader);
  const auto is_text = [](std::string_view field) { return IsWrittenText(field) && IsUtf8(field); };
  const auto is_near = [](std::int16_t angle) { return std::abs(angle) <= kFarthestAngle; };
  return is_text(specimen.name) && !Trim(specimen.name).empty() &&
         std::ranges::all_of(specimen.fabric, [&](const FabricSet& set) {
           return is_text(std::string{set.code.foliation, set.code.lineation}) &&
                  std::ranges::all_of(std::array{set.dip_azimuth, set.dip, set.trend, set.plunge},
                                      is_near);
         });
}

/// The first of the records from 2 to `last` that fails `holds`.
std::optional<std::size_t> FirstWithout(bool (*holds)(std::string_view), std::string_view bytes,
                                        std::size_t last) {
  for (std::size_t number = 2; number <= last; ++number) {
    if (!holds(bytes.substr((number - 1) * kDataRecordSize, kDataRecordSize))) return number;
  }
  return std::nullopt;
}

/// Why the bytes cannot be those of an AMS file. A damaged count alone, records beyond it, or a
/// piece of a record at the end are no reason: every AMS writer leaves them at times. Nor is a
/// byte in the header that no one types, in front of specimens as a person types them.
std::optional<std::string> WhyNoAmsData(std::string_view bytes) {
  if (bytes.empty()) return std::nullopt;
  if (bytes.find('\0') == std::string_view::npos) return "It holds text, not AMS data";
  // A header cut off within its record is judged by what is left of it.
  std::string header(bytes.substr(0, kDataRecordSize));
  header.resize(kDataRecordSize, '\0');
  const bool has_locality = HoldsLocality(header);
  const std::size_t records = bytes.size() / kDataRecordSize;
  if (records == 0) return has_locality ? std::nullopt : std::optional<std::string>(kNoHeader);
  ByteReader reader(bytes);
  const std::int16_t count = reader.Read<std::int16_t>();
  const bool count_fits = count >= 2 && static_cast<std::size_t>(count) <= records + 1;
  if (has_locality) {
    if (count_fits) return std::nullopt;
    const std::optional<std::size_t> stray = FirstWithout(HoldsSpecimen, bytes, records);
    if (!stray) return std::nullopt;
    return "It holds no AMS data: its count " + std::to_string(count) + " does not fit its " +
           std::to_string(records) + " records, and record " + std::to_string(*stray) +
           " holds no specimen";
  }
  // The specimens that the count takes in, or, where it takes in none, all records.
  const std::size_t last = count_fits && count > 2 ? static_cast<std::size_t>(count) - 1 : records;
  if (last >= 2 && !FirstWithout(ShowsTypedSpecimen, bytes, last)) return std::nullopt;
  return std::string(kNoHeader);
}

}  // namespace

StructureCode StructureCode::From(std::string_view text) {
  const std::string letters = FixedField(text, 2);
  return {letters[0], letters[1]};
}

std::string AmsSpecimenRecord::ListedName() const {
  return AlignLeft(TrimRight(name), kNameWidth);
}

FabricSet WithImpliedAngles(FabricSet set) {
  if (set.code == kNoFabric) return {};
  if (set.code.lineation != StructureCode::kNone) return set;
  return {set.code, set.dip_azimuth, set.dip, StrikeOf(set.dip_azimuth), 0};
}

bool AmsSpecimenRecord::IsDefective() const {
  return norming_factor == 0 || tensor[0] == 0 || tensor[1] == 0 || tensor[2] == 0 ||
         !std::isfinite(characteristic) || !std::isfinite(norming_factor) || !IsFinite(tensor);
}

double AmsSpecimenRecord::SignedMean() const {
  return characteristic == 0 ? 0 : characteristic < 0 ? -norming_factor : norming_factor;
}

double AmsSpecimenRecord::TensorMean() const {
  return MatrixOf(tensor).Trace() / 3 * norming_factor;
}

Matrix3 LoadTensorFromRecord(const AmsSpecimenRecord& record) {
  return MatrixOf(record.tensor);
}

PrincipalAxes SpecimenPrincipalDirections(const AmsSpecimenRecord& record) {
  return PrincipalAxesOf(LoadTensorFromRecord(record));
}

StandardAmsFile DecodeAmsFile(std::string_view bytes) {
  StandardAmsFile file;
  const std::size_t in_whole_records = bytes.size() - bytes.size() % kDataRecordSize;
  file.fragment = bytes.substr(in_whole_records);
  if (in_whole_records == 0) return file;
  ByteReader reader(bytes.substr(0, in_whole_records));
  const std::int16_t count = reader.Read<std::int16_t>();
  file.header = {Locality::Decode(reader), reader.Read<decltype(file.header.spare)>()};
  while (!reader.AtEnd()) {
    (std::ssize(file.specimens) < count - 2 ? file.specimens : file.uncounted)
        .push_back(DecodeSpecimen(reader));
  }
  if (count != std::ssize(file.specimens) + 2) {
    file.false_count = {std::to_string(count), static_cast<double>(count)};
  }
  return file;
}

std::string EncodeAmsFile(const StandardAmsFile& file) {
  if (file.specimens.size() > kMostAmsSpecimens) {
    throw Failure("A data file holds at most " + std::to_string(kMostAmsSpecimens) + " specimens");
  }
  std::string bytes;
  AppendBytes(bytes, static_cast<std::int16_t>(file.StoredCount()));
  bytes += file.header.locality.Encode();
  AppendBytes(bytes, file.header.spare);
  for (const AmsSpecimenRecord& record : file.specimens) AppendSpecimen(bytes, record);
  for (const AmsSpecimenRecord& record : file.uncounted) AppendSpecimen(bytes, record);
  return bytes + file.fragment;
}

StandardAmsFile AmsFileIn(const FileSnapshot& file, std::string_view refusal) {
  const auto refuse = [&](std::string_view cause) {
    return Failure(std::string(refusal).append(" ").append(file.path).append(": ").append(cause));
  };
  if (const auto kind = OtherKindOf(Upper(ExtensionOf(file.path)))) {
    throw refuse("Its extension is that of " + std::string(*kind));
  }
  if (const auto flaw = WhyNoAmsData(file.bytes)) throw refuse(*flaw);
  return DecodeAmsFile(file.bytes);
}

StandardAmsFile ReadAmsFile(const Files& files, std::string_view path) {
  return AmsFileIn({std::string(path), files.Read(path)});
}

StandardAmsFile AmsTargetIn(const Files& files, const FileSnapshot& target) {
  if (target.bytes.empty() && !files.Exists(target.path)) return {};
  return AmsFileIn(target, "Cannot write");
}

}  // namespace korvane
