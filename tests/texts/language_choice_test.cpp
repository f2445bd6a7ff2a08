/*
 * Checks the steps from a user's locale to a language code and character set, and the numbering of
 * engine errors. The two mapping tests pass their input as arguments, while the charset test goes
 * through the process environment, which LanguageVariable changes and restores for each case.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "texts/calc_error.h"
#include "texts/texts.h"
#include "texts/user_language.h"

namespace ovra {
namespace {

TEST(LanguageChoice, PrimaryLanguageOfTheUserIdPicksTheBlock) {
  struct Case {
    std::uint16_t langId;
    std::int16_t code;
  };
  // The low ten bits of an id hold the primary language: 0x0813 and 0x0413 both give 0x13 = 19.
  // 0x041B gives 27, which has no block, so English (9) is expected.
  const Case cases[] = {{0x0413, 19}, {0x0813, 19}, {0x0C07, 7},  {0x0809, 9}, {0x041B, 9},
                        {0x0416, 9},  {0x0405, 5},  {0x0415, 21}, {0x0000, 9}};
  for (const auto& c : cases)
    EXPECT_EQ(chooseLanguageCode(c.langId), c.code) << std::hex << c.langId;
}

TEST(LanguageChoice, LocaleNamesMapToPrimaryLanguageIds) {
  struct Case {
    const char* name;
    std::uint16_t id;
  };
  // Territory, encoding, modifier and later list entries are ignored, so "nl:en" counts as nl.
  // Names without a block give 0.
  const Case cases[] = {{"cs_CZ.UTF-8", 5},
                        {"de_AT", 7},
                        {"en_GB.UTF-8", 9},
                        {"es", 10},
                        {"fr_BE@euro", 12},
                        {"nl:en", 19},
                        {"pl_PL", 21},
                        {"sk_SK", 0},
                        {"C", 0},
                        {"POSIX", 0},
                        {"", 0}};
  for (const auto& c : cases) EXPECT_EQ(langIdFromLocaleName(c.name), c.id) << c.name;
}

// Sets LANGUAGE, the first locale variable the platform layer reads, for one scope.
class LanguageVariable {
 public:
  explicit LanguageVariable(const char* value) {
    // Copied into a string before setenv, which may invalidate the pointer that getenv returned.
    if (const char* old = std::getenv("LANGUAGE")) saved_ = old;
    setenv("LANGUAGE", value, 1);
  }
  ~LanguageVariable() {
    // An unset variable and an empty one are different states; the empty optional marks the unset
    // one.
    if (saved_)
      setenv("LANGUAGE", saved_->c_str(), 1);
    else
      unsetenv("LANGUAGE");
  }
  // A copy would restore the variable a second time, possibly after a later change.
  LanguageVariable(const LanguageVariable&) = delete;
  LanguageVariable& operator=(const LanguageVariable&) = delete;

 private:
  std::optional<std::string> saved_;
};

// Czech and Polish need the East European character set; the language is read on every call.
TEST(Charset, IsEastEuropeanForCzechAndPolishOnly) {
  struct Case {
    const char* locale;
    std::int16_t charset;
  };
  const Case cases[] = {
      {"cs_CZ.UTF-8", 238}, {"pl_PL.UTF-8", 238}, {"pl", 238},  {"de_AT.UTF-8", 0},
      {"en_GB.UTF-8", 0},   {"es_ES", 0},         {"fr_BE", 0}, {"nl_BE.UTF-8", 0},
      {"sk_SK.UTF-8", 0},   {"pt_BR.UTF-8", 0},   {"C", 0}};
  for (const auto& c : cases) {
    const LanguageVariable language(c.locale);
    EXPECT_EQ(getCharset(), c.charset) << c.locale;
  }
}

TEST(EngineError, NumberCarriesTheTextIdInItsLowBits) {
  // 107 is 0x6B, added to 0x80040000, which is -2147221504 as a signed 32-bit number.
  EXPECT_EQ(engineErrorNumber(107), static_cast<std::int32_t>(0x8004006Bu));
  EXPECT_EQ(engineErrorNumber(124), static_cast<std::int32_t>(0x8004007Cu));
  EXPECT_EQ(engineErrorNumber(1), -2147221504 + 1);
}

}  // namespace
}  // namespace ovra
