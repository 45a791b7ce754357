#include "morvin6/fixed_field.h"

#include <algorithm>
#include <cmath>

#include "text/numbers.h"
#include "text/strings.h"

namespace korvane::morvin6 {
namespace {

/// From here on NumberText takes an exponent, and single precision holds no fraction.
constexpr float kEightDigits = 1e7;

std::string PlainText(float value, int decimals) {
  // The product is rounded to single precision, which makes a tie of 34.65 although its binary
  // value is none.
  const auto scale = static_cast<float>(std::pow(10, decimals));
  std::string text =
      std::abs(value) < kEightDigits
          ? TrimLeft(NumberText(static_cast<float>(std::floor(scale * value + 0.5) / scale)))
          : TrimLeft(FormatPattern(std::string(40, '#'), value));
  if (decimals == 0) return text;

  const std::string pointed = text.find('.') == std::string::npos ? text + "." : text;
  const int written = static_cast<int>(pointed.size() - pointed.find('.') - 1);
  return pointed + std::string(std::max(decimals - written, 0), '0');
}

}  // namespace

std::optional<std::string> FormatFixedField(float value, int decimals, int width) {
  if (!std::isfinite(value)) return std::nullopt;
  for (int kept = decimals; kept >= 0; --kept) {
    const std::string text = PlainText(value, kept);
    if (Width(text) <= width) return AlignRight(text, width);
  }
  const std::string with_exponent = TrimLeft(NumberText(value));
  if (Width(with_exponent) <= width) return AlignRight(with_exponent, width);
  return std::nullopt;
}

}  // namespace korvane::morvin6
