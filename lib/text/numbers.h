#pragma once

#include <cmath>
#include <concepts>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

/// Numbers as text and back, whatever the user's locale.
namespace korvane {

/// A number as a label: a blank or "-", then at most 7 significant digits with no zero before the
/// point (" 12", " .5", "-1.25"). One that needs more than 7 places takes an exponent (" 1.5E+09").
std::string NumberText(double value);

/// The standard number form of screens, printer and files: NumberText and a trailing blank.
std::string StandardNumber(double value);

/// A number in a pattern such as "###.##": rounded to the pattern's decimals, ties away from zero,
/// and right-aligned in its width. One that is too wide is written in full after a "%".
///
/// What is rounded is the shortest decimal that stands for the value in its own type, so a typed
/// 2.675 gives 2.68 although its binary value lies just below. Zero never carries a sign.
std::string FormatPattern(std::string_view pattern, float value);
std::string FormatPattern(std::string_view pattern, double value);
std::string FormatPattern(std::string_view pattern, std::integral auto value) {
  return FormatPattern(pattern, static_cast<double>(value));
}

/// The same for a value that may not exist: a dash then stands at the end of the field.
template <typename Number>
std::string FormatPattern(std::string_view pattern, const std::optional<Number>& value) {
  return value ? FormatPattern(pattern, *value) : std::string(pattern.size() - 1, ' ') + '-';
}

/// The number that a text is, blanks and tabs around it aside; a zero byte is text like any other.
/// Always finite in single precision: a magnitude too small for it reads as 0, as it is stored.
std::optional<double> ParseNumber(std::string_view text);

/// Whether a text would be a number but for a magnitude too large for single precision.
bool IsBeyondSinglePrecision(std::string_view text);

/// Whether a field holds nothing but blanks and tabs, as one that nobody filled in. A field of
/// zero bytes is not blank: it holds text that no one can see.
bool IsBlankField(std::string_view text);

/// The number in a field of a file, where a blank field stands for 0.
std::optional<double> ParseNumberField(std::string_view text);

/// Whether a number is whole and an int can hold it.
bool IsWholeNumber(double number);

/// A whole number such as a count, a record or a column; none for "1.7" as for "1x".
std::optional<int> ParseWholeNumber(std::string_view text);

/// Why a text is no number, in words that follow its name: "is too large" or "is not a number".
std::string NumberFlaw(std::string_view text);

/// The number that a text begins with after its leading blanks; 0 when there is none, or when it
/// is beyond single precision.
double LeadingNumber(std::string_view text);

/// Whether a number can be stored as a finite float; false for NaN.
inline bool FitsSinglePrecision(double value) {
  return std::abs(value) <= std::numeric_limits<float>::max();
}

/// Rounded to so many decimals with ties upwards: -2.5 gives -2.
double RoundHalfUp(double value, int decimals = 0);

/// The nearest whole number, ties away from zero; none when `Integer` cannot hold it.
template <std::signed_integral Integer = int>
std::optional<Integer> RoundToInteger(double value) {
  const double rounded = std::round(value);
  const auto lowest = static_cast<double>(std::numeric_limits<Integer>::min());
  if (!(rounded >= lowest && rounded < -lowest)) return std::nullopt;
  return static_cast<Integer>(rounded);
}

/// The magnitude of a finite number as d.ddd times 10 to the `exponent`.
struct DecimalDigits {
  std::string digits;
  int exponent = 0;

  /// Keeps the first `count` digits (which may be none), rounding a tie up. Zeros fill up.
  /// A carry out of the first digit raises the exponent and adds a digit.
  void RoundTo(int count);
};

/// The seven digits that a single-precision number is good for.
DecimalDigits SevenDigits(double value);

}  // namespace korvane
