#include <algorithm>
#include <cmath>
#include <cstdlib>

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
  text += number.digits.front();
  if (number.digits.size() > 1) {
    text += locale.decimalSeparator;
    text.append(number.digits, 1);
  }
  text += number.exponent < 0 ? "E-" : "E+";
  const auto magnitude = std::to_string(std::abs(number.exponent));
  text.append(kMinExponentDigits - std::min<std::size_t>(magnitude.size(), kMinExponentDigits),
              '0');
  text += magnitude;
}

// 0.0001, 300, 1234.5: the digits placed by their exponent.
void appendPlainForm(std::string& text, const SignificantDigits& number,
                     const NumberLocale& locale) {
  const auto& digits = number.digits;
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
  text.append(digits, 0, integerDigits);
  text += locale.decimalSeparator;
  text.append(digits, integerDigits);
}

const NumberPattern& findPattern(std::string_view text) {
  for (const auto& pattern : kPatterns)
    if (pattern.text == text) return pattern;
  throw CalcError(kErrInvalidCall, "Unknown number pattern \"" + std::string(text) + "\"");
}

void incrementDigits(std::string& digits) {
  for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
    if (*it != '9') {
      ++*it;
      return;
    }
    *it = '0';
  }
  digits.insert(digits.begin(), '1');
}

// Digits of |value| × 10^decimals rounded to a whole number half away from zero, taken from
// the 15-digit form so that 2.675 (stored a little below) still shows 2.68; at least
// decimals + 1 digits, so that there is always an integer digit.
std::string scaledDigits(const SignificantDigits& number, int decimals) {
  const int kept = number.exponent + 1 + decimals;  // digits at or above the last shown place
  std::string digits;
  if (kept > 0) {
    digits.assign(number.digits, 0, static_cast<std::size_t>(kept));
    digits.resize(static_cast<std::size_t>(kept), '0');
  }
  const auto next = static_cast<std::size_t>(kept);
  if (kept >= 0 && next < number.digits.size() && number.digits[next] >= '5')
    incrementDigits(digits);
  const auto minimum = static_cast<std::size_t>(decimals) + 1;
  if (digits.size() < minimum) digits.insert(0, minimum - digits.size(), '0');
  return digits;
}

void appendGrouped(std::string& text, std::string_view digits, const std::string& separator) {
  for (std::size_t i = 0; i < digits.size(); ++i) {
    if (i > 0 && (digits.size() - i) % kGroupSize == 0) text += separator;
    text += digits[i];
  }
}

}  // namespace

std::string generalText(double value, const NumberLocale& locale) {
  if (!std::isfinite(value)) return detail::nonFiniteText(value);
  const auto number = detail::significantDigits(value);
  if (number.digits.empty()) return "0";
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
  const auto digits = scaledDigits(number, pattern.decimals);
  const auto integerDigits = digits.size() - static_cast<std::size_t>(pattern.decimals);
  const bool showsNonZero = digits.find_first_not_of('0') != std::string::npos;
  std::string text;
  if (number.negative && showsNonZero) text += '-';
  const std::string_view integerPart(digits.data(), integerDigits);
  if (pattern.grouped)
    appendGrouped(text, integerPart, locale.groupSeparator);
  else
    text += integerPart;
  if (pattern.decimals > 0) {
    text += locale.decimalSeparator;
    text.append(digits, integerDigits);
  }
  return text;
}

}  // namespace ovra
