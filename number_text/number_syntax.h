#pragma once
// The syntax of a number text, shared by the readers of doubles and 16-bit integers.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "number_text/number_text.h"

namespace ovra::detail {

// A number text reduced to its decimal value: ±0.digits × 10^exponent.
struct DecimalNumber {
  bool negative = false;
  std::string digits;         // significant digits, no leading or trailing zeros; empty for 0
  std::int64_t exponent = 0;  // power of ten of the place just before the first digit
};

// Reads a number text by the locale's separators; nothing when the text is not a number.
std::optional<DecimalNumber> readNumberText(std::string_view text, const NumberLocale& locale);

}  // namespace ovra::detail
