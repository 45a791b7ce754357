/*
 * Reads and edits a curve file directly in its fixed-width text. The constructor checks the layout
 * and the number fields once, so that later reads can cut fields out by position. Getters parse
 * the bytes at each call, and setters format a number and overwrite its field in place, which
 * keeps all records the same length. Parameters share the records of the points, so the number of
 * points limits which of them can be stored. Changes reach the disk only through Save.
 */
#include "morvin6/curve_file.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include "morvin6/fixed_field.h"
#include "morvin6/refusal.h"
#include "platform/paths.h"
#include "text/numbers.h"
#include "text/strings.h"

namespace korvane::morvin6 {
namespace {

struct Field {
  std::string_view name;
  int offset = 0;
  int width = 0;
  int decimals = 0;
};

// The order must match the enumeration Column, which FieldOf uses as an index. Each field begins
// where the one before it ends.
constexpr std::array<Field, 8> kColumns = {{
    {"TEMP", 0, 6, 1},
    {"TSUSC", 6, 9, 1},
    {"CSUSC", 15, 10, 2},
    {"NSUSC", 25, 6, 3},
    {"BULKS", 31, 12, 1},
    {"FERRT", 43, 9, 1},
    {"FERRB", 52, 9, 1},
    {"TIME", 61, 7, 0},
}};
/// The state in the header, a parameter in the records after it.
constexpr Field kLastField{"parameter", 68, 9};
// The last field ends at 68 + 9 = 77, and two more bytes complete the record of 79.
constexpr Field kRecordEnd{"end", 77, 2};
constexpr std::string_view kLineEnd = "\r\n";
constexpr std::size_t kRecordSize = 79;
constexpr int kHeader = 0;

// Entry 0 belongs to parameter 1, so a lookup subtracts one.
constexpr std::array<int, static_cast<int>(CurveParameters::Last)> kParameterDecimals = {
    1, 3, 3, 3, 0, 0, 0, 0, 0, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 0, 0, 0};

const Field& FieldOf(Column column) {
  return kColumns[static_cast<std::size_t>(column)];
}

// Record 0 is the header, so the number of a point is also that of its record: point 2 begins at
// byte 158.
std::string_view TextIn(std::string_view bytes, int record, const Field& field) {
  return bytes.substr(record * kRecordSize + field.offset, field.width);
}

float NumberIn(std::string_view bytes, int record, const Field& field) {
  return static_cast<float>(LeadingNumber(TextIn(bytes, record, field)));
}

// Aligns the text to the right and replaces exactly the field's width, so nothing behind it moves.
// The text must not be wider than the field, or the padding length would wrap around.
void Put(std::string& bytes, int record, const Field& field, std::string_view text) {
  bytes.replace(record * kRecordSize + field.offset, field.width,
                std::string(field.width - text.size(), ' ').append(text));
}

// Formats before anything is written, so a value that is refused leaves its field as it was.
std::string FieldText(const CurveFile& file, const Field& field, float value) {
  if (const auto text = FormatFixedField(value, field.decimals, field.width)) return *text;
  const std::string name(field.name);
  file.Refuse(std::isfinite(value)
                  ? "The " + name + " value " + TrimLeft(NumberText(value)) + " is too wide"
                  : "A " + name + " value is undefined (division by zero or overflow)");
}

}  // namespace

CurveFile::CurveFile(std::string path, std::string bytes)
    : stored_{std::move(path), bytes}, bytes_(std::move(bytes)) {
  const auto failure = [&](const std::string& cause) {
    return Failure("Cannot use " + Path() + ": " + cause);
  };
  const Field& first = kColumns.front();
  if (bytes_.size() < kRecordSize || Trim(TextIn(bytes_, kHeader, first)) != first.name) {
    throw failure("It is neither a curve file nor a raw file");
  }
  // The line ends are checked before the numbers, since one line of another length would shift
  // every field after it.
  for (int record = kHeader; record <= PointCount(); ++record) {
    if (TextIn(bytes_, record, kRecordEnd) != kLineEnd) {
      throw failure("Line " + std::to_string(record + 1) + " is not 77 characters and CR LF");
    }
  }
  if (PointCount() == 0) throw failure("It holds no points");

  // A blank field reads as 0, but other text would read as a number that nobody wrote.
  const auto require_number = [&](int point, const Field& field) {
    const std::string_view text = TextIn(bytes_, point, field);
    if (ParseNumberField(text)) return;
    throw failure("The " + std::string(field.name) + " of point " + std::to_string(point) + ", \"" +
                  Trim(Visible(text)) + "\", " + NumberFlaw(text));
  };
  for (int point = 1; point <= PointCount(); ++point) {
    for (const Field& field : kColumns) require_number(point, field);
    // Records beyond the last parameter have no use for this field, so its text is not checked
    // there.
    if (point <= static_cast<int>(CurveParameters::Last)) require_number(point, kLastField);
  }
}

// The result passes through the checking constructor like a loaded file, so a count of 0 throws
// Failure.
CurveFile CurveFile::WithPoints(std::string path, int count) {
  std::string bytes((count + 1) * kRecordSize, ' ');
  for (int record = kHeader; record <= count; ++record) {
    for (const Field& field : kColumns) {
      Put(bytes, record, field, record == kHeader ? field.name : "0");
    }
    Put(bytes, record, kRecordEnd, kLineEnd);
  }
  return {std::move(path), std::move(bytes)};
}

std::string CurveFile::BaseName() const {
  return BaseNameOf(Path());
}

bool CurveFile::IsFromCryostat() const {
  return Upper(ExtensionOf(Path())) == "CLW";
}

int CurveFile::PointCount() const {
  // The header is not a point, and a tail shorter than a record is not counted: 237 bytes hold 2
  // points.
  return static_cast<int>(bytes_.size() / kRecordSize) - 1;
}

Curve CurveFile::CurveOf(Column column) const {
  Curve curve;
  for (int point = 1; point <= PointCount(); ++point) {
    curve.push_back({NumberIn(bytes_, point, FieldOf(Column::Temperature)),
                     NumberIn(bytes_, point, FieldOf(column))});
  }
  return curve;
}

// Values are taken by position and the curve's temperatures are ignored. It must have a reading
// for each point of the file.
void CurveFile::SetColumn(Column column, const Curve& curve) {
  for (int point = 1; point <= PointCount(); ++point) Set(point, column, curve[point - 1].value);
}

void CurveFile::Set(int point, Column column, float value) {
  Put(bytes_, point, FieldOf(column), FieldText(*this, FieldOf(column), value));
}

std::string_view CurveFile::TextOf(int point) const {
  // The columns fill the record up to the last field. The view refers to the file's own bytes, so
  // it must not be kept across a change.
  return std::string_view(bytes_).substr(point * kRecordSize, kLastField.offset);
}

void CurveFile::DeletePoint(int point) {
  const int remaining = PointCount() - 1;
  const int places = static_cast<int>(CurveParameters::Last);
  if (remaining == 0) Refuse("Its only point cannot be deleted");
  // Only the parameter in the last record can lose its place. A file of 10 points shrinks to 9, so
  // it is refused when parameter 10 is not 0.
  if (remaining < places && Get(CurveParameters{remaining + 1}) != 0) {
    Refuse("With one point fewer it is too short to hold its parameters");
  }
  // Erasing a record moves the parameters behind it up by one: after point 3 goes, record 3 holds
  // what was parameter 4. The copy still has each under its own number.
  const CurveFile before = *this;
  bytes_.erase(point * kRecordSize, kRecordSize);
  for (int number = 1; number <= std::min(remaining, places); ++number) {
    Set(CurveParameters{number}, before.Get(CurveParameters{number}));
  }
}

std::string CurveFile::State() const {
  return Trim(TextIn(bytes_, kHeader, kLastField));
}

void CurveFile::SetState(std::string_view state) {
  // Trailing blanks are cut so that Put aligns the state to the right: "EMPTY" is stored behind
  // four blanks.
  Put(bytes_, kHeader, kLastField, TrimRight(FixedField(state, kLastField.width)));
}

float CurveFile::Get(CurveParameters parameter) const {
  const int record = static_cast<int>(parameter);
  return record <= PointCount() ? NumberIn(bytes_, record, kLastField) : 0;
}

void CurveFile::Set(CurveParameters parameter, float value) {
  // Comes first because a record past the end has no bytes to replace.
  RequireRoomFor(parameter);
  const int record = static_cast<int>(parameter);
  Field field = kLastField;
  field.decimals = kParameterDecimals[record - 1];
  Put(bytes_, record, field, FieldText(*this, field, value));
}

void CurveFile::RequireRoomFor(CurveParameters parameter) const {
  const int needed = static_cast<int>(parameter);
  if (needed <= PointCount()) return;
  Refuse("It is too short; its parameters need " + std::to_string(needed) + " points");
}

// A blank reads as 0 and is written back as a number. The file needs as many points as the number
// of `last`, or Set refuses at the first parameter without a record.
void CurveFile::FillParameters(CurveParameters last) {
  for (int number = 1; number <= static_cast<int>(last); ++number) {
    Set(CurveParameters{number}, Get(CurveParameters{number}));
  }
}

bool CurveFile::IsFreeFurnace() const {
  // A specimen has this state too, once a furnace file named EMPTY has been subtracted from it.
  return State() == kFreeFurnaceState && CorrectionDone() != Correction::WholeCurve;
}

void CurveFile::Refuse(std::string_view cause) const {
  throw Refusal((Path() + " is left unchanged: ").append(cause));
}

// A stored 5 gives 5, but 1.5 gives -1, which matches no enumerator, instead of being rounded to a
// code that the file does not hold.
int CurveFile::CodeOf(CurveParameters parameter) const {
  constexpr int kUnnamed = -1;
  const float value = Get(parameter);
  return value == std::floor(value) ? RoundToInteger(value).value_or(kUnnamed) : kUnnamed;
}

}  // namespace korvane::morvin6
