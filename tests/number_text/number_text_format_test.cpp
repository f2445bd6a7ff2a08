/*
 * Checks how numbers are written: generalText with up to 15 significant digits, integerText, and
 * formatPattern with fixed decimals and optional grouping. The expected texts stand in tables in
 * en-US form, and localized() swaps in the separators of each locale, so one table serves all
 * four. Random doubles are compared with printf as well, and general text is read back through
 * textToDouble to show that it is stable. Patterns outside the accepted set must raise an invalid
 * call.
 */
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <random>
#include <string>

#include "number_text/number_text.h"
#include "number_text_locales.h"
#include "texts/calc_error.h"

namespace ovra {
namespace {

using numtest::errorNumberOf;
using numtest::errorOf;
using numtest::kLocales;
using numtest::localized;

constexpr double kInfinity = std::numeric_limits<double>::infinity();

struct GeneralCase {
  double value;
  const char* enUS;  // general text has no grouping, so only "." is replaced
};

const GeneralCase kGeneralCases[] = {
    {0.3 * 1000, "300"},
    {0.5 * 100, "50"},
    {1.3e-6, "1.3E-06"},
    {0.0001, "0.0001"},
    {0.00001, "1E-05"},
    {0.000123456789012345678, "0.000123456789012346"},
    {123456789012345678.0, "1.23456789012346E+17"},
    {1e15, "1E+15"},
    {999999999999999.0, "999999999999999"},
    {999999999999999.9, "1E+15"},  // rounding to 15 digits moves the exponent
    {123456789012345.6, "123456789012346"},
    {0.1 + 0.2, "0.3"},
    {1234.5, "1234.5"},
    {-1.25, "-1.25"},
    {-0.0, "0"},
    {0.0, "0"},
    {1e100, "1E+100"},
    {-2.5e-300, "-2.5E-300"},
    {std::numeric_limits<double>::max(), "1.79769313486232E+308"},
    {std::numeric_limits<double>::denorm_min(), "4.94065645841247E-324"},
    {kInfinity, "INF"},
    {-kInfinity, "-INF"},
    {std::nan(""), "NAN"},
};

TEST(GeneralText, WritesFifteenSignificantDigitsLikePercentG) {
  for (const auto& [name, locale] : kLocales)
    for (const auto& c : kGeneralCases)
      EXPECT_EQ(generalText(c.value, locale), localized(c.enUS, locale)) << name << ' ' << c.enUS;
}

// printf in the C locale, which a test process starts in, is the reference for %.15G; its
// "-0" and "-NAN" are the cases where general text differs on purpose.
TEST(GeneralText, AgreesWithPrintfOverDoublesOfEveryMagnitude) {
  // The fixed seed gives the same engine output on each run, so a failing value can be met again.
  std::mt19937_64 random(20240521);
  std::uniform_real_distribution<double> mantissa(-10.0, 10.0);
  std::uniform_int_distribution<int> exponent(-7, 17);  // around the switch to exponent form
  for (int i = 0; i < 20000; ++i) {
    // Even rounds take a random bit pattern and so reach the whole exponent range. Odd rounds stay
    // near the two magnitudes where the form switches, which random bits would seldom hit.
    const double value = i % 2 == 0 ? std::bit_cast<double>(random())
                                    : mantissa(random) * std::pow(10.0, exponent(random));
    // Bit patterns with all exponent bits set are infinities or NaN, so they are passed over here;
    // the table above covers them.
    if (!std::isfinite(value) || value == 0.0) continue;
    char expected[64];
    std::snprintf(expected, sizeof expected, "%.15G", value);
    ASSERT_EQ(generalText(value, NumberLocale::enUS()), expected) << std::hexfloat << value;
  }
}

TEST(GeneralText, ReadsBackAsTheSameFifteenDigitValue) {
  for (const auto& [name, locale] : kLocales)
    for (const double value : {300.0, 1.3e-6, -0.0725, 123456789012345678.0, 1e-310}) {
      // The texts are compared and not the doubles, because digits past the fifteenth are lost:
      // 123456789012345678 is written as 1.23456789012346E+17, which reads back as another double
      // but must give the same text again.
      const auto text = generalText(value, locale);
      EXPECT_EQ(generalText(textToDouble(text, locale), locale), text) << name << ' ' << text;
    }
}

TEST(IntegerText, WritesPlainDecimalDigits) {
  EXPECT_EQ(integerText(0), "0");
  EXPECT_EQ(integerText(1), "1");
  EXPECT_EQ(integerText(-3), "-3");
  // Written as a subtraction because 2147483648 does not fit a 32-bit int, so the plain negated
  // literal would have a wider type.
  EXPECT_EQ(integerText(-2147483647 - 1), "-2147483648");
}

struct PatternCase {
  const char* pattern;
  double value;
  const char* enUS;  // "," stands for the group separator, "." for the decimal separator
};

const PatternCase kPatternCases[] = {
    {"#,##0", 0, "0"},
    {"#,##0", 100, "100"},
    {"#,##0", 1234.5, "1,235"},
    {"#,##0", 12345, "12,345"},
    {"#,##0", 123456789, "123,456,789"},
    {"#,##0", 0.5, "1"},
    {"#,##0", 2.5, "3"},
    {"#,##0", -2.5, "-3"},
    {"#,##0", 0.49999, "0"},
    {"#,##0", -0.4, "0"},
    {"#,##0", 999.5, "1,000"},
    {"#,##0", -1234567.5, "-1,234,568"},
    {"#,##0", 1e20, "100,000,000,000,000,000,000"},
    {"#,##0.0", 0.05, "0.1"},
    {"#,##0.0", 0.25, "0.3"},
    {"#,##0.0", 1.15, "1.2"},  // the double is below 1.15, its 15 digits are not
    {"#,##0.0", -0.05, "-0.1"},
    {"#,##0.0", -0.04, "0.0"},
    {"#,##0.0", 1234.56, "1,234.6"},
    {"#,##0.0", 999.95, "1,000.0"},
    {"#,##0.00", 0, "0.00"},
    {"#,##0.00", 2.675, "2.68"},
    {"#,##0.00", -2.675, "-2.68"},
    {"#,##0.00", 1.005, "1.01"},
    {"#,##0.00", 1234567.891, "1,234,567.89"},
    {"#,##0.00", 0.4, "0.40"},
    {"#,##0.000", 0.0005, "0.001"},
    {"#,##0.000", 1.0005, "1.001"},
    {"#,##0.000", 12.3456, "12.346"},
    {"#,##0.000", -0.0004, "0.000"},
    {"#,##0.000", 1234.5678, "1,234.568"},
    {"#,##0.000", 1e-300, "0.000"},
    {"0.0", 1234.56, "1234.6"},
    {"0.0", 0.05, "0.1"},
    {"0.0", -0.04, "0.0"},
    {"0.0", -0.0, "0.0"},
    {"0.0", 9.95, "10.0"},
    {"0.0", 1e20, "100000000000000000000.0"},
    {"0.00", 1, "1.00"},
    {"0.00", 0.125, "0.13"},
    {"0.00", 2.675, "2.68"},
    {"0.00", 0.005, "0.01"},
    {"0.00", -0.005, "-0.01"},
    {"0.00", -0.001, "0.00"},
    {"0.00", 123456.789, "123456.79"},
    {"0.00", 9.996, "10.00"},
    // Sixteen or seventeen digits in the shortest form: a run of nines up to the fifteenth
    // digit rounds up into the shown places first.
    {"#,##0", 2.4999999999999996, "3"},
    {"#,##0", 2.499999999999994, "2"},
    {"0.0", 0.1499999999999999, "0.2"},
    {"0.0", -0.1499999999999999, "-0.2"},
    {"#,##0.000", 0.0004999999999999999, "0.001"},
    {"#,##0.0", 95.12345678901234, "95.1"},
    {"#,##0.00", 0.014999999999999999, "0.02"},
    {"#,##0.0", kInfinity, "INF"},
    {"0.00", -kInfinity, "-INF"},
    {"#,##0", std::nan(""), "NAN"},
};

TEST(FormatPattern, RoundsTheFifteenDigitValueHalfAwayFromZeroAndGroupsByThree) {
  for (const auto& [name, locale] : kLocales)
    for (const auto& c : kPatternCases)
      EXPECT_EQ(formatPattern(c.value, c.pattern, locale), localized(c.enUS, locale))
          << name << ' ' << c.pattern << ' ' << c.value;
}

TEST(FormatPattern, UsesTheLocalesOwnSeparatorCharacters) {
  // The table test builds its expected texts from the locale's own separator fields, so a wrong
  // separator would go unnoticed there. Here they are spelled out. The French and Czech group
  // separators are two different no-break spaces that look alike on screen, hence the escapes.
  EXPECT_EQ(formatPattern(1234567.891, "#,##0.00", NumberLocale::deDE()), "1.234.567,89");
  EXPECT_EQ(formatPattern(1234567.891, "#,##0.00", NumberLocale::frFR()), "1\u202F234\u202F567,89");
  EXPECT_EQ(formatPattern(1234567.891, "#,##0.00", NumberLocale::csCZ()), "1\u00A0234\u00A0567,89");
  EXPECT_EQ(formatPattern(1, "0.00", NumberLocale::csCZ()), "1,00");
}

TEST(FormatPattern, RejectsAnUnknownPatternAsInvalidCall) {
  // Near misses of the accepted patterns: too few or too many decimals, the separators of another
  // locale, a trailing blank. A pattern keeps "," and "." whatever the locale, and has to match
  // exactly.
  for (const char* pattern : {"", "0", "#,##0.0000", "0.000", "#.##0", "# ##0", "0.00 "}) {
    EXPECT_EQ(errorNumberOf([&] { formatPattern(1, pattern, NumberLocale::enUS()); }),
              kErrInvalidCall)
        << '"' << pattern << '"';
  }
  const auto error = errorOf([] { formatPattern(1, "#.##0", NumberLocale::enUS()); });
  ASSERT_TRUE(error);
  // The message must quote the rejected pattern, so that the faulty call can be found from the
  // error alone.
  EXPECT_NE(std::string(error->what()).find("\"#.##0\""), std::string::npos) << error->what();
}

}  // namespace
}  // namespace ovra
