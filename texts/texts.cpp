/*
 * Keeps one display language for the process and looks up catalogue texts in it.
 * ensureDisplayLanguage settles the language from the user's default when first needed;
 * setDisplayLanguage can settle it earlier, and whichever runs first wins.
 */
#include "texts/texts.h"

#include "texts/calc_error.h"
#include "texts/catalogue.h"
#include "texts/user_language.h"

namespace ovra {
namespace {

constexpr std::uint16_t kPrimaryLanguageMask = 0x3FF;

// The one piece of process-wide state: the display language, 0 until chosen.
std::int16_t gLanguageCode = 0;

}  // namespace

std::int16_t chooseLanguageCode(std::uint16_t userLangId) {
  const auto primary = static_cast<std::int16_t>(userLangId & kPrimaryLanguageMask);
  if (findLanguageByCode(primary) != nullptr) return primary;
  return languageInfo(kFallbackLanguage).code;
}

std::int16_t displayLanguageCode() { return gLanguageCode; }

std::int16_t ensureDisplayLanguage() {
  if (gLanguageCode == 0) gLanguageCode = chooseLanguageCode(userDefaultLangId());
  return gLanguageCode;
}

// The lookup cannot fail: the stored code came from a language that was found, or is the
// fallback's.
Language displayLanguage() { return findLanguageByCode(ensureDisplayLanguage())->language; }

bool setDisplayLanguage(std::string_view iso639) {
  const auto* language = findLanguageByIso(iso639);
  if (language == nullptr) return false;
  if (gLanguageCode == 0) gLanguageCode = language->code;
  return gLanguageCode == language->code;
}

std::string catalogueText(std::int32_t key) {
  if (const auto text = findCatalogueText(key)) return std::string(*text);
  throw CalcError(kErrInvalidCall, "No catalogue text for key " + std::to_string(key));
}

// Language 7 and id 205 give key 7205, so ids must stay below 1000 or they would reach into
// another language's block.
std::string getText(std::int32_t id) { return catalogueText(ensureDisplayLanguage() * 1000 + id); }

std::int16_t getCharset() {
  const auto* language = findLanguageByCode(userDefaultLangId() & kPrimaryLanguageMask);
  return language != nullptr ? language->charset : kDefaultCharset;
}

void raiseEngineError(std::int32_t textId) {
  throw CalcError(engineErrorNumber(textId), getText(textId));
}

}  // namespace ovra
