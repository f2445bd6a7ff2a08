#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "number_text/number_digits.h"
#include "number_text/number_text.h"
#include "texts/calc_error.h"

namespace ovra {
namespace {

using detail::SignificantDigits;

// General text switches to exponent form below 10^-4 and from 10^15 up, as %.15G does.
constexpr int kMinPlainExponent = -4;
constexpr int kMinExponentDigits = 2;
constexpr std::size_t kGroupSize = 3;

struct NumberPattern {
  std::string_view text;
  bool grouped;  // integer digits grouped by three
  int decimals;  // digits after the decimal separator
};

constexpr NumberPattern kPatterns[] = {
    {"#,##0", true, 0},     {"#,##0.0", true, 1}, {"#,##0.00", true, 2},
    {"#,##0.000", true, 3}, {"0.0", false, 1},    {"0.00", false, 2},
};

// 1.3E-06: the digits with the decimal separator after the first, a signed exponent.
void appendExponentForm(std::string& text, const SignificantDigits& number,
                        const NumberLocale& locale) {
  const std::string_view digits = number.digits();
  text += digits.front();
  if (digits.size() > 1) {
    text += locale.decimalSeparator;
    text += digits.substr(1);
  }
  text += number.exponent < 0 ? "E-" : "E+";
  char magnitude[8];
  const auto end =
      std::to_chars(magnitude, magnitude + sizeof magnitude, std::abs(number.exponent)).ptr;
  const auto length = static_cast<std::size_t>(end - magnitude);
  text.append(kMinExponentDigits - std::min<std::size_t>(length, kMinExponentDigits), '0');
  text.append(magnitude, length);
}

// 0.0001, 300, 1234.5: the digits placed by their exponent.
void appendPlainForm(std::string& text, const SignificantDigits& number,
                     const NumberLocale& locale) {
  const std::string_view digits = number.digits();
  if (number.exponent < 0) {
    text += '0';
    text += locale.decimalSeparator;
    text.append(static_cast<std::size_t>(-number.exponent - 1), '0');
    text += digits;
    return;
  }
  const auto integerDigits = static_cast<std::size_t>(number.exponent) + 1;
  if (digits.size() <= integerDigits) {
    text += digits;
    text.append(integerDigits - digits.size(), '0');
    return;
  }
  text += digits.substr(0, integerDigits);
  text += locale.decimalSeparator;
  text += digits.substr(integerDigits);
}

const NumberPattern& findPattern(std::string_view text) {
  for (const auto& pattern : kPatterns)
    if (pattern.text == text) return pattern;
  throw CalcError(kErrInvalidCall, "Unknown number pattern \"" + std::string(text) + "\"");
}

// Digits of |value| × 10^decimals as a whole number: at most one carry beyond the 309
// integer digits of the largest double and the pattern's three decimals.
class ScaledDigits {
 public:
  std::string_view text() const { return {digits_.data() + first_, digits_.size() - first_}; }

  // Rounded half away from zero, taken from the 15-digit form so that 2.675 (stored a
  // little below) still shows 2.68; at least decimals + 1 digits, so that there is always
  // an integer digit.
  ScaledDigits(const SignificantDigits& number, int decimals) {
    const std::string_view significant = number.digits();
    const int kept = number.exponent + 1 + decimals;  // digits at or above the last shown place
    const auto minimum = static_cast<std::size_t>(decimals) + 1;
    const std::size_t length = std::max(minimum, static_cast<std::size_t>(std::max(kept, 0)));
    first_ = digits_.size() - length;
    char* out = digits_.data() + first_;
    // Right-aligned: the kept digits end the buffer, zeros fill in before and after them.
    std::fill(out, digits_.data() + digits_.size(), '0');
    if (kept > 0) {
      const auto keptDigits = static_cast<std::size_t>(kept);
      const std::size_t copied = std::min(keptDigits, significant.size());
      std::memcpy(digits_.data() + digits_.size() - keptDigits, significant.data(), copied);
    }
    const auto next = static_cast<std::size_t>(kept);
    if (kept >= 0 && next < significant.size() && significant[next] >= '5') roundUp();
  }

 private:
  void roundUp() {
    for (std::size_t i = digits_.size(); i-- > first_;) {
      if (digits_[i] != '9') {
        ++digits_[i];
        return;
      }
      digits_[i] = '0';
    }
    digits_[--first_] = '1';
  }

  std::array<char, 320> digits_;
  std::size_t first_ = 0;
};

}  // namespace

std::string generalText(double value, const NumberLocale& locale) {
  if (!std::isfinite(value)) return detail::nonFiniteText(value);
  const auto number = detail::significantDigits(value);
  if (number.count == 0) return "0";
  std::string text;
  if (number.negative) text += '-';
  if (number.exponent < kMinPlainExponent || number.exponent >= detail::kSignificantDigits)
    appendExponentForm(text, number, locale);
  else
    appendPlainForm(text, number, locale);
  return text;
}

std::string formatPattern(double value, std::string_view patternText, const NumberLocale& locale) {
  const auto& pattern = findPattern(patternText);
  if (!std::isfinite(value)) return detail::nonFiniteText(value);
  const auto number = detail::significantDigits(value);
  const ScaledDigits scaled(number, pattern.decimals);
  const std::string_view digits = scaled.text();
  const auto integerDigits = digits.size() - static_cast<std::size_t>(pattern.decimals);
  const bool minus = number.negative && digits.find_first_not_of('0') != std::string_view::npos;
  // Laid out in a text of its final length, with no appending.
  const std::string_view group = locale.groupSeparator, point = locale.decimalSeparator;
  const std::size_t groups = pattern.grouped ? (integerDigits - 1) / kGroupSize : 0;
  const auto decimals = static_cast<std::size_t>(pattern.decimals);
  std::string text(
      (minus ? 1 : 0) + digits.size() + groups * group.size() + (decimals > 0 ? point.size() : 0),
      '0');
  char* out = text.data();
  const auto put = [&out](std::string_view part) {
    for (const char c : part) *out++ = c;
  };
  if (minus) *out++ = '-';
  std::size_t head = integerDigits - groups * kGroupSize;  // 1 to 3 digits before a group
  put(digits.substr(0, head));
  for (; head < integerDigits; head += kGroupSize) {
    put(group);
    put(digits.substr(head, kGroupSize));
  }
  if (decimals > 0) {
    put(point);
    put(digits.substr(integerDigits));
  }
  return text;
}

}  // namespace ovra
