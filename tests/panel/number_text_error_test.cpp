/*
 * Checks the wording of the runtime errors by number and language code, then that failed text
 * conversions carry the same number and wording. The first tests pass the language explicitly and
 * so do not depend on the environment; the last two go through the display language of the
 * process.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "number_text_locales.h"
#include "panel/number_text.h"
#include "texts/calc_error.h"
#include "texts/texts.h"

namespace ovra {
namespace {

using numtest::errorOf;

constexpr std::int32_t kRuntimeNumbers[] = {kErrInvalidCall, kErrOverflow, kErrDivisionByZero,
                                            kErrTypeMismatch};
// The tests below show 5 as Czech, 9 as English and 21 as Polish.
constexpr std::int16_t kLanguageCodes[] = {5, 7, 9, 10, 12, 19, 21};

TEST(RuntimeErrorText, EnglishNamesTheFourRuntimeErrors) {
  EXPECT_EQ(runtimeErrorText(kErrInvalidCall, 9), "Invalid procedure call or argument");
  EXPECT_EQ(runtimeErrorText(kErrOverflow, 9), "Overflow");
  EXPECT_EQ(runtimeErrorText(kErrDivisionByZero, 9), "Division by zero");
  EXPECT_EQ(runtimeErrorText(kErrTypeMismatch, 9), "Type mismatch");
}

// A set drops duplicates, so its size reaches the full count only if all texts differ. A language
// without its own text would fall back to the English one and shrink the first set from 7 to 6.
TEST(RuntimeErrorText, EveryLanguageHasItsOwnTextForEachError) {
  for (const auto number : kRuntimeNumbers) {
    std::set<std::string> texts;
    for (const auto code : kLanguageCodes) texts.insert(runtimeErrorText(number, code));
    EXPECT_EQ(texts.size(), std::size(kLanguageCodes)) << number;
  }
  for (const auto code : kLanguageCodes) {
    std::set<std::string> texts;
    for (const auto number : kRuntimeNumbers) texts.insert(runtimeErrorText(number, code));
    EXPECT_EQ(texts.size(), std::size(kRuntimeNumbers)) << code;
  }
}

TEST(RuntimeErrorText, CzechAndPolishAreWrittenInTheirOwnLetters) {
  EXPECT_EQ(runtimeErrorText(kErrOverflow, 5), "Přetečení");
  EXPECT_EQ(runtimeErrorText(kErrTypeMismatch, 5), "Neshoda typů");
  EXPECT_EQ(runtimeErrorText(kErrOverflow, 21), "Przepełnienie");
  EXPECT_EQ(runtimeErrorText(kErrTypeMismatch, 21), "Niezgodność typów");
}

// Codes 0 and 22 are not among the languages listed above. An unknown error number is put into the
// text itself, so it stays identifiable.
TEST(RuntimeErrorText, UnknownLanguageFallsBackToEnglishAndUnknownNumberIsNamed) {
  EXPECT_EQ(runtimeErrorText(kErrOverflow, 0), "Overflow");
  EXPECT_EQ(runtimeErrorText(kErrOverflow, 22), "Overflow");
  EXPECT_EQ(runtimeErrorText(7, 9), "Runtime error 7");
}

// CTest runs this with a Czech user language; run by hand it follows the caller's.
TEST(RuntimeErrorText, ChoosesTheDisplayLanguageOnFirstUse) {
  // Ask for the text before reading the code: the code checked is then the one in force once a
  // text has been requested.
  const auto text = runtimeErrorText(kErrTypeMismatch);
  ASSERT_NE(displayLanguageCode(), 0);
  EXPECT_EQ(text, runtimeErrorText(kErrTypeMismatch, displayLanguageCode()));
}

TEST(ConversionErrors, CarryTheRuntimeNumberAndItsDescriptionInTheDisplayLanguage) {
  const auto locale = NumberLocale::deDE();
  // In German the point groups thousands, and "1.5" is no valid grouping, so this is a mismatch
  // and not one and a half.
  const auto mismatch = errorOf([&] { textToDouble("1.5", locale); });
  ASSERT_TRUE(mismatch);
  EXPECT_EQ(mismatch->number(), kErrTypeMismatch);
  EXPECT_EQ(mismatch->description(), runtimeErrorText(kErrTypeMismatch, displayLanguageCode()));

  // 40000 is a readable number but exceeds the 16-bit maximum of 32767, hence overflow and not
  // mismatch.
  const auto overflow = errorOf([&] { textToInt16("40000", locale); });
  ASSERT_TRUE(overflow);
  EXPECT_EQ(overflow->number(), kErrOverflow);
  EXPECT_EQ(overflow->description(), runtimeErrorText(kErrOverflow, displayLanguageCode()));
}

}  // namespace
}  // namespace ovra
