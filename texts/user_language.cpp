/*
 * Derives the user's language from the locale environment variables, by the language part of the
 * name.
 */
#include "texts/user_language.h"

#include <cstdlib>
#include <string>

#include "texts/languages.h"

namespace ovra {

std::uint16_t langIdFromLocaleName(std::string_view name) {
  // "nl:en" is a priority list; "cs_CZ.UTF-8@euro" carries territory, charset, modifier.
  const auto end = name.find_first_of(":_.@-");
  // Without a separator, end is npos and the whole name is kept.
  const std::string_view language = name.substr(0, end);
  const auto* info = findLanguageByIso(language);
  return info != nullptr ? static_cast<std::uint16_t>(info->code) : 0;
}

std::uint16_t userDefaultLangId() {
  for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(variable);
    // The first non-empty variable decides even when its language is unknown: LANGUAGE=sv with
    // LANG=de gives 0.
    if (value != nullptr && *value != '\0') return langIdFromLocaleName(value);
  }
  return 0;
}

}  // namespace ovra
