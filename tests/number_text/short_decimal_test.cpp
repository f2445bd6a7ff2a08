#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <random>
#include <string>

#include "number_text/number_text.h"
#include "number_text_locales.h"

namespace ovra {
namespace {

using numtest::kLocales;
using numtest::localized;

// A short decimal must read as textToDouble reads it, bit for bit, and what a written-back
// value shows must not depend on whether its text was formatted anew or made from the text
// it was read from. True when the text was read.
bool expectReadAsTheFullReading(const std::string& text, const NumberLocale& locale) {
  double value = 12.5;
  std::string general = "left as it was";
  if (!readShortDecimal(text, locale, value, general)) {
    EXPECT_EQ(value, 12.5) << text;
    EXPECT_EQ(general, "left as it was") << text;
    return false;
  }
  const double read = textToDouble(text, locale);
  EXPECT_EQ(std::bit_cast<std::uint64_t>(value), std::bit_cast<std::uint64_t>(read)) << text;
  const std::string formatted = generalText(read, locale);
  if (general.empty()) {
    EXPECT_NE(formatted.find('E'), std::string::npos) << text;  // only the exponent form
  } else {
    EXPECT_EQ(general, formatted) << text;
  }
  return true;
}

struct DecimalCase {
  const char* enUS;
  bool read;
  const char* general;  // as made from the text; empty: the exponent form
};

const DecimalCase kDecimalCases[] = {
    {"300", true, "300"},
    {"0300", true, "300"},
    {"0.10", true, "0.1"},
    {"84.0", true, "84"},
    {"5.", true, "5"},
    {".5", true, "0.5"},
    {"-.5", true, "-0.5"},
    {"0", true, "0"},
    {"-0", true, "0"},  // negative zero, written "0"
    {"-0.000", true, "0"},
    {"000", true, "0"},
    {"0.0001", true, "0.0001"},
    {"0.00010", true, "0.0001"},
    {"0.00001", true, ""},
    {"123456789012345", true, "123456789012345"},
    {"0.12345678901234", true, "0.12345678901234"},
    {"1234567890123456", false, ""},  // 16 digits: the full reading
    {"0.123456789012345", false, ""},
    {"1,234", false, ""},  // grouped
    {"1e3", false, ""},
    {" 1", false, ""},
    {"+1", false, ""},
    {"1.2.3", false, ""},
    {"-", false, ""},
    {".", false, ""},
    {"", false, ""},
    {"--1", false, ""},
};

TEST(ShortDecimal, ReadsTheValueAndMakesItsGeneralText) {
  for (const auto& [name, locale] : kLocales)
    for (const auto& c : kDecimalCases) {
      const std::string text = localized(c.enUS, locale);
      double value = 0;
      std::string general;
      EXPECT_EQ(readShortDecimal(text, locale, value, general), c.read) << name << ' ' << c.enUS;
      if (c.read) {
        EXPECT_EQ(general, localized(c.general, locale)) << name << ' ' << text;
      }
      expectReadAsTheFullReading(text, locale);
    }
}

// Random plain decimals of 1 to 16 digits, with leading and trailing zeros, signs and every
// place of the separator.
TEST(ShortDecimal, AgreesWithTheFullReadingOnRandomDecimals) {
  std::mt19937_64 random(20261225);
  std::uniform_int_distribution<int> digit(0, 9), length(1, 16), zeros(0, 5), coin(0, 3);
  for (const auto& [name, locale] : kLocales) {
    int readCount = 0;
    for (int i = 0; i < 20000; ++i) {
      std::string text = coin(random) == 0 ? "-" : "";
      text.append(static_cast<std::size_t>(zeros(random)) * (coin(random) == 0), '0');
      const int digits = length(random);
      const int point = std::uniform_int_distribution<int>(-1, digits)(random);
      for (int d = 0; d < digits; ++d) {
        if (d == point) text += locale.decimalSeparator;
        text += static_cast<char>('0' + digit(random));
      }
      if (point == digits) text += locale.decimalSeparator;
      readCount += expectReadAsTheFullReading(text, locale);
    }
    EXPECT_GT(readCount, 10000) << name;  // most such texts are short decimals
  }
}

TEST(ShortDecimal, TakesNoLocaleWithALongDecimalSeparator) {
  const NumberLocale locale{"\u066B", ","};  // the Arabic decimal separator, two bytes
  double value = 0;
  std::string general;
  EXPECT_FALSE(readShortDecimal("1\u066B5", locale, value, general));
}

}  // namespace
}  // namespace ovra
