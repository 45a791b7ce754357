/*
 * Applies one correction or deletion to a file held in memory and hands the changed file back;
 * nothing is written to disk here. Corrected goes through CorrectedFile, which checks the record
 * number and lets the type of the record choose the Correct overload. AMS specimens hold numbers,
 * so their values are converted, while geological specimens and localities keep the typed text.
 * The file is taken by value, so a caller who passes a copy still has the old one after a Failure.
 */
#include "veskin3/correction.h"

#include <array>
#include <cstdint>
#include <optional>
#include <utility>
#include <variant>

#include "platform/failure.h"
#include "text/numbers.h"
#include "text/strings.h"

namespace korvane::veskin3 {
namespace {

void RequireInRange(const std::string& what, int number, int lowest, int highest) {
  if (number >= lowest && number <= highest) return;
  throw Failure("The " + what + " must be from " + std::to_string(lowest) + " to " +
                std::to_string(highest));
}

std::size_t IndexOfColumn(int column, std::size_t column_count) {
  // Checked before the subtraction: a column of 0 or less would otherwise turn into a huge
  // unsigned index.
  RequireInRange("column", column, 1, static_cast<int>(column_count));
  return column - 1;
}

double NumberIn(const std::string& value) {
  const std::optional<double> number = ParseNumber(value);
  if (!number) {
    throw Failure(IsBeyondSinglePrecision(value) ? "The value is too large"
                                                 : "This column takes a number");
  }
  return *number;
}

/// A number that is stored as it was typed. Cutting it would make it another number.
std::string NumberField(const std::string& value, std::size_t width) {
  // Called only for its refusal. The field holds the text, so the parsed number is dropped.
  NumberIn(value);
  if (value.size() > width) {
    throw Failure("This column takes a number of at most " + std::to_string(width) + " characters");
  }
  return FixedField(value, width);
}

void Assign(std::string* name, const std::string& value) {
  *name = FixedField(value, AmsSpecimenRecord::kNameWidth);
}

void Assign(StructureCode* code, const std::string& value) {
  *code = StructureCode::From(value);
}

void Assign(float* number, const std::string& value) {
  *number = static_cast<float>(NumberIn(value));
}

void Assign(std::int16_t* angle, const std::string& value) {
  // Rounded to a whole angle first. A number beyond 16 bits, such as 40000, gives no value and is
  // refused instead of wrapping round.
  const std::optional<std::int16_t> whole = RoundToInteger<std::int16_t>(NumberIn(value));
  if (!whole) throw Failure("The angle is too large");
  *angle = *whole;
}

// The order of the table is the numbering of the columns: column 3 is K11, column 10 the first
// code and column 15 the second. The pointer type in each entry picks the Assign overload that
// converts the value.
void Correct(AmsSpecimenRecord& record, int column, const std::string& value) {
  using Field = std::variant<std::string*, StructureCode*, float*, std::int16_t*>;
  // Bound by reference, as the fabric sets are: the table takes addresses of these names, and with
  // copies the correction would never reach the record.
  auto& [k11, k22, k33, k12, k23, k13] = record.tensor;
  auto& [first, second] = record.fabric;
  // clang-format off
  const auto columns = std::to_array<Field>({
      &record.name, &record.norming_factor, &k11, &k22, &k33, &k12, &k23, &k13,
      &record.characteristic,
      &first.code, &first.dip_azimuth, &first.dip, &first.trend, &first.plunge,
      &second.code, &second.dip_azimuth, &second.dip, &second.trend, &second.plunge});
  // clang-format on
  std::visit([&](auto* field) { Assign(field, value); },
             columns[IndexOfColumn(column, columns.size())]);
}

void Correct(GeologicalSpecimenRecord& record, int column, const std::string& value) {
  const std::size_t index = IndexOfColumn(column, GeologicalSpecimenRecord::kFieldCount);
  const std::size_t width = GeologicalSpecimenRecord::WidthOf(index);
  std::string& field = record.Field(index);
  // Compares addresses to see whether the column is a name or a code, so the positions of these
  // fields need not be repeated here. The other columns must be numbers.
  const bool is_text = &field == &record.name || &field == &record.fabric[0].code ||
                       &field == &record.fabric[1].code;
  field = is_text ? FixedField(value, width) : NumberField(value, width);
}

void Correct(Locality& locality, int column, const std::string& value) {
  const std::size_t index = IndexOfColumn(column, Locality::kWidths.size());
  const std::size_t width = Locality::kWidths[index];
  // The orientation parameters are the last columns of the locality, so they are counted from the
  // end. An empty value skips the number check and blanks the parameter.
  const bool is_parameter = index >= Locality::kWidths.size() - locality.orientation.size();
  locality.Field(index) =
      is_parameter && !value.empty() ? NumberField(value, width) : FixedField(value, width);
}

template <typename File>
File CorrectedFile(File file, const Correction& correction) {
  const auto& [record, column, value] = correction;
  RequireInRange("record", record, 1, file.LastRecord());
  if (record == 1) {
    Correct(file.header.locality, column, value);
  } else {
    Correct(file.RecordAt(record), column, value);
  }
  return file;
}

template <typename File>
File ShortenedFile(File file, int record) {
  if (file.specimens.empty()) throw Failure("The file has no specimen to delete");
  RequireInRange("record", record, 2, static_cast<int>(file.StoredCount()) - 1);
  // Record 1 is the locality and record 2 the first specimen, so record 4 erases specimens[2].
  file.specimens.erase(file.specimens.begin() + (record - 2));
  return file;
}

}  // namespace

StandardAmsFile Corrected(StandardAmsFile file, const Correction& correction) {
  return CorrectedFile(std::move(file), correction);
}

GeologicalFile Corrected(GeologicalFile file, const Correction& correction) {
  return CorrectedFile(std::move(file), correction);
}

StandardAmsFile WithoutRecord(StandardAmsFile file, int record) {
  return ShortenedFile(std::move(file), record);
}

GeologicalFile WithoutRecord(GeologicalFile file, int record) {
  return ShortenedFile(std::move(file), record);
}

}  // namespace korvane::veskin3
