#include "panel/number_digits.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <optional>
#include <string_view>
#include <utility>

namespace ovra::detail {
namespace {

// The digits and exponent of a positive value in scientific form, "d.ddde±x" or "de±x".
SignificantDigits fromScientific(std::string_view scientific, bool negative) {
  const auto e = scientific.find('e');
  SignificantDigits result{negative, std::string(1, scientific[0]), 0};
  if (e > 1) result.digits += scientific.substr(2, e - 2);
  result.digits.erase(result.digits.find_last_not_of('0') + 1);
  const auto exponent = scientific.substr(e + (scientific[e + 1] == '+' ? 2 : 1));
  std::from_chars(exponent.data(), exponent.data() + exponent.size(), result.exponent);
  return result;
}

// The exact binary value rounded to 15 digits: the first digit, a point, 14 digits and the
// exponent. Several times slower than the shortest form.
SignificantDigits exactDigits(double value) {
  char text[32];
  const auto end = std::to_chars(text, text + sizeof text, std::fabs(value),
                                 std::chars_format::scientific, kSignificantDigits - 1)
                       .ptr;
  return fromScientific({text, end}, value < 0.0);
}

// The shortest form that reads back as the value, for a normal non-zero double; none for a
// subnormal. From the smallest normal double up, neighbouring doubles lie closer together
// than a quarter of the step between neighbouring 15-digit decimals, which is what the
// shortcuts below rest on.
std::optional<SignificantDigits> shortestDigits(double value) {
  const double magnitude = std::fabs(value);
  if (magnitude < std::numeric_limits<double>::min()) return std::nullopt;
  char text[32];
  const auto end =
      std::to_chars(text, text + sizeof text, magnitude, std::chars_format::scientific).ptr;
  return fromScientific({text, end}, value < 0.0);
}

constexpr auto kDigits = static_cast<std::size_t>(kSignificantDigits);

// How many digits reach down to the place 10^lastPlace; at least the first.
std::size_t keptDigits(const SignificantDigits& number, int lastPlace) {
  return static_cast<std::size_t>(std::max(number.exponent - lastPlace + 1, 1));
}

SignificantDigits cutAfter(SignificantDigits number, int lastPlace) {
  if (number.digits.size() > keptDigits(number, lastPlace)) {
    number.digits.resize(keptDigits(number, lastPlace));
    number.digits.erase(number.digits.find_last_not_of('0') + 1);
  }
  return number;
}

}  // namespace

// A shortest form of at most 15 digits is the one 15-digit decimal that close to the
// value, so it is the value's 15-digit rounding.
SignificantDigits significantDigits(double value) {
  if (value == 0.0) return {};
  if (auto shortest = shortestDigits(value); shortest && shortest->digits.size() <= kDigits)
    return *shortest;
  return exactDigits(value);
}

// A longer shortest form, cut to 15 digits, is the 15-digit rounding or one unit in its
// last digit below it. Adding that unit changes no digit down to `lastPlace` unless every
// digit after that place up to the fifteenth is a 9.
SignificantDigits significantDigitsTo(double value, int lastPlace) {
  if (value == 0.0) return {};
  auto shortest = shortestDigits(value);
  if (!shortest) return cutAfter(exactDigits(value), lastPlace);
  const std::string& digits = shortest->digits;
  if (digits.size() > kDigits) {
    const auto settled = keptDigits(*shortest, lastPlace);
    if (digits.find_first_not_of('9', settled) >= kDigits)
      return cutAfter(exactDigits(value), lastPlace);
  }
  return cutAfter(std::move(*shortest), lastPlace);
}

std::string nonFiniteText(double value) {
  if (std::isnan(value)) return "NAN";
  return value < 0.0 ? "-INF" : "INF";
}

}  // namespace ovra::detail
