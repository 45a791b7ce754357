#include "text/numbers.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdlib>

#include "text/strings.h"

namespace korvane {
namespace {

constexpr int kSignificantDigits = 7;

/// With no precision given, the shortest digits that read back as the same value.
DecimalDigits DigitsOf(std::floating_point auto value, auto... precision) {
  std::array<char, 40> buffer{};
  std::to_chars(buffer.begin(), buffer.end() - 1, std::abs(value), std::chars_format::scientific,
                precision...);
  const std::string text = buffer.data();
  const std::size_t exponent_mark = text.find('e');
  DecimalDigits decimal{text.substr(0, exponent_mark), std::stoi(text.substr(exponent_mark + 1))};
  std::erase(decimal.digits, '.');
  return decimal;
}

std::string NotFiniteText(double value) {
  return std::isnan(value) ? "NaN" : value < 0 ? "-Inf" : "Inf";
}

std::string FixedPointText(DecimalDigits decimal, bool negative, int decimals) {
  decimal.RoundTo(decimal.exponent + 1 + decimals);
  std::string text = decimal.digits;
  const int missing_zeros = decimals + 1 - static_cast<int>(text.size());
  text.insert(0, std::max(missing_zeros, 0), '0');
  const bool zero = text.find_first_not_of('0') == std::string::npos;
  if (decimals > 0) text.insert(text.size() - decimals, ".");
  return negative && !zero ? "-" + text : text;
}

std::string InPattern(std::string_view pattern, std::floating_point auto value) {
  const std::size_t point = pattern.find('.');
  const int width = static_cast<int>(pattern.size());
  const int decimals = point == std::string_view::npos ? 0 : width - static_cast<int>(point) - 1;
  const std::string text = std::isfinite(value)
                               ? FixedPointText(DigitsOf(value), value < 0, decimals)
                               : NotFiniteText(value);
  return text.size() > pattern.size() ? "%" + text : AlignRight(text, width);
}

struct Scanned {
  double value;  ///< 0 for one that does not fit
  bool is_whole_text;
  bool fits;  ///< in single precision
};

constexpr std::string_view kBlanks = " \t";

/// Blanks and tabs only: a zero byte in a number field is a flaw, not padding.
std::string_view WithoutBlanks(std::string_view text) {
  const std::size_t first = std::min(text.find_first_not_of(kBlanks), text.size());
  text.remove_prefix(first);
  return text.substr(0, text.find_last_not_of(kBlanks) + 1);
}

/// Whether a number with no sign, one that a double cannot hold, is below 1 (an underflow) rather
/// than too large. Its order is the exponent plus the place of its first digit that is not 0. An
/// exponent may lie at the limits of a long long or beyond them, so the sum is never formed.
bool IsBelowOne(std::string_view number) {
  const std::size_t exponent_mark = std::min(number.find_first_of("eE"), number.size());
  const std::string_view digits = number.substr(0, exponent_mark);
  const std::size_t point = std::min(digits.find('.'), digits.size());
  const std::size_t first = digits.find_first_of("123456789");
  if (first == std::string_view::npos) return false;
  // The place lies within the length of the text, so it and its negation fit.
  const auto place =
      static_cast<long long>(point) - static_cast<long long>(first) - (first < point ? 1 : 0);
  std::string_view written = number.substr(std::min(exponent_mark + 1, number.size()));
  if (written.starts_with('+')) written.remove_prefix(1);
  long long exponent = 0;
  const auto [end, error] =
      std::from_chars(written.data(), written.data() + written.size(), exponent);
  // Beyond the limits only the exponent's sign counts.
  if (error == std::errc::result_out_of_range) return written.starts_with('-');
  return exponent < -place;
}

std::optional<Scanned> ScanNumber(std::string_view padded) {
  const std::string_view text = WithoutBlanks(padded);
  const bool negative = text.starts_with('-');
  const std::size_t start = negative || text.starts_with('+') ? 1 : 0;
  if (text.find_first_of(".0123456789", start) != start) return std::nullopt;
  double magnitude = 0;
  const char* const end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data() + start, end, magnitude);
  if (error != std::errc() && error != std::errc::result_out_of_range) return std::nullopt;
  // A magnitude too small for a double is as much 0 as one too small for a float.
  const bool underflow = error == std::errc::result_out_of_range &&
                         IsBelowOne(text.substr(start, stop - text.data() - start));
  if (underflow) magnitude = 0;
  const bool fits = (error == std::errc() || underflow) && FitsSinglePrecision(magnitude);
  return Scanned{fits ? (negative ? -magnitude : magnitude) : 0, stop == end, fits};
}

}  // namespace

