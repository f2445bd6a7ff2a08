#include "number_text/number_text.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <optional>
#include <string>

#include "number_text/number_syntax.h"
#include "texts/calc_error.h"
#include "texts/runtime_error_texts.h"

namespace ovra {
namespace {

// Decimal exponents (value = 0.d… × 10^e) outside which no digit string needs converting:
// from 10^309 up every value exceeds the largest double (1.8E+308); below 10^-324 every value
// is under half the smallest subnormal (4.9E-324) and rounds to zero.
constexpr std::int64_t kOverflowExponent = 310;
constexpr std::int64_t kUnderflowExponent = -324;

constexpr std::int32_t kInt16Min = std::numeric_limits<std::int16_t>::min();
constexpr std::int32_t kInt16Max = std::numeric_limits<std::int16_t>::max();
// 10^5 exceeds every 16-bit magnitude.
constexpr std::int64_t kInt16MaxDigits = 5;

[[noreturn]] void raiseRuntimeError(std::int32_t number) {
  throw CalcError(number, runtimeErrorText(number));
}

detail::DecimalNumber readOrRaise(std::string_view text, const NumberLocale& locale) {
  auto number = detail::readNumberText(text, locale);
  if (!number) raiseRuntimeError(kErrTypeMismatch);
  return std::move(*number);
}

double signedZero(bool negative) { return negative ? -0.0 : 0.0; }

// Correctly rounded through the C-locale digits of from_chars, never the process locale.
double toDouble(const detail::DecimalNumber& number) {
  if (number.digits.empty() || number.exponent < kUnderflowExponent)
    return signedZero(number.negative);
  if (number.exponent >= kOverflowExponent) raiseRuntimeError(kErrOverflow);
  std::string plain = number.negative ? "-0." : "0.";
  plain += number.digits;
  plain += 'e';
  plain += std::to_string(number.exponent);
  double value = 0.0;
  // The digits are well formed, so the one failure left is a value out of range.
  if (std::from_chars(plain.data(), plain.data() + plain.size(), value).ec != std::errc()) {
    if (number.exponent > 0) raiseRuntimeError(kErrOverflow);
    return signedZero(number.negative);
  }
  return value;
}

// Rounds the decimal value itself, half to even, so no detour through a double can turn
// 0.50000000000000001 into a tie.
std::int32_t roundHalfEven(const detail::DecimalNumber& number) {
  if (number.exponent < 0) return 0;  // below 0.1
  if (number.exponent > kInt16MaxDigits) raiseRuntimeError(kErrOverflow);
  const auto& digits = number.digits;
  const auto integerDigits = static_cast<std::size_t>(number.exponent);
  std::int32_t magnitude = 0;
  for (std::size_t i = 0; i < integerDigits; ++i)
    magnitude = magnitude * 10 + (i < digits.size() ? digits[i] - '0' : 0);
  if (integerDigits < digits.size()) {
    const int firstDropped = digits[integerDigits] - '0';
    const bool moreDropped = integerDigits + 1 < digits.size();  // digits end non-zero
    if (firstDropped > 5 || (firstDropped == 5 && (moreDropped || magnitude % 2 != 0))) ++magnitude;
  }
  return number.negative ? -magnitude : magnitude;
}

// Up to 15 digits are an integer below 2^53 and 10^15, both exact doubles, so that one
// division by a power of ten rounds correctly.
constexpr std::size_t kExactDigits = 15;
constexpr double kExactPowersOfTen[kExactDigits + 1] = {
    1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};

// Longer plain decimals go to from_chars, with a dot for the locale's separator.
std::optional<double> longPlainDecimal(std::string_view text, char separator) {
  constexpr std::size_t kLongestPlain = 64;  // no value this long overflows or vanishes
  if (text.size() > kLongestPlain) return std::nullopt;
  char plain[kLongestPlain];
  std::replace_copy(text.begin(), text.end(), plain, separator, '.');
  double value = 0.0;
  const auto end = plain + text.size();
  const auto [ptr, ec] = std::from_chars(plain, end, value);
  if (ec != std::errc() || ptr != end) return std::nullopt;
  return value;
}

// Most texts are a plain decimal: an optional minus, digits and at most one decimal
// separator of one byte. These are read straight from the text, correctly rounded as the
// full reading rounds; nothing when the text needs the full reading.
std::optional<double> plainDecimalValue(std::string_view text, const NumberLocale& locale) {
  if (text.empty() || locale.decimalSeparator.size() != 1) return std::nullopt;
  const char separator = locale.decimalSeparator.front();
  if (separator == '-' || (separator >= '0' && separator <= '9')) return std::nullopt;
  std::size_t digits = 0, separators = 0, decimals = 0;
  std::uint64_t integer = 0;
  for (std::size_t i = text.front() == '-' ? 1 : 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c >= '0' && c <= '9') {
      ++digits;
      decimals += separators;
      integer = integer * 10 + static_cast<std::uint64_t>(c - '0');  // used up to 15 digits
    } else if (c == separator && separators == 0) {
      ++separators;
    } else {
      return std::nullopt;
    }
  }
  if (digits == 0) return std::nullopt;
  if (digits > kExactDigits) return longPlainDecimal(text, separator);
  const double value = static_cast<double>(integer) / kExactPowersOfTen[decimals];
  return text.front() == '-' ? -value : value;
}

// Zeros after the separator that the general text of a value below 1 still writes in the
// plain form: 0.000d is 10^-4, below it the exponent form takes over.
constexpr std::ptrdiff_t kPlainFormZeros = 3;

// The general text of a decimal of at most 15 digits, from its own digits: they read as the
// double nearest to them, whose 15 significant digits are these digits again (DBL_DIG), so
// the general text is the digits without leading and trailing zeros, placed as its plain
// form places them. Empty where that text takes the exponent form.
void writeGeneralText(bool negative, const char* integer, const char* integerEnd,
                      const char* fraction, const char* fractionEnd, char separator,
                      std::string& general) {
  while (integer != integerEnd && *integer == '0') ++integer;
  while (fractionEnd != fraction && fractionEnd[-1] == '0') --fractionEnd;
  general.clear();
  if (integer == integerEnd) {
    if (fraction == fractionEnd) {  // zero of either sign
      general += '0';
      return;
    }
    const char* first = fraction;
    while (*first == '0') ++first;
    if (first - fraction > kPlainFormZeros) return;
  }
  char made[kExactDigits + 3];  // a sign, a "0" before the separator, the separator
  char* out = made;
  if (negative) *out++ = '-';
  if (integer == integerEnd) *out++ = '0';
  while (integer != integerEnd) *out++ = *integer++;
  if (fraction != fractionEnd) {
    *out++ = separator;
    while (fraction != fractionEnd) *out++ = *fraction++;
  }
  general.assign(made, out);
}

}  // namespace

