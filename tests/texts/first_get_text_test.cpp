// The display language is chosen on the first getText of a process and kept, so every case
// here runs in a fresh child process (a gtest death test that is expected to exit with 0).

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "texts/calc_error.h"
#include "texts/texts.h"

namespace ovra {
namespace {

// Makes `locale` the user's language: LANGUAGE is read first, and the other locale
// variables are cleared so the test machine's settings cannot decide. nullptr clears all.
void setUserLocale(const char* locale) {
  for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) unsetenv(variable);
  if (locale != nullptr) setenv("LANGUAGE", locale, 1);
}

// Ends the child: exit code 0 when `failure` is empty, else 1 with the failure on stderr.
[[noreturn]] void finish(const std::string& failure) {
  if (!failure.empty()) std::fprintf(stderr, "%s\n", failure.c_str());
  std::exit(failure.empty() ? 0 : 1);
}

class FirstGetText : public testing::Test {
 protected:
  // A re-executed child starts without a chosen language, whatever the parent did.
  void SetUp() override { GTEST_FLAG_SET(death_test_style, "threadsafe"); }
};

std::string choiceIsKeptFailure() {
  setUserLocale("cs_CZ.UTF-8");
  if (displayLanguageCode() != 0) return "a language was chosen before the first getText";
  const std::string first = getText(1);
  if (first != catalogueText(5001)) return "first getText(1) is not key 5001: " + first;
  if (getCharset() != 238) return "Czech charset is not 238";
  setUserLocale("de_DE.UTF-8");
  if (getText(1) != first) return "getText followed the change of language: " + getText(1);
  if (displayLanguageCode() != 5)
    return "stored code changed to " + std::to_string(displayLanguageCode());
  if (getCharset() != 0) return "getCharset did not follow the change to German";
  return "";
}

TEST_F(FirstGetText, ChoosesTheLanguageOnceAndKeepsIt) {
  EXPECT_EXIT(finish(choiceIsKeptFailure()), testing::ExitedWithCode(0), "");
}

// setDisplayLanguage before the first getText wins over the user's language; after it, or
// for a name without a language, the choice stays. getCharset keeps reading the user's.
std::string explicitChoiceFailure() {
  setUserLocale("cs_CZ.UTF-8");
  if (!setDisplayLanguage("de")) return "setDisplayLanguage(de) before any getText refused";
  if (displayLanguageCode() != 7) return "stored code " + std::to_string(displayLanguageCode());
  if (getText(1) != catalogueText(7001)) return "getText(1) is not German: " + getText(1);
  if (getCharset() != 238) return "getCharset no longer follows the user's Czech";
  if (setDisplayLanguage("fr")) return "setDisplayLanguage(fr) after the choice accepted";
  if (!setDisplayLanguage("de")) return "setDisplayLanguage(de) does not confirm the choice";
  if (getText(1) != catalogueText(7001)) return "the choice moved to " + getText(1);
  return "";
}

TEST_F(FirstGetText, ExplicitChoiceBeforeTheFirstGetTextIsKept) {
  EXPECT_EXIT(finish(explicitChoiceFailure()), testing::ExitedWithCode(0), "");
}

// After the first getText has chosen from the user's language, an explicit choice is too late.
std::string lateChoiceFailure() {
  setUserLocale("cs_CZ.UTF-8");
  const std::string first = getText(1);
  if (setDisplayLanguage("de")) return "setDisplayLanguage(de) after the first getText accepted";
  if (getText(1) != first || displayLanguageCode() != 5)
    return "the choice moved to " + std::to_string(displayLanguageCode());
  if (!setDisplayLanguage("cs")) return "setDisplayLanguage(cs) does not confirm the choice";
  return "";
}

TEST_F(FirstGetText, ExplicitChoiceAfterTheFirstGetTextChangesNothing) {
  EXPECT_EXIT(finish(lateChoiceFailure()), testing::ExitedWithCode(0), "");
}

// A name that is no display language changes nothing: the user's language still decides.
std::string unknownNameFailure(const char* name) {
  setUserLocale("nl_NL.UTF-8");
  if (setDisplayLanguage(name)) return "accepted";
  if (displayLanguageCode() != 0) return "chose " + std::to_string(displayLanguageCode());
  if (getText(50) != catalogueText(19050)) return "getText(50) is not Dutch: " + getText(50);
  return "";
}

TEST_F(FirstGetText, ExplicitChoiceOfAnUnknownNameLeavesTheUsersLanguage) {
  for (const char* name : {"", "sk", "DE", "de_DE", "english"}) {
    SCOPED_TRACE(name);
    EXPECT_EXIT(finish(unknownNameFailure(name)), testing::ExitedWithCode(0), "");
  }
}

struct KeyCase {
  const char* locale;  // nullptr: no locale variable set
  std::int32_t id;
  std::int32_t key;
};

std::string keyFailure(const KeyCase& c) {
  setUserLocale(c.locale);
  const std::string text = getText(c.id);
  if (text != catalogueText(c.key)) return "getText gave " + text;
  if (displayLanguageCode() != c.key / 1000)
    return "stored code " + std::to_string(displayLanguageCode());
  return "";
}

TEST_F(FirstGetText, LooksUpLanguageCodeTimes1000PlusId) {
  const KeyCase cases[] = {
      {"pl_PL.UTF-8", 302, 21302}, {"cs_CZ.UTF-8", 1, 5001}, {"nl_NL.UTF-8", 50, 19050},
      {"nl_BE.UTF-8", 50, 19050},  {"de_AT.UTF-8", 1, 7001}, {"es_ES.UTF-8", 124, 10124},
      {"fr_FR.UTF-8", 203, 12203}, {"en_GB.UTF-8", 1, 9001}, {"sk_SK.UTF-8", 1, 9001},
      {"pt_BR.UTF-8", 1, 9001},    {"C", 1, 9001},           {nullptr, 1, 9001}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.locale != nullptr ? c.locale : "no locale");
    EXPECT_EXIT(finish(keyFailure(c)), testing::ExitedWithCode(0), "");
  }
}

// raiseEngineError(124) under `locale`: number 0x8004007C, description text 124 of that language.
std::string engineErrorFailure(const char* locale, std::int32_t descriptionKey) {
  setUserLocale(locale);
  try {
    raiseEngineError(124);
  } catch (const CalcError& e) {
    if (e.number() != static_cast<std::int32_t>(0x8004007Cu))
      return "number " + std::to_string(e.number());
    if (e.description() != catalogueText(descriptionKey)) return "description " + e.description();
    return "";
  }
  return "nothing raised";
}

TEST_F(FirstGetText, EngineErrorCarriesNumberAndDisplayText) {
  EXPECT_EXIT(finish(engineErrorFailure("en_US.UTF-8", 9124)), testing::ExitedWithCode(0), "");
  EXPECT_EXIT(finish(engineErrorFailure("de_DE.UTF-8", 7124)), testing::ExitedWithCode(0), "");
  EXPECT_TRUE(catalogueText(9124).starts_with("invalid value: minimum bottom shearing stress"));
}

std::string missingTextFailure() {
  setUserLocale("fr_FR.UTF-8");
  try {
    getText(49);
  } catch (const CalcError& e) {
    return e.number() == kErrInvalidCall ? "" : "number " + std::to_string(e.number());
  }
  return "getText(49) gave a text";
}

TEST_F(FirstGetText, RaisesForAnIdWithoutText) {
  EXPECT_EXIT(finish(missingTextFailure()), testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace ovra
