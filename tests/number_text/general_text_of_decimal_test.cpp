#include <gtest/gtest.h>

#include <random>
#include <string>

#include "number_text/number_text.h"
#include "number_text_locales.h"

namespace ovra {
namespace {

using numtest::kLocales;
using numtest::localized;

// What a written-back value shows must not depend on whether its text was formatted anew or
// made from the text it was read from.
// True when the text was made.
bool expectGeneralTextOfItsValue(const std::string& text, const NumberLocale& locale) {
  std::string made = "left as it was";
  if (!generalTextOfDecimal(text, locale, made)) {
    EXPECT_EQ(made, "left as it was") << text;
    return false;
  }
  EXPECT_EQ(made, generalText(textToDouble(text, locale), locale)) << text;
  return true;
}

struct DecimalCase {
  const char* enUS;
  const char* general;  // nullptr: not made from the text
};

const DecimalCase kDecimalCases[] = {
    {"300", "300"},
    {"0300", "300"},
    {"0.10", "0.1"},
    {"84.0", "84"},
    {"5.", "5"},
    {".5", "0.5"},
    {"-.5", "-0.5"},
    {"0", "0"},
    {"-0", "0"},
    {"-0.000", "0"},
    {"000", "0"},
    {"0.0001", "0.0001"},
    {"0.00010", "0.0001"},
    {"123456789012345", "123456789012345"},
    {"0.12345678901234", "0.12345678901234"},
    {"0.00001", nullptr},           // the exponent form
    {"1234567890123456", nullptr},  // 16 digits
    {"0.123456789012345", nullptr},
    {"1,234", nullptr},  // grouped
    {"1e3", nullptr},
    {" 1", nullptr},
    {"+1", nullptr},
    {"1.2.3", nullptr},
    {"-", nullptr},
    {".", nullptr},
    {"", nullptr},
    {"--1", nullptr},
};

TEST(GeneralTextOfDecimal, MakesTheGeneralTextFromTheDecimalItself) {
  for (const auto& [name, locale] : kLocales)
    for (const auto& c : kDecimalCases) {
      const std::string text = localized(c.enUS, locale);
      std::string made;
      const bool madeIt = generalTextOfDecimal(text, locale, made);
      EXPECT_EQ(madeIt, c.general != nullptr) << name << ' ' << c.enUS;
      if (c.general != nullptr) {
        EXPECT_EQ(made, localized(c.general, locale)) << name << ' ' << text;
      }
      expectGeneralTextOfItsValue(text, locale);
    }
}

// Random plain decimals of 1 to 16 digits, with leading and trailing zeros, signs and every
// place of the separator: whenever a text is made it is the formatted one.
TEST(GeneralTextOfDecimal, EqualsTheFormattedTextOnRandomDecimals) {
  std::mt19937_64 random(20261225);
  std::uniform_int_distribution<int> digit(0, 9), length(1, 16), zeros(0, 5), coin(0, 3);
  for (const auto& [name, locale] : kLocales) {
    int madeCount = 0;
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
      madeCount += expectGeneralTextOfItsValue(text, locale);
    }
    EXPECT_GT(madeCount, 10000) << name;  // most such texts are taken
  }
}

TEST(GeneralTextOfDecimal, TakesNoLocaleWithALongDecimalSeparator) {
  const NumberLocale locale{"\u066B", ","};  // the Arabic decimal separator, two bytes
  std::string made;
  EXPECT_FALSE(generalTextOfDecimal("1\u066B5", locale, made));
}

}  // namespace
}  // namespace ovra
