// The 15 significant digits every number text starts from, against printf's exact
// conversion: values whose shortest form is short, long, near powers of ten, at exact
// decimal ties and below the normal range.

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "number_text/number_digits.h"

namespace ovra::detail {
namespace {

// "-d.dddde±x" as printf writes the exact value rounded to 15 digits (half to even), in the
// form significantDigits gives: trailing zeros dropped, the exponent apart.
std::string reference(double value) {
  char text[64];
  std::snprintf(text, sizeof text, "%.14e", value);
  std::string s(text);
  const bool negative = s[0] == '-';
  if (negative) s.erase(0, 1);
  const auto e = s.find('e');
  std::string digits = s.substr(0, 1) + s.substr(2, e - 2);
  digits.erase(digits.find_last_not_of('0') + 1);
  return (negative ? "-" : "") + digits + " e" + std::to_string(std::atoi(s.c_str() + e + 1));
}

std::string actual(double value) {
  const SignificantDigits number = significantDigits(value);
  return (number.negative ? "-" : "") + std::string(number.digits()) + " e" +
         std::to_string(number.exponent);
}

TEST(SignificantDigits, RoundTheExactValueAtPowersOfTenAndTheirNeighbours) {
  std::vector<double> values;
  for (int exponent = -323; exponent <= 308; ++exponent) {
    const double power = std::strtod(("1e" + std::to_string(exponent)).c_str(), nullptr);
    values.insert(values.end(), {power, std::nextafter(power, 0.0),
                                 std::nextafter(power, std::numeric_limits<double>::infinity())});
  }
  for (const double value : values) ASSERT_EQ(actual(value), reference(value)) << value;
}

struct DigitsCase {
  const char* name;
  double value;
  const char* expected;
};

const DigitsCase kCases[] = {
    {"short decimal", 0.3 * 1000, "3 e2"},
    {"typed viscosity", 1.3e-6, "13 e-6"},
    {"sum off by one unit", 0.1 + 0.2, "3 e-1"},  // shortest form has 17 digits
    {"fifteen digits", 123456789012345.0, "123456789012345 e14"},
    {"sixteen digits rounded up", 1234567890123456.0, "123456789012346 e15"},
    {"exact tie to even, down", 1000000000000005.0, "1 e15"},
    {"exact tie to even, up", 1000000000000015.0, "100000000000002 e15"},
    {"tie in the last place kept, down", 123456789012344.5, "123456789012344 e14"},
    {"tie in the last place kept, up", 123456789012345.5, "123456789012346 e14"},
    {"tie carried into the exponent", 999999999999999.5, "1 e15"},
    {"just below 10^15", 999999999999999.4, "999999999999999 e14"},
    {"just below 10^-8", std::nextafter(1e-8, 0.0), "1 e-8"},
    {"10^-8", 1e-8, "1 e-8"},
    {"tie that is not exact", 1.000000000000005, "100000000000001 e0"},  // stored above
    {"carry into the exponent", 999999999999999.9, "1 e15"},
    {"negative", -2.5e-300, "-25 e-300"},
    {"largest double", std::numeric_limits<double>::max(), "179769313486232 e308"},
    {"smallest normal", std::numeric_limits<double>::min(), "22250738585072 e-308"},
    {"largest subnormal", std::nextafter(std::numeric_limits<double>::min(), 0.0),
     "22250738585072 e-308"},
    {"smallest subnormal", std::numeric_limits<double>::denorm_min(), "494065645841247 e-324"},
    {"subnormal with a short form", 1e-310, "999999999999997 e-311"},  // 1e-310 reads back
};

TEST(SignificantDigits, KeepFifteenDigitsRoundedHalfToEven) {
  for (const auto& c : kCases) {
    EXPECT_EQ(actual(c.value), c.expected) << c.name;
    EXPECT_EQ(actual(c.value), reference(c.value)) << c.name;
  }
  EXPECT_EQ(actual(0.0), " e0");
  EXPECT_EQ(actual(-0.0), " e0");
}

// Decimals of 1 to 17 digits as a user or a rounded result gives them, and arbitrary bit
// patterns, over the whole range and most of them over the magnitudes results have.
TEST(SignificantDigits, AgreeWithPrintfOnShortAndLongForms) {
  std::mt19937_64 random(615);
  std::uniform_int_distribution<int> length(1, 17), digit(0, 9), anyExponent(-330, 310),
      resultExponent(-10, 17);
  for (int i = 0; i < 400000; ++i) {
    auto& exponent = i % 3 == 0 ? anyExponent : resultExponent;
    double value = 0;
    if (i % 4 == 3) {
      value = std::bit_cast<double>(random());
    } else {
      std::string text(1, static_cast<char>('1' + digit(random) % 9));
      for (int n = length(random); n > 1; --n) text += static_cast<char>('0' + digit(random));
      value = std::strtod((text + "e" + std::to_string(exponent(random))).c_str(), nullptr);
    }
    if (!std::isfinite(value)) continue;
    ASSERT_EQ(actual(value), reference(value)) << std::hexfloat << value;
  }
}

}  // namespace
}  // namespace ovra::detail
