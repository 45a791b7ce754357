#include "datafiles/ams_file.h"

#include <cmath>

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

StandardAmsFile ReadAmsFile(const Files& files, std::string_view path) {
  return DecodeAmsFile(files.Read(path));
}

StandardAmsFile AmsTargetIn(const Files& files, const FileSnapshot& target) {
  const std::string refusal = "Cannot write " + target.path + ": ";
  if (target.bytes.empty() && !files.Exists(target.path)) return {};
  if (const auto kind = OtherKindOf(Upper(ExtensionOf(target.path)))) {
    throw Failure(refusal + "It is " + std::string(*kind));
  }
  if (!target.bytes.empty() && target.bytes.find('\0') == std::string::npos) {
    throw Failure(refusal + "It holds text, not AMS data");
  }
  return DecodeAmsFile(target.bytes);
}

}  // namespace korvane
