#pragma once
// A figure as printed, "0.0606216923" or "2.60464e5": its value and the tolerance of half a
// unit in its last digit, so a check holds a result to exactly the digits given.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>

namespace ovra {

struct Figure {
  double value;
  double tolerance;
};

inline Figure figure(const std::string& text) {
  const auto exponentAt = text.find_first_of("eE");
  const std::string mantissa = text.substr(0, exponentAt);
  const int exponent = exponentAt == std::string::npos ? 0 : std::stoi(text.substr(exponentAt + 1));
  const auto point = mantissa.find('.');
  const int decimals = point == std::string::npos ? 0 : int(mantissa.size() - point - 1);
  return {std::strtod(text.c_str(), nullptr), 0.5 * std::pow(10.0, exponent - decimals)};
}

}  // namespace ovra

#define EXPECT_FIGURE(actual, text)                                   \
  do {                                                                \
    const ::ovra::Figure figure_ = ::ovra::figure(text);              \
    EXPECT_NEAR((actual), figure_.value, figure_.tolerance) << (text); \
  } while (0)
