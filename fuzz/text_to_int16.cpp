// Text to 16-bit integer under each regional setting, against the reading of the same text
// as a double: the two share one syntax, so they fail alike on a text that is not a number;
// an integer is the double's value rounded half to even; only values beyond the 16-bit range
// overflow; and the integer's own text reads back as the same integer.

#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz/fuzz_support.h"

namespace ovra::fuzz {
namespace {

// Room for the double's own rounding of a decimal value of at most 32768.5 in magnitude.
constexpr double kDoubleRounding = 1e-11;
constexpr double kInt16Low = -32768.0;
constexpr double kInt16High = 32767.0;

Outcome<std::int16_t> readInteger(std::string_view text, const NumberLocale& locale) {
  const auto outcome = outcomeOf([&] { return textToInt16(text, locale); });
  if (!outcome.ok)
    check(outcome.error == kErrTypeMismatch || outcome.error == kErrOverflow,
          "an integer text raised an error other than type mismatch or overflow", text);
  return outcome;
}

Outcome<double> readDouble(std::string_view text, const NumberLocale& locale) {
  return outcomeOf([&] { return textToDouble(text, locale); });
}

// The rounded integer agrees with the double read from the same text.
void checkAgainstDouble(std::string_view text, const Outcome<std::int16_t>& integer,
                        const Outcome<double>& real) {
  if (!real.ok) {
    check(!integer.ok && integer.error == real.error,
          "integer and double readings fail differently", text);
    return;
  }
  if (!integer.ok) {
    check(integer.error == kErrOverflow, "a number text failed as an integer", text);
    check(real.value < kInt16Low - 0.5 + kDoubleRounding ||
              real.value > kInt16High + 0.5 - kDoubleRounding,
          "an integer within the 16-bit range overflowed", text);
    return;
  }
  const double distance = std::fabs(real.value - integer.value);
  check(distance <= 0.5 + kDoubleRounding, "the integer is not the nearest one", text);
  // Away from a tie the double decides; near one the decimal digits do, which the double
  // may no longer hold exactly.
  if (std::fabs(distance - 0.5) > kDoubleRounding)
    check(integer.value == std::nearbyint(real.value), "the integer is not the nearest one", text);
}

// The integer's text reads back as itself, as an integer and as a double, in every locale.
void checkIntegerText(std::int16_t value) {
  const std::string written = integerText(value);
  for (const auto& [name, locale] : kLocales) {
    const auto integer = readInteger(written, locale);
    check(integer.ok && integer.value == value, "an integer text does not read back", written);
    const auto real = readDouble(written, locale);
    check(real.ok && real.value == value, "an integer text reads as another double", written);
  }
}

void checkText(std::string_view text) {
  const auto inEnglish = readInteger(text, NumberLocale::enUS());
  for (const auto& [name, locale] : kLocales) {
    const auto integer = readInteger(text, locale);
    checkAgainstDouble(text, integer, readDouble(text, locale));
    if (translatesToEveryLocale(text))
      check(readInteger(localized(std::string(text), locale), locale) == inEnglish,
            "an integer text reads differently once written with the locale's separators", text);
    if (integer.ok) checkIntegerText(integer.value);
  }
}

}  // namespace
}  // namespace ovra::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  ovra::fuzz::checkText(std::string_view(reinterpret_cast<const char*>(data), size));
  return 0;
}
