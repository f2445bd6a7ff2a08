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

#include "panel/number_digits.h"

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
  return (number.negative ? "-" : "") + number.digits + " e" + std::to_string(number.exponent);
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
// patterns, over the whole range.
TEST(SignificantDigits, AgreeWithPrintfOnShortAndLongForms) {
  std::mt19937_64 random(615);
  std::uniform_int_distribution<int> length(1, 17), digit(0, 9), exponent(-330, 310);
  for (int i = 0; i < 200000; ++i) {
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

// The reference digits cut after the place 10^lastPlace, the first digit always kept.
std::string referenceTo(double value, int lastPlace) {
  std::string text = reference(value);
  const bool negative = text[0] == '-';
  const auto space = text.find(' ');
  const int exponent = std::atoi(text.c_str() + space + 2);
  std::string digits = text.substr(negative ? 1 : 0, space - (negative ? 1 : 0));
  digits.resize(
      std::min(digits.size(), static_cast<std::size_t>(std::max(exponent - lastPlace + 1, 1))));
  digits.erase(digits.find_last_not_of('0') + 1);
  return (negative ? "-" : "") + digits + " e" + std::to_string(exponent);
}

std::string actualTo(double value, int lastPlace) {
  const SignificantDigits number = significantDigitsTo(value, lastPlace);
  return (number.negative ? "-" : "") + number.digits + " e" + std::to_string(number.exponent);
}

// Long shortest forms with runs of nines of every length before the fifteenth digit, where
// the rounding to 15 digits carries into the places kept, and random values.
TEST(SignificantDigitsTo, AgreeWithTheExactDigitsCutAtThePlace) {
  std::mt19937_64 random(1506);
  std::uniform_int_distribution<int> digit(0, 9), nines(0, 16), exponent(-8, 16), place(-6, 3);
  for (int i = 0; i < 200000; ++i) {
    double value = 0;
    if (i % 5 == 4) {
      value = std::bit_cast<double>(random());
    } else {
      std::string text(1, static_cast<char>('1' + digit(random) % 9));
      for (int n = nines(random); n > 0; --n) text += '9';
      while (text.size() < 17) text += static_cast<char>('0' + digit(random));
      value = std::strtod(("0." + text + "e" + std::to_string(exponent(random))).c_str(), nullptr);
    }
    if (!std::isfinite(value)) continue;
    const int lastPlace = place(random);
    ASSERT_EQ(actualTo(value, lastPlace), referenceTo(value, lastPlace))
        << std::hexfloat << value << ' ' << lastPlace;
  }
  for (const auto& c : kCases)
    for (int lastPlace = -330; lastPlace <= 310; ++lastPlace)
      ASSERT_EQ(actualTo(c.value, lastPlace), referenceTo(c.value, lastPlace)) << c.name;
}

}  // namespace
}  // namespace ovra::detail