double RoundHalfUp(double value, int decimals) {
  const double scale = std::pow(10, decimals);
  return std::floor(value * scale + 0.5) / scale;
}

void DecimalDigits::RoundTo(int count) {
  bool carry = count >= 0 && count < std::ssize(digits) && digits[count] >= '5';
  digits.resize(std::max(count, 0), '0');
  for (auto digit = digits.rbegin(); carry && digit != digits.rend(); ++digit) {
    carry = *digit == '9';
    *digit = carry ? '0' : static_cast<char>(*digit + 1);
  }
  if (carry) {
    digits.insert(0, "1");
    ++exponent;
  }
}

DecimalDigits SevenDigits(double value) {
  // Just above some powers of two, single precision is coarser than the seventh digit. The
  // shortest digits are then those that were meant.
  if (FitsSinglePrecision(value) && static_cast<float>(value) == value) {
    DecimalDigits shortest = DigitsOf(static_cast<float>(value));
    if (shortest.digits.size() <= kSignificantDigits) {
      shortest.RoundTo(kSignificantDigits);
      return shortest;
    }
  }
  return DigitsOf(value, kSignificantDigits - 1);
}

std::string NumberText(double value) {
  const std::string sign = value < 0 ? "-" : " ";
  if (!std::isfinite(value)) return sign + NotFiniteText(std::abs(value));
  if (value == 0) return " 0";

  auto [digits, exponent] = SevenDigits(value);
  digits.erase(digits.find_last_not_of('0') + 1);
  const int count = static_cast<int>(digits.size());
  const int whole_digits = exponent + 1;
  if (whole_digits > kSignificantDigits || count - whole_digits > kSignificantDigits) {
    if (count > 1) digits.insert(1, ".");
    return sign + digits + (exponent < 0 ? "E-" : "E+") + (std::abs(exponent) < 10 ? "0" : "") +
           std::to_string(std::abs(exponent));
  }
  if (whole_digits <= 0) return sign + "." + std::string(-whole_digits, '0') + digits;
  if (whole_digits >= count) return sign + digits + std::string(whole_digits - count, '0');
  return sign + digits.insert(whole_digits, ".");
}

std::string StandardNumber(double value) {
  return NumberText(value) + " ";
}

std::string FormatPattern(std::string_view pattern, float value) {
  return InPattern(pattern, value);
}

std::string FormatPattern(std::string_view pattern, double value) {
  return InPattern(pattern, value);
}

std::optional<double> ParseNumber(std::string_view text) {
  const std::optional<Scanned> scanned = ScanNumber(text);
  if (!scanned || !scanned->is_whole_text || !scanned->fits) return std::nullopt;
  return scanned->value;
}

bool IsBeyondSinglePrecision(std::string_view text) {
  const std::optional<Scanned> scanned = ScanNumber(text);
  return scanned && scanned->is_whole_text && !scanned->fits;
}

bool IsBlankField(std::string_view text) {
  return WithoutBlanks(text).empty();
}

std::optional<double> ParseNumberField(std::string_view text) {
  return IsBlankField(text) ? 0 : ParseNumber(text);
}

std::optional<int> ParseWholeNumber(std::string_view text) {
  const std::optional<double> number = ParseNumber(text);
  if (!number || !IsWholeNumber(*number)) return std::nullopt;
  return static_cast<int>(*number);
}

bool IsWholeNumber(double number) {
  return number == std::floor(number) && RoundToInteger(number).has_value();
}

std::string NumberFlaw(std::string_view text) {
  return IsBeyondSinglePrecision(text) ? "is too large" : "is not a number";
}

double LeadingNumber(std::string_view text) {
  const std::optional<Scanned> scanned = ScanNumber(text);
  return scanned ? scanned->value : 0;
}

}  // namespace korvane
