/*
 * Turns the text lines of a geological file into records and back. Decoding splits the bytes into
 * lines, refuses those whose columns may have moved, brings the rest to 62 characters and cuts
 * them into fields; the count in the first line then decides which records are counted specimens.
 * Encoding rebuilds each line in its fixed width, counted and uncounted alike. Failures from
 * decoding carry no path until one of the two functions that take a snapshot puts it in front.
 */
#include "datafiles/geological_file.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "platform/bytes.h"
#include "text/numbers.h"
#include "text/strings.h"

namespace korvane {
namespace {

constexpr std::size_t kCountWidth = 4;
// The two characters left out are the line end that RecordOf adds. Both kinds of line fill the
// other 62: 4 for the count and 58 for the locality, or 12 + 12 * 4 for a specimen's fields and 2
// spare.
constexpr std::size_t kLineWidth = kDataRecordSize - 2;
constexpr std::size_t kSpareWidth = 2;

// The pointers lead into the record itself and are const for a const record, so both Field
// overloads can share this. Their order is the column order of the file, and the name has to stay
// first because WidthOf gives 12 to index 0 alone.
auto FieldsOf(auto& record) {
  auto& [first, second] = record.fabric;
  return std::array{&record.name, &record.azimuth, &record.dip,   &first.code,  &first.dip_azimuth,
                    &first.dip,   &first.trend,    &first.plunge, &second.code, &second.dip_azimuth,
                    &second.dip,  &second.trend,   &second.plunge};
}

std::string RecordOf(std::string_view line) {
  return FixedField(line, kLineWidth) + "\r\n";
}

/// Why the columns of a line cannot be told. Text beyond its fields means that they have moved.
std::optional<std::string> FlawOf(std::string_view line, std::size_t width_of_fields) {
  if (line.find('\t') != std::string_view::npos) return "holds a tab";
  // A zero byte or another control character is typed by no one, and would be copied from here
  // into the header of an AMS file.
  if (const auto control = std::ranges::find_if(line, IsControl); control != line.end()) {
    const std::string_view before =
        line.substr(0, static_cast<std::size_t>(control - line.begin()));
    return "holds the control character " + Visible(std::string_view(&*control, 1)) +
           " in column " + std::to_string(Width(before) + 1);
  }
  // A line of exactly the full width passes even with text in its spare columns, which are then
  // kept.
  if (line.size() == kLineWidth) return std::nullopt;
  const std::size_t used = TrimRight(line).size();
  if (used == 0) return "is empty";
  if (used > width_of_fields) return "has text beyond column " + std::to_string(width_of_fields);
  // Only trailing blanks exceed the width here, and a plain line can lose them. Where bytes and
  // columns differ, the fields may not start where they seem to.
  if (line.size() > kLineWidth && Width(line) != std::ssize(line)) {
    return "is too long, as a letter with an accent takes two columns or more";
  }
  return std::nullopt;
}

/// The lines up to the last that is not blank, each in its full width.
std::vector<std::string> FullLinesOf(std::string_view bytes) {
  std::vector<std::string> lines = SplitLines(bytes);
  while (!lines.empty() && Trim(lines.back()).empty()) lines.pop_back();
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (const auto flaw = FlawOf(lines[i], i == 0 ? kLineWidth : kLineWidth - kSpareWidth)) {
      throw Failure("Line " + std::to_string(i + 1) + " " + *flaw);
    }
    // This pads short lines and cuts the blanks of long ones, so the fixed-width reads that follow
    // find all 62 characters.
    lines[i].resize(kLineWidth, ' ');
  }
  return lines;
}

GeologicalSpecimenRecord DecodeSpecimen(ByteReader reader) {
  GeologicalSpecimenRecord record;
  for (std::size_t i = 0; i < GeologicalSpecimenRecord::kFieldCount; ++i) {
    record.Field(i) = reader.Take(GeologicalSpecimenRecord::WidthOf(i));
  }
  record.spare = reader.Take(kSpareWidth);
  return record;
}

std::string EncodeSpecimen(const GeologicalSpecimenRecord& record) {
  std::string line;
  for (std::size_t i = 0; i < GeologicalSpecimenRecord::kFieldCount; ++i) {
    line += FixedField(record.Field(i), GeologicalSpecimenRecord::WidthOf(i));
  }
  return RecordOf(line + record.spare);
}

/// A count with anything but blanks around its number, such as "12x5", might mean any count.
double CountIn(std::string_view text) {
  return ParseNumber(text).value_or(0);
}

// The spelling that was read is returned while its value is still true, so the limit matters only
// when a new count has to be spelled: 997 specimens give 999, the last number of three digits.
std::string CountField(const GeologicalFile& file) {
  const auto count = static_cast<double>(file.StoredCount());
  if (CountIn(file.header.count_text) == count) return file.header.count_text;
  if (file.specimens.size() > kMostGeologicalSpecimens) {
    throw Failure("A geological file holds at most " + std::to_string(kMostGeologicalSpecimens) +
                  " specimens");
  }
  return NumberText(count);
}

/// What `decode` gives, or its Failure with the path in front.
GeologicalFile DecodedNaming(const FileSnapshot& snapshot, std::string_view refusal,
                             const auto& decode) {
  try {
    return decode();
  } catch (const Failure& failure) {
    throw Failure(std::string(refusal).append(snapshot.path).append(": ").append(failure.what()));
  }
}

}  // namespace

