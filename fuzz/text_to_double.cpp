// Text to double under each regional setting. Every text reads as a finite double or raises
// type mismatch or overflow; the same text written with another locale's separators reads the
// same; and what the panel writes for a value it has read (general text and every result
// pattern) reads back as that value.

#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

#include "fuzz/fuzz_support.h"

namespace ovra::fuzz {
namespace {

constexpr const char* kPatterns[] = {"#,##0", "#,##0.0", "#,##0.00", "#,##0.000", "0.0", "0.00"};
constexpr int kPatternDecimals[] = {0, 1, 2, 3, 1, 2};

// The largest double (1.7976931348623157E+308) to 15 significant digits: above it, so the
// text reads as overflow, as the classic conversion's own text does.
constexpr std::string_view kMaxAtFifteenDigits = "1.79769313486232e+308";
// Relative error of a value kept to 15 significant digits, with room for the final rounding.
constexpr double kFifteenDigitError = 1e-14;

Outcome<double> read(std::string_view text, const NumberLocale& locale) {
  const auto outcome = outcomeOf([&] { return textToDouble(text, locale); });
  if (outcome.ok)
    check(std::isfinite(outcome.value), "a text read as a double that is not finite", text);
  else
    check(outcome.error == kErrTypeMismatch || outcome.error == kErrOverflow,
          "a text raised an error other than type mismatch or overflow", text);
  return outcome;
}

// Whether the panel's texts of `value`, kept to 15 significant digits, lie beyond the largest
// double.
bool writtenPastTheLargest(double value) {
  char text[32];
  const auto end =
      std::to_chars(text, text + sizeof text, std::fabs(value), std::chars_format::scientific, 14)
          .ptr;
  return std::string_view(text, static_cast<std::size_t>(end - text)) == kMaxAtFifteenDigits;
}

// Significant digits of the shortest text that reads back as exactly `value`.
int shortestDigits(double value) {
  char text[32];
  const auto end =
      std::to_chars(text, text + sizeof text, std::fabs(value), std::chars_format::scientific).ptr;
  int digits = 0;
  for (const char* c = text; c != end && *c != 'e'; ++c) digits += *c >= '0' && *c <= '9';
  return digits;
}

// The general text of a value reads back: as the value itself when 15 digits hold it, and
// otherwise as a value with the same general text.
void checkGeneralText(double value, const NumberLocale& locale) {
  const std::string written = generalText(value, locale);
  const auto reread = read(written, locale);
  if (writtenPastTheLargest(value)) {
    check(!reread.ok && reread.error == kErrOverflow, "near the top, expected overflow", written);
    return;
  }
  check(reread.ok, "the general text of a value does not read back", written);
  check(std::fabs(reread.value - value) <=
            std::fabs(value) * kFifteenDigitError + std::numeric_limits<double>::denorm_min(),
        "the general text reads back as another value", written);
  if (std::fabs(value) < std::numeric_limits<double>::min()) return;  // subnormal: fewer digits
  check(generalText(reread.value, locale) == written,
        "the general text of the value read back differs", written);
  if (shortestDigits(value) <= 15)
    check(reread.value == value, "a value of 15 digits does not survive its general text", written);
  check(written == localized(generalText(value, NumberLocale::enUS()), locale),
        "general text differs between locales by more than the separators", written);
}

// A result pattern reads back within half its last digit, and without grouping where the
// pattern has none.
void checkPatterns(double value, const NumberLocale& locale) {
  for (int i = 0; i < 6; ++i) {
    const std::string written = formatPattern(value, kPatterns[i], locale);
    const auto reread = read(written, locale);
    if (writtenPastTheLargest(value)) {
      check(!reread.ok && reread.error == kErrOverflow, "near the top, expected overflow", written);
      continue;
    }
    check(reread.ok, "a formatted result does not read back", written);
    const double halfDigit = 0.5 * std::pow(10.0, -kPatternDecimals[i]);
    check(std::fabs(reread.value - value) <=
              halfDigit * (1 + kFifteenDigitError) + std::fabs(value) * kFifteenDigitError,
          "a formatted result is off by more than half its last digit", written);
    check(reread.value == 0.0 || std::signbit(reread.value) == std::signbit(value),
          "a formatted result changed sign", written);
    if (kPatterns[i][0] == '0')
      check(written.find(locale.groupSeparator) == std::string::npos,
            "an ungrouped pattern wrote a group separator", written);
  }
}

void checkText(std::string_view text) {
  const auto inEnglish = read(text, NumberLocale::enUS());
  for (const auto& [name, locale] : kLocales) {
    const auto outcome = read(text, locale);
    if (translatesToEveryLocale(text))
      check(read(localized(text, locale), locale) == inEnglish,
            "a text reads differently once written with the locale's separators", text);
    if (!outcome.ok) continue;
    checkGeneralText(outcome.value, locale);
    checkPatterns(outcome.value, locale);
  }
}

}  // namespace
}  // namespace ovra::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  ovra::fuzz::checkText(std::string_view(reinterpret_cast<const char*>(data), size));
  return 0;
}
