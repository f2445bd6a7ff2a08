#include "texts/texts.h"

#include "texts/calc_error.h"
#include "texts/catalogue.h"
#include "texts/user_language.h"

namespace ovra {
namespace {

constexpr std::uint16_t kPrimaryLanguageMask = 0x3FF;
constexpr std::int16_t kEnglish = 9;
constexpr std::int16_t kEastEuropeanCharset = 238;

// The one piece of process-wide state: the display language, 0 until chosen.
std::int16_t gLanguageCode = 0;

}  // namespace

std::int16_t chooseLanguageCode(std::uint16_t userLangId) {
  const auto primary = static_cast<std::int16_t>(userLangId & kPrimaryLanguageMask);
  for (const auto code : kLanguageCodes)
    if (primary == code) return primary;
  return kEnglish;
}

std::int16_t displayLanguageCode() { return gLanguageCode; }

std::int16_t ensureDisplayLanguage() {
  if (gLanguageCode == 0) gLanguageCode = chooseLanguageCode(userDefaultLangId());
  return gLanguageCode;
}

std::string catalogueText(std::int32_t key) {
  if (const auto text = findCatalogueText(key)) return std::string(*text);
  throw CalcError(kErrInvalidCall, "No catalogue text for key " + std::to_string(key));
}

std::string getText(std::int32_t id) { return catalogueText(ensureDisplayLanguage() * 1000 + id); }

std::int16_t getCharset() {
  const auto primary = userDefaultLangId() & kPrimaryLanguageMask;
  return (primary == 5 || primary == 21) ? kEastEuropeanCharset : 0;
}

void raiseEngineError(std::int32_t textId) {
  throw CalcError(engineErrorNumber(textId), getText(textId));
}

}  // namespace ovra
