/*
 * Checks the wording of the runtime errors and that failed conversions carry it. runtimeErrorText
 * is first called with a language given, for exact texts and for texts that differ between
 * languages and between errors, then without one, where it has to follow the display language. The
 * last test raises real errors through textToDouble and textToInt16 and compares them with that
 * same lookup.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "number_text/number_text.h"
#include "number_text_locales.h"
#include "texts/calc_error.h"
#include "texts/runtime_error_texts.h"
#include "texts/texts.h"

namespace ovra {
namespace {

using numtest::errorOf;

constexpr std::int32_t kRuntimeNumbers[] = {kErrInvalidCall, kErrOverflow, kErrDivisionByZero,
                                            kErrTypeMismatch};

TEST(RuntimeErrorText, EnglishNamesTheFourRuntimeErrors) {
  EXPECT_EQ(runtimeErrorText(kErrInvalidCall, Language::English),
            "Invalid procedure call or argument");
  EXPECT_EQ(runtimeErrorText(kErrOverflow, Language::English), "Overflow");
  EXPECT_EQ(runtimeErrorText(kErrDivisionByZero, Language::English), "Division by zero");
  EXPECT_EQ(runtimeErrorText(kErrTypeMismatch, Language::English), "Type mismatch");
}

TEST(RuntimeErrorText, EveryLanguageHasItsOwnTextForEachError) {
  // A set drops equal texts, so its size reaches the number of languages only when no two of them
  // share a wording. A translation copied from another language makes it smaller.
  for (const auto number : kRuntimeNumbers) {
    std::set<std::string> texts;
    for (const auto& language : kLanguages)
      texts.insert(runtimeErrorText(number, language.language));
    EXPECT_EQ(texts.size(), kLanguages.size()) << number;
  }
  // The same check turned round: within one language the four errors must give four different
  // texts.
  for (const auto& language : kLanguages) {
    std::set<std::string> texts;
    for (const auto number : kRuntimeNumbers)
      texts.insert(runtimeErrorText(number, language.language));
    EXPECT_EQ(texts.size(), std::size(kRuntimeNumbers)) << language.iso639;
  }
}

TEST(RuntimeErrorText, CzechAndPolishAreWrittenInTheirOwnLetters) {
  EXPECT_EQ(runtimeErrorText(kErrOverflow, Language::Czech), "Přetečení");
  EXPECT_EQ(runtimeErrorText(kErrTypeMismatch, Language::Czech), "Neshoda typů");
  EXPECT_EQ(runtimeErrorText(kErrOverflow, Language::Polish), "Przepełnienie");
  EXPECT_EQ(runtimeErrorText(kErrTypeMismatch, Language::Polish), "Niezgodność typów");
}

TEST(RuntimeErrorText, UnknownNumberIsNamed) {
  EXPECT_EQ(runtimeErrorText(7, Language::English), "Runtime error 7");
}

// CTest runs this with a Czech user language; run by hand it follows the caller's.
TEST(RuntimeErrorText, ChoosesTheDisplayLanguageOnFirstUse) {
  // Called ahead of displayLanguageCode() and displayLanguage(), so that within this test the
  // choice comes from this call and not from them.
  const auto text = runtimeErrorText(kErrTypeMismatch);
  ASSERT_NE(displayLanguageCode(), 0);
  EXPECT_EQ(text, runtimeErrorText(kErrTypeMismatch, displayLanguage()));
}

TEST(ConversionErrors, CarryTheRuntimeNumberAndItsDescriptionInTheDisplayLanguage) {
  const auto locale = NumberLocale::deDE();
  // In de-DE the point separates groups, and a single digit after it is no group of three, so
  // "1.5" is a mismatch here and not one and a half.
  const auto mismatch = errorOf([&] { textToDouble("1.5", locale); });
  ASSERT_TRUE(mismatch);
  EXPECT_EQ(mismatch->number(), kErrTypeMismatch);
  EXPECT_EQ(mismatch->description(), runtimeErrorText(kErrTypeMismatch, displayLanguage()));

  // 40000 is well formed but above 32767, the largest 16-bit value, so it fails on range and not
  // on form.
  const auto overflow = errorOf([&] { textToInt16("40000", locale); });
  ASSERT_TRUE(overflow);
  EXPECT_EQ(overflow->number(), kErrOverflow);
  EXPECT_EQ(overflow->description(), runtimeErrorText(kErrOverflow, displayLanguage()));
}

}  // namespace
}  // namespace ovra
