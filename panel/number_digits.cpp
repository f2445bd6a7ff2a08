#include "panel/number_digits.h"

#include <charconv>
#include <cmath>
#include <string_view>

namespace ovra::detail {

SignificantDigits significantDigits(double value) {
  if (value == 0.0) return {};
  // Scientific form "d.dddddddddddddde±x": the first digit, a point, 14 digits, the exponent.
  char text[32];
  const auto end = std::to_chars(text, text + sizeof text, std::fabs(value),
                                 std::chars_format::scientific, kSignificantDigits - 1)
                       .ptr;
  const std::string_view scientific(text, static_cast<std::size_t>(end - text));
  const auto e = scientific.find('e');
  SignificantDigits result{value < 0.0, std::string(1, scientific[0]), 0};
  result.digits += scientific.substr(2, e - 2);
  result.digits.erase(result.digits.find_last_not_of('0') + 1);
  const auto exponent = scientific.substr(e + (scientific[e + 1] == '+' ? 2 : 1));
  std::from_chars(exponent.data(), exponent.data() + exponent.size(), result.exponent);
  return result;
}

std::string nonFiniteText(double value) {
  if (std::isnan(value)) return "NAN";
  return value < 0.0 ? "-INF" : "INF";
}

}  // namespace ovra::detail