// The value as plainDecimalValue reads it: the same integer of all the digits, divided by the
// same power of ten.
bool readShortDecimal(std::string_view text, const NumberLocale& locale, double& value,
                      std::string& general) {
  if (locale.decimalSeparator.size() != 1) return false;
  const char separator = locale.decimalSeparator.front();
  if (separator == '-' || (separator >= '0' && separator <= '9')) return false;
  const auto isDigit = [](char c) { return static_cast<unsigned char>(c - '0') < 10; };
  const char* at = text.data();
  const char* const end = at + text.size();
  const bool negative = at != end && *at == '-';
  if (negative) ++at;
  std::uint64_t number = 0;
  const char* const integer = at;
  for (; at != end && isDigit(*at); ++at)
    number = number * 10 + static_cast<std::uint64_t>(*at - '0');
  const char* const integerEnd = at;
  if (at != end && *at == separator) ++at;
  const char* const fraction = at;
  for (; at != end && isDigit(*at); ++at)
    number = number * 10 + static_cast<std::uint64_t>(*at - '0');
  const char* const fractionEnd = at;
  const auto digits = static_cast<std::size_t>((integerEnd - integer) + (fractionEnd - fraction));
  if (at != end || digits == 0 || digits > kExactDigits) return false;
  const double magnitude = static_cast<double>(number) /
                           kExactPowersOfTen[static_cast<std::size_t>(fractionEnd - fraction)];
  value = negative ? -magnitude : magnitude;
  writeGeneralText(negative, integer, integerEnd, fraction, fractionEnd, separator, general);
  return true;
}

double textToDouble(std::string_view text, const NumberLocale& locale) {
  if (const auto value = plainDecimalValue(text, locale)) return *value;
  return toDouble(readOrRaise(text, locale));
}

std::int16_t textToInt16(std::string_view text, const NumberLocale& locale) {
  const auto value = roundHalfEven(readOrRaise(text, locale));
  if (value < kInt16Min || value > kInt16Max) raiseRuntimeError(kErrOverflow);
  return static_cast<std::int16_t>(value);
}

std::string integerText(std::int32_t value) { return std::to_string(value); }

bool isPlainDecimal(std::string_view text) {
  constexpr std::size_t kShortEnough = 300;  // digits: 10^300 is still a double
  bool dot = false, digit = false;
  for (const char c : text) {
    if (c == '.' && !dot)
      dot = true;
    else if (c >= '0' && c <= '9')
      digit = true;
    else
      return false;
  }
  return digit && text.size() < kShortEnough;
}

}  // namespace ovra