std::string FormatAngle4(double degrees) {
  constexpr int kWidth = kGeologicalFieldWidth;
  const std::string text = NumberText(RoundHalfUp(degrees));
  // A text of "-1234" is five wide and becomes "%234".
  return Width(text) > kWidth ? "%" + LastCharacters(text, kWidth - 1) : AlignRight(text, kWidth);
}

std::string& GeologicalSpecimenRecord::Field(std::size_t index) {
  // The array of pointers is temporary, but the string belongs to the record, so the reference
  // lasts as long as the record does. An index of 13 or more throws std::out_of_range.
  return *FieldsOf(*this).at(index);
}

const std::string& GeologicalSpecimenRecord::Field(std::size_t index) const {
  return *FieldsOf(*this).at(index);
}

GeologicalFile DecodeGeologicalFile(std::string_view bytes) {
  const std::vector<std::string> lines = FullLinesOf(bytes);
  GeologicalFile file;
  if (lines.empty()) return file;

  ByteReader header(lines.front());
  file.header.count_text = header.Take(kCountWidth);
  file.header.locality = Locality::Decode(header);
  // With six lines, a count of 4 takes in records 2 and 3 and leaves 4 to 6 uncounted. A count of
  // 9 takes in all five specimens, but StoredCount() is then 7, so the 9 is kept in false_count. A
  // count that is no number acts as 0, and every specimen is uncounted.
  const double count = CountIn(file.header.count_text);
  for (std::size_t number = 2; number <= lines.size(); ++number) {
    (static_cast<double>(number) < count ? file.specimens : file.uncounted)
        .push_back(DecodeSpecimen(ByteReader(lines[number - 1])));
  }
  if (count != static_cast<double>(file.StoredCount())) {
    file.false_count = {Trim(file.header.count_text), count};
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

GeologicalFile GeologicalFileIn(const FileSnapshot& snapshot) {
  return DecodedNaming(snapshot, "Cannot use ", [&] {
    GeologicalFile file = DecodeGeologicalFile(snapshot.bytes);
    // Decoding gives a default file only when no line holds anything but blanks.
    if (file == GeologicalFile{}) throw Failure("It holds no locality data");
    return file;
  });
}

GeologicalFile GeologicalTargetIn(const Files& /*files*/, const FileSnapshot& target) {
  // Unlike GeologicalFileIn, this accepts a target without any lines, which gives an empty file to
  // add to.
  return DecodedNaming(target, "Cannot write ", [&] { return DecodeGeologicalFile(target.bytes); });
}

bool LacksCountedSpecimens(const GeologicalFile& file) {
  return CountIn(file.header.count_text) > static_cast<double>(file.StoredCount());
}

std::string CountStatement(const GeologicalFile& file) {
  const std::string text = Trim(file.header.count_text);
  std::string statement = "The count \"" + text + "\" in line 1 ";
  // CountIn gives 0 for unreadable text as well as for a real 0, so the text is parsed again to
  // tell them apart.
  if (!ParseNumber(text)) statement += "is no number and ";
  return statement + "counts " + file.CountedSpecimens();
}

}  // namespace korvane
