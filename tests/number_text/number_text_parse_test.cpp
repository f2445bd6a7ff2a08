#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <optional>
#include <random>
#include <string>

#include "number_text/number_text.h"
#include "number_text_locales.h"
#include "texts/calc_error.h"

namespace ovra {
namespace {

using numtest::errorNumberOf;
using numtest::kLocales;
using numtest::localized;

constexpr double kMax = std::numeric_limits<double>::max();
constexpr double kTrueMin = std::numeric_limits<double>::denorm_min();

// Same double, bit for bit, so that 0 and -0 differ.
::testing::AssertionResult sameDouble(double expected, double actual) {
  if (std::bit_cast<std::uint64_t>(expected) == std::bit_cast<std::uint64_t>(actual))
    return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "expected " << expected << ", got " << actual;
}

std::optional<std::int32_t> readingError(const std::string& text, const NumberLocale& locale) {
  return errorNumberOf([&] { textToDouble(text, locale); });
}

std::optional<std::int32_t> int16ReadingError(const std::string& text, const NumberLocale& locale) {
  return errorNumberOf([&] { textToInt16(text, locale); });
}

struct AcceptedText {
  const char* enUS;  // written with the separators of each locale under test
  double value;
};

// Texts every locale reads, once its own separators stand for "," and ".".
const AcceptedText kAcceptedEverywhere[] = {
    {"42", 42},
    {"  42  ", 42},
    {"\t-3.5\t", -3.5},
    {"+7", 7},
    {".5", 0.5},
    {"5.", 5},
    {"-.25", -0.25},
    {"007", 7},
    {"1234567", 1234567},
    {"1,234", 1234},
    {"999,999,999", 999999999},
    {"1,234,567.891", 1234567.891},
    {"-12,345.5", -12345.5},
    {"1e3", 1000},
    {"1E-3", 0.001},
    {"1.5e+2", 150},
    {"1,234e2", 123400},
    {"1e-0000000000000000000000000005", 1e-5},
    {"0.1", 0.1},
    {"2.675", 2.675},
    {"300.0", 300},
    {"0.0000013", 1.3e-6},
    // Correct rounding over more digits than a double holds.
    {"9007199254740993", 9007199254740992.0},  // 2^53 + 1, a tie, goes to even
    {"9007199254740993.000000000000001", 9007199254740994.0},
    {"1.7976931348623157e308", kMax},
    {"4.9406564584124654e-324", kTrueMin},
    // Below the smallest subnormal: zero of the text's sign, like any rounding.
    {"1e-400", 0.0},
    {"-1e-400", -0.0},
    {"-0", -0.0},
    {"0e99999999999999999999", 0.0},
};

TEST(TextToDouble, ReadsSignsGroupsDecimalsAndExponentsInEveryLocale) {
  for (const auto& [name, locale] : kLocales)
    for (const auto& c : kAcceptedEverywhere) {
      const auto text = localized(c.enUS, locale);
      EXPECT_TRUE(sameDouble(c.value, textToDouble(text, locale))) << name << " \"" << text << '"';
    }
}

struct RejectedText {
  const char* enUS;
  std::int32_t error;
};

const RejectedText kRejectedEverywhere[] = {
    {"", kErrTypeMismatch},
    {"   ", kErrTypeMismatch},
    {"inf", kErrTypeMismatch},
    {"-Infinity", kErrTypeMismatch},
    {"nan", kErrTypeMismatch},
    {"0x1A", kErrTypeMismatch},
    {"&H1A", kErrTypeMismatch},
    {"1d5", kErrTypeMismatch},
    {"12a", kErrTypeMismatch},
    {".", kErrTypeMismatch},
    {"-", kErrTypeMismatch},
    {"+-1", kErrTypeMismatch},
    {"--1", kErrTypeMismatch},
    {"1-", kErrTypeMismatch},
    {"- 1", kErrTypeMismatch},
    {"(5)", kErrTypeMismatch},
    {"5%", kErrTypeMismatch},
    {"\u22125", kErrTypeMismatch},  // minus sign, not hyphen-minus
    {"\uFF15", kErrTypeMismatch},   // fullwidth five
    {"e5", kErrTypeMismatch},
    {".e5", kErrTypeMismatch},
    {"1e", kErrTypeMismatch},
    {"1e+", kErrTypeMismatch},
    {"1e1.5", kErrTypeMismatch},
    {"1.2.3", kErrTypeMismatch},
    {"1..2", kErrTypeMismatch},
    // Misplaced group separators never change the number.
    {"12,34", kErrTypeMismatch},
    {"1,2345", kErrTypeMismatch},
    {"1234,567", kErrTypeMismatch},
    {",123", kErrTypeMismatch},
    {"1,234,", kErrTypeMismatch},
    {"1,,234", kErrTypeMismatch},
    {"1,234.567,8", kErrTypeMismatch},
    {"1.5,000", kErrTypeMismatch},
    {"1e1,000", kErrTypeMismatch},
    {"0,125", kErrTypeMismatch},  // a grouped number never starts with 0
    {"012,345", kErrTypeMismatch},
    // Beyond the largest double.
    {"1e999", kErrOverflow},
    {"-1e999", kErrOverflow},
    {"1,000e306", kErrOverflow},
    {"1.7976931348623159e308", kErrOverflow},  // rounds up to infinity
    {"1e99999999999999999999", kErrOverflow},
};

TEST(TextToDouble, RejectsWhatIsNoNumberAndOverflowsBeyondTheDoubleRange) {
  for (const auto& [name, locale] : kLocales)
    for (const auto& c : kRejectedEverywhere) {
      const auto text = localized(c.enUS, locale);
      EXPECT_EQ(readingError(text, locale), c.error) << name << " \"" << text << '"';
    }
}

struct LocaleText {
  NumberLocale locale;
  const char* name;
  const char* text;
  std::optional<double> value;  // nothing: type mismatch
};

// What one locale reads differently from another: its own separators only.
const LocaleText kLocaleTexts[] = {
    {NumberLocale::enUS(), "en-US", "1.5", 1.5},
    {NumberLocale::enUS(), "en-US", "1,5", std::nullopt},
    {NumberLocale::enUS(), "en-US", "1 234", std::nullopt},
    {NumberLocale::deDE(), "de-DE", "1,5", 1.5},
    {NumberLocale::deDE(), "de-DE", "1.5", std::nullopt},
    {NumberLocale::deDE(), "de-DE", "1.500", 1500},
    {NumberLocale::deDE(), "de-DE", "0.500", std::nullopt},
    {NumberLocale::deDE(), "de-DE", "1.234.567,89", 1234567.89},
    {NumberLocale::deDE(), "de-DE", "1 234", std::nullopt},
    {NumberLocale::frFR(), "fr-FR", "1\u202F234,5", 1234.5},
    {NumberLocale::frFR(), "fr-FR", "1 234,5", 1234.5},
    {NumberLocale::frFR(), "fr-FR", "1 234\u202F567", 1234567},
    {NumberLocale::frFR(), "fr-FR", "1\u00A0234", std::nullopt},
    {NumberLocale::frFR(), "fr-FR", "1.5", std::nullopt},
    {NumberLocale::frFR(), "fr-FR", "1 23", std::nullopt},
    {NumberLocale::csCZ(), "cs-CZ", "1\u00A0234,5", 1234.5},
    {NumberLocale::csCZ(), "cs-CZ", "1 234 567", 1234567},
    {NumberLocale::csCZ(), "cs-CZ", "1\u202F234", std::nullopt},
    {NumberLocale::csCZ(), "cs-CZ", "1.234", std::nullopt},
    // A locale whose group and decimal separators agree cannot group at all.
    {{".", "."}, "dot-dot", "1.234", 1.234},
    {{".", "."}, "dot-dot", "1.234.5", std::nullopt},
};

TEST(TextToDouble, AcceptsOnlyTheLocalesOwnSeparators) {
  for (const auto& c : kLocaleTexts) {
    if (c.value) {
      EXPECT_TRUE(sameDouble(*c.value, textToDouble(c.text, c.locale))) << c.name << ' ' << c.text;
    } else {
      EXPECT_EQ(readingError(c.text, c.locale), kErrTypeMismatch) << c.name << ' ' << c.text;
    }
  }
}

// 17 significant digits name every double exactly, so a correctly rounded reader gets it back.
TEST(TextToDouble, ReadsSeventeenDigitTextsBackToTheSameDouble) {
  std::mt19937_64 random(20240521);
  for (const auto& [name, locale] : kLocales)
    for (int i = 0; i < 5000; ++i) {
      const double value = std::bit_cast<double>(random());
      if (!std::isfinite(value)) continue;
      char text[64];
      std::snprintf(text, sizeof text, "%.17G", value);  // C locale: "." and no grouping
      ASSERT_TRUE(sameDouble(value, textToDouble(localized(text, locale), locale)))
          << name << ' ' << text;
    }
}

// Plain decimals, as nearly every box and cell holds them, short and long (the quick reading
// of the common case and the full reading past it), with leading zeros and the decimal
// separator anywhere: correctly rounded, as the C library reads the same digits.
TEST(TextToDouble, ReadsPlainDecimalsOfAnyLengthCorrectlyRounded) {
  std::mt19937_64 random(20261225);
  std::uniform_int_distribution<int> length(1, 80), digit(0, 9);
  for (const auto& [name, locale] : kLocales)
    for (int i = 0; i < 20000; ++i) {
      std::string text(static_cast<std::size_t>(length(random)), '0');
      for (char& c : text) c = static_cast<char>('0' + digit(random));
      if (i % 4 != 0) text.insert(static_cast<std::size_t>(digit(random)) % text.size(), ".");
      if (i % 3 == 0) text.insert(0, "-");
      const double expected = std::strtod(text.c_str(), nullptr);
      ASSERT_TRUE(sameDouble(expected, textToDouble(localized(text, locale), locale)))
          << name << ' ' << text;
    }
}

TEST(TextToDouble, ReadsAVeryLongDigitString) {
  const std::string text = "1" + std::string(100000, '0') + "e-100000";
  EXPECT_EQ(textToDouble(text, NumberLocale::enUS()), 1.0);
  EXPECT_EQ(textToDouble("0." + std::string(100000, '0') + "1e100001", NumberLocale::enUS()), 1.0);
}

struct IntegerText {
  const char* enUS;
  std::optional<std::int16_t> value;  // nothing: the error below
  std::int32_t error = 0;
};

const IntegerText kIntegerTexts[] = {
    {"0", 0},
    {"1", 1},
    {"-3", -3},
    {"0.5", 0},
    {"1.5", 2},
    {"2.5", 2},
    {"3.5", 4},
    {"-0.5", 0},
    {"-1.5", -2},
    {"-2.5", -2},
    {"2.4999", 2},
    {"2.5001", 3},
    {"0.50000000000000001", 1},  // above the tie, although its nearest double is 0.5
    {"0.09", 0},
    {"125e-2", 1},
    {"15e-1", 2},
    {"1e-999", 0},
    {"1,000", 1000},
    {"32767", 32767},
    {"32767.4", 32767},
    {"32767.5", std::nullopt, kErrOverflow},  // the tie goes to 32768
    {"-32768", -32768},
    {"-32768.5", -32768},
    {"-32768.6", std::nullopt, kErrOverflow},
    {"32768", std::nullopt, kErrOverflow},
    {"-40,000", std::nullopt, kErrOverflow},
    {"1e5", std::nullopt, kErrOverflow},
    {"1e999", std::nullopt, kErrOverflow},
    {"", std::nullopt, kErrTypeMismatch},
    {"one", std::nullopt, kErrTypeMismatch},
    {"1,5", std::nullopt, kErrTypeMismatch},
};

TEST(TextToInt16, RoundsTheDecimalValueHalfToEvenWithinSixteenBits) {
  for (const auto& [name, locale] : kLocales)
    for (const auto& c : kIntegerTexts) {
      const auto text = localized(c.enUS, locale);
      if (c.value) {
        EXPECT_EQ(textToInt16(text, locale), *c.value) << name << " \"" << text << '"';
      } else {
        EXPECT_EQ(int16ReadingError(text, locale), c.error) << name << " \"" << text << '"';
      }
    }
}

}  // namespace
}  // namespace ovra
