#include "datafiles/geological_file.h"

#include "platform/bytes.h"
#include "text/numbers.h"
#include "text/strings.h"

namespace korvane {
namespace {

constexpr std::size_t kCountWidth = 4;
constexpr std::size_t kLineWidth = kDataRecordSize - 2;

auto FieldsOf(auto& record) {
  auto& [first, second] = record.fabric;
  return std::array{&record.name, &record.azimuth, &record.dip,   &first.code,  &first.dip_azimuth,
                    &first.dip,   &first.trend,    &first.plunge, &second.code, &second.dip_azimuth,
                    &second.dip,  &second.trend,   &second.plunge};
}

std::string RecordOf(std::string_view line) {
  return FixedField(line, kLineWidth) + "\r\n";
}

/// A text editor may have saved the file with bare line feeds, which would shift every record.
std::string WithFullLineEnds(std::string_view bytes) {
  if (bytes.size() <= kLineWidth || bytes[kLineWidth] != '\n') return std::string(bytes);
  std::string records;
  for (const std::string& line : SplitLines(bytes)) records += RecordOf(line);
  return records;
}

GeologicalSpecimenRecord DecodeSpecimen(ByteReader reader) {
  GeologicalSpecimenRecord record;
  for (std::size_t i = 0; i < GeologicalSpecimenRecord::kFieldCount; ++i) {
    record.Field(i) = reader.Take(GeologicalSpecimenRecord::WidthOf(i));
  }
  return record;
}

std::string EncodeSpecimen(const GeologicalSpecimenRecord& record) {
  std::string line;
  for (std::size_t i = 0; i < GeologicalSpecimenRecord::kFieldCount; ++i) {
    line += FixedField(record.Field(i), GeologicalSpecimenRecord::WidthOf(i));
  }
  return RecordOf(line);
}

std::string CountField(const GeologicalFile& file) {
  const auto count = static_cast<double>(file.StoredCount());
  if (LeadingNumber(file.header.count_text) == count) return file.header.count_text;
  if (file.specimens.size() > kMostGeologicalSpecimens) {
    throw Failure("A geological file holds at most " + std::to_string(kMostGeologicalSpecimens) +
                  " specimens");
  }
  return NumberText(count);
}

}  // namespace

std::string FormatAngle4(double degrees) {
  constexpr int kWidth = kGeologicalFieldWidth;
  const std::string text = NumberText(RoundHalfUp(degrees));
  return Width(text) > kWidth ? "%" + LastCharacters(text, kWidth - 1) : AlignRight(text, kWidth);
}

std::string& GeologicalSpecimenRecord::Field(std::size_t index) {
  return *FieldsOf(*this).at(index);
}

const std::string& GeologicalSpecimenRecord::Field(std::size_t index) const {
  return *FieldsOf(*this).at(index);
}

GeologicalFile DecodeGeologicalFile(std::string_view bytes) {
  const std::string records = WithFullLineEnds(bytes);
  GeologicalFile file;
  if (records.size() < kDataRecordSize) return file;

  ByteReader reader(records);
  ByteReader header(reader.Take(kDataRecordSize));
  file.header.count_text = header.Take(kCountWidth);
  file.header.locality = Locality::Decode(header);
  const double count = LeadingNumber(file.header.count_text);
  for (std::size_t number = 2; number <= records.size() / kDataRecordSize; ++number) {
    (static_cast<double>(number) < count ? file.specimens : file.uncounted)
        .push_back(DecodeSpecimen(ByteReader(reader.Take(kDataRecordSize))));
  }
  return file;
}

std::string EncodeGeologicalFile(const GeologicalFile& file) {
  std::string bytes =
      RecordOf(FixedField(CountField(file), kCountWidth) + file.header.locality.Encode());
  for (int number = 2; number <= file.LastRecord(); ++number) {
    bytes += EncodeSpecimen(file.RecordAt(number));
  }
  return bytes;
}

GeologicalFile ReadGeologicalFile(const Files& files, std::string_view path) {
  GeologicalFile file = DecodeGeologicalFile(files.Read(path));
  if (file == GeologicalFile{}) {
    throw Failure(std::string("Cannot use ").append(path) + ": It holds no locality data");
  }
  return file;
}

void WriteGeologicalFile(const Files& files, std::string_view path, const GeologicalFile& file) {
  files.Write(path, EncodeGeologicalFile(file));
}

}  // namespace korvane
